#!/usr/bin/env bash
# Eight days of logins on one device: each day's first lobby offers that day's slot alone and pays it once, the
# seventh pays a colour into the stored inventory, and the eighth starts the next week at its first day. A second
# lobby on the same day offers nothing. The calendar and its splash close by their buttons and by Back.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/mordax-playtest" --data "$data" -; }

play <<'SCRIPT'
clock 2030-12-25 10:00
store LobbyOnboardingComplete int 1
store StageOnboardingComplete int 1
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
wait 1
SCRIPT

for day in 1 2 3 4 5 6 7 8; do
    slot=$(( (day - 1) % 7 + 1 ))
    row=$([[ $slot -le 4 ]] && echo week0 || echo week4)
    next=$(( day % 7 ))
    week=$(( day / 7 ))
    play <<SCRIPT
clock $(date -d "2030-12-24 + $day days" +%F) 10:00
until scene Menu within 5
until visible $row/day$slot within 3
$(for other in 1 2 3 4 5 6 7; do [[ $other -ne $slot ]] && echo "expect disabled day$other"; done)
tap $row/day$slot
until visible continueButton within 2
$([[ $((day % 2)) -eq 0 ]] && echo "key Escape" || echo "tap continueButton")
until hidden continueButton within 2
expect disabled $row/day$slot
expect stored DayToCollect == $next
expect stored RewardsWeek == $week
$([[ $((day % 2)) -eq 0 ]] && echo "tap loginCalendar/panel/closeButton" || echo "key Escape")
until hidden $row/day$slot within 2
SCRIPT
done

# The seventh day's colour is in the stored inventory.
play <<'SCRIPT' | grep -q '"hammerhead":\[0,1\]'
clock 2031-01-01 12:00
until scene Menu within 5
expect hidden week0/day1
print stored AvailableColorSwaps
SCRIPT

# A second lobby on the same day offers nothing more.
play <<'SCRIPT'
clock 2031-01-01 18:00
until scene Menu within 5
wait 1
expect hidden week0/day2
SCRIPT
