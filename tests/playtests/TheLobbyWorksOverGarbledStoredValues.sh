#!/usr/bin/env bash
# A device whose every stored value is garbage (tests/fuzz/StoredKeys.txt lists them): wrong kinds, the largest and
# smallest numbers, negative counts, dates that are no dates or lie at the ends of time, JSON that is cut or nested too
# deep, bytes that are not UTF-8 and text 20,000 characters long. Three rounds give each key a different garbage.
# Each time the game asks for consent again, reaches the lobby, opens the skins, plays a quick match and comes back
# to a lobby that plays again, with no error logged. With a second folder, it keeps a shot of each lobby and skins
# window there.
set -euo pipefail
build=$1
shots=${2:-}
keys="$(dirname "$0")/../fuzz/StoredKeys.txt"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() { # NAME
    if [[ -n $shots ]]; then echo "shot $shots/$1.png"; fi
}

bytes=$(printf '\\a\001\177\303\050\377\376\355\240\200\360\237\222,{[')
long=$(printf 'W%.0s' {1..20000})
deep=$(printf '[%.0s' {1..5000})

# The garbage that a key of each kind gets in a round, by the key's place in the list and the round.
garbage() { # KIND INDEX
    local -a forms
    case $1 in
    int) forms=("int 2147483647" "int -2147483648" "text \"$bytes\"" "int -1" "float -3e38" "text $long") ;;
    float) forms=("float 3e38" "int -2147483648" "text \"$bytes\"" "float -1") ;;
    text) forms=("int -1" "text \"$bytes\"" "text $long" "text ,,,,," "float 1e30" "text -9223372036854775808") ;;
    date) forms=("text \"13/45/9999 99:99:99\"" "text \"12/31/9999 23:59:59\"" "text \"01/01/0001 00:00:00\""
                 "text \"02/30/2030 25:61:61\"" "int 2147483647" "text \"$bytes\"") ;;
    json) forms=("text {" "text $deep" "text \"{\\\"a\\\":1e999,\\\"b\\\":-99999999999}\"" "int 5" "text \"$bytes\""
                 "text null") ;;
    esac
    echo "${forms[$(($2 % ${#forms[@]}))]}"
}

for round in 0 1 2; do
    rm -rf "${data:?}"/*
    {
        echo "seed $((round + 7))"
        echo "size 540 960"
        echo "clock 2030-06-01 10:00"
        index=$round
        while read -r key kind; do
            [[ -z $key || $key == \#* ]] && continue
            echo "store $key $(garbage "$kind" "$index")"
            index=$((index + 1))
        done < "$keys"
        # The last round leaves the day's login reward garbage too, so that the calendar opens over the lobby.
        if [[ $round -lt 2 ]]; then echo 'store DailyRewardCollectedStamp text "06/01/2030 08:00:00"'; fi
        cat <<SCRIPT
# No garbage reads as consent.
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
$(if [[ $round -eq 2 ]]; then printf 'until visible loginCalendar/panel/closeButton within 5\ntap loginCalendar/panel/closeButton\n'; fi)
until visible playButton within 10
wait 1
$(shot "lobby-$round")
tap skinsButton
until visible sharkCarousel within 2
wait 1
$(shot "skins-$round")
key Escape
until hidden sharkCarousel within 2
tap kingButton
print stored TotalMatches
tap playButton
until visible singlePlayerNoStartBoostButton within 10
tap singlePlayerNoStartBoostButton
autopilot on
until visible continueButton within 150
autopilot off
tap continueButton
until scene Menu within 10
until visible playButton within 10
print stored TotalMatches
SCRIPT
    } > "$data/script"
    mkdir -p "$data/game"
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/mordax-playtest" --data "$data/game" "$data/script" \
        > "$data/printout"
    # The match counts once, from whatever whole number was stored (none counts as 0), and stops at the largest.
    awk -F= -v round="$round" '
        /^TotalMatches=/ { value[++n] = $2 }
        END {
            before = value[1] ~ /^-?[0-9]+$/ ? value[1] + 0 : 0
            wanted = before == 2147483647 ? before : before + 1
            if (n != 2 || value[2] != wanted) {
                print "round " round ": TotalMatches went from " value[1] " to " value[2] > "/dev/stderr"
                exit 1
            }
        }' "$data/printout"
done
