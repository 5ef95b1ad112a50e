#!/usr/bin/env bash
# Each quick-play mode, by real input with the autopilot on the stick: from the lobby to the finish board, Continue back
# to the lobby and a second match. Each board has eight rows in score order with the placement points 100 to 10, the
# player's row is marked once, and "Experience" rises by that row's points and "TotalMatches" by one, once a match.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A returning player's mode stays as chosen, so each match leaves it at the end for the next to choose it again.
match() { # MODE_BUTTON
    cat <<SCRIPT
tap $1
print stored Experience
print stored TotalMatches
tap playButton
until visible singlePlayerNoStartBoostButton within 10
tap singlePlayerNoStartBoostButton
autopilot on
until visible continueButton within 150
autopilot off
print widgets
print stored Experience
print stored TotalMatches
tap continueButton
until scene Menu within 10
until visible playButton within 10
tap rampageButton
SCRIPT
}

# Reads the printout of a run's matches. Each match prints the stored values, then its board, then the stored values
# again, so the odd printing of a value comes before a match and the even one after it.
check() { # LABEL
    awk -v label="$1" '
        function fail(why) { print label ", match " round ": " why > "/dev/stderr"; failed = 1; exit 1 }
        BEGIN { split("100 70 50 40 30 20 15 10", placement, " ") }
        /^Experience=/ { split($0, pair, "="); experience[++e] = pair[2] + 0 }
        /^TotalMatches=/ {
            split($0, pair, "="); matches[++m] = pair[2] + 0
            if (m % 2) next
            round = m / 2
            if (rows[round] != 8) fail("the board has " rows[round] " rows")
            for (i = 1; i <= 8; i++) {
                if (i > 1 && score[round, i] > score[round, i - 1]) fail("row " i " outscores the row above it")
                if (points[round, i] != placement[i]) fail("row " i " gives " points[round, i] " points")
            }
            if (owns[round] != 1) fail("the player has " owns[round] " rows")
            worth = points[round, own[round]]
            if (experience[m] - experience[m - 1] != worth)
                fail("Experience rose by " experience[m] - experience[m - 1] " for a row worth " worth)
            if (matches[m] - matches[m - 1] != 1) fail("TotalMatches rose by " matches[m] - matches[m - 1])
        }
        /finishEntry\/playerIndicator\/arrow/ { ownNext = 1 }
        /finishEntry\/playerScore / {
            r = m / 2 + 0.5; gsub(/"/, "", $2); score[r, ++rows[r]] = $2 + 0
            if (ownNext) { own[r] = rows[r]; owns[r]++; ownNext = 0 }
        }
        /finishEntry\/expReward / { r = m / 2 + 0.5; gsub(/"/, "", $2); points[r, rows[r]] = $2 + 0 }
        END { if (!failed && m != 4) { round = "count"; fail("the run printed " m / 2 " matches") } }'
}

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
store StageOnboardingComplete int 0
store LobbyOnboardingComplete int 0
clock 2030-01-05 09:00
# The day's login reward is taken already, so the calendar stays shut.
store DailyRewardCollectedStamp text "01/05/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
SCRIPT

seed=1
for mode in kingButton mordaxButton hunterButton; do
    { echo "seed $seed"; echo "clock 2030-01-05 09:00"; echo "until scene Menu within 10"; match $mode; match $mode; } |
        "$build/mordax-playtest" --data "$data" - > "$data/printout"
    check "$mode" < "$data/printout"
    seed=$((seed + 1))
done
