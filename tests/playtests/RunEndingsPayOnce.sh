#!/usr/bin/env bash
# A run's two endings, the time-out and the shark's death, each with its offer to play on taken, skipped, left to
# time out and with a video that fails; the growth video before the start and the end screen's double reward. Each run
# pays what its end screen shows once: the coins and shark points on the store rise by the screen's figures (twice
# them after the double reward), the stage's records match the screen, the run counts one match, and nothing changes
# again on the way back to the lobby.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A night stage's hunters sink the shark on the autopilot, which goes near them while it is healthy; a day stage runs
# to its clock.
#     case        stage        growth  ending   offer    double
cases='timeTaken   Japan        boost   timeUp   take     double
timeSkipped        Japan        -       timeUp   skip     double
timeLapsed         Japan        -       timeUp   lapse    -
timeFailed         Japan        boost   timeUp   fail     fail
deathTaken         CorvaleHard  -       death    take     double
deathSkipped       CorvaleHard  -       death    skip     -
deathLapsed        CorvaleHard  -       death    lapse    double
deathFailed        CorvaleHard  -       death    fail     fail'

keys="Experience Coins TotalMatches"

printStored() { # STAGE
    for key in $keys HighScore_$1_MordaxMode BestCompletion_$1_MordaxMode StagesToUnlock EasyDailyChallenge MediumDailyChallenge HardDailyChallenge; do
        echo "print stored $key"
    done
}

printScreen() {
    for name in scoreBox/scoreText destructionPercentText sharkPointsText coinsText; do echo "print text $name"; done
}

script() { # STAGE GROWTH ENDING OFFER DOUBLE
    local stage=$1 growth=$2 ending=$3 offer=$4 double=$5 view
    view=$([[ $ending == timeUp ]] && echo timeUpAdToastView || echo playerDiedAdToastView)
    cat <<SCRIPT
seed 1
clock 2030-01-05 09:00
store CompletedFirstLogin int 1
store StageOnboardingComplete int 1
store LobbyOnboardingComplete int 1
# Today's login reward is taken, so the calendar stays shut and pays nothing into the figures.
store DailyRewardCollectedStamp text "01/05/2030 08:00:00"
store NewMordaxMode_FirstPlay int 1
store StageInventory text Mediterranean,CorvaleHard,Japan
store SelectedStage text $stage
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
until visible playButton within 10
echo-before
tap playButton
until visible body/playButton within 5
tap body/playButton
until scene MM_$stage within 10
SCRIPT
    if [[ $growth == boost ]]; then
        printf '%s\n' "until visible column/watchAdButton within 10" "tap column/watchAdButton" \
            "until visible adCloseButton within 5" "tap adCloseButton"
    else
        printf '%s\n' "until visible column/playButton within 10" "tap column/playButton"
    fi
    echo "until hidden column/playButton within 5"
    echo "autopilot on"
    echo "until visible $view/watchAdButton within 600"
    case $offer in
    take) printf '%s\n' "tap $view/watchAdButton" "until visible adCloseButton within 5" "tap adCloseButton" \
        "until hidden $view/watchAdButton within 5" ;;
    skip) printf '%s\n' "until visible $view/skipAdButton within 10" "tap $view/skipAdButton" ;;
    lapse) ;;
    fail) printf '%s\n' "ads next fail" "tap $view/watchAdButton" ;;
    esac
    echo "until visible finalButtons/continueButton within 60"
    echo "autopilot off"
    echo "expect stored StagesToUnlock present"
    echo "echo-end"
    case $double in
    double) printf '%s\n' "tap finalButtons/watchAdButton" "until visible adCloseButton within 5" "tap adCloseButton" \
        "until visible finalButtons/continueButton within 10" "echo-doubled" ;;
    fail) printf '%s\n' "ads next fail" "tap finalButtons/watchAdButton" \
        "until visible finalButtons/continueButton within 10" "echo-doubled" ;;
    esac
    printf '%s\n' "tap finalButtons/continueButton" "until scene Menu within 10" "until visible playButton within 10"
    echo "echo-lobby"
}

# Each stage of the printout starts with a marker line, which the playtest cannot print, so it is written as a stored
# key that no game has.
expand() { # STAGE
    while IFS= read -r line; do
        case $line in
        echo-*) echo "print stored Marker_${line#echo-}"; printStored "$1"; [[ $line == echo-before || $line == echo-lobby ]] || printScreen ;;
        *) echo "$line" ;;
        esac
    done
}

check() { # LABEL DOUBLE
    awk -v label="$1" -v double="$2" '
        function fail(why) { print label ": " why > "/dev/stderr"; failed = 1; exit 1 }
        function Joined(phase, names,    list, n, i, text) {
            n = split(names, list, " "); for (i = 1; i <= n; i++) text = text value[phase, list[i]] "|"; return text
        }
        function digits(text) { gsub(/[^0-9.]/, "", text); return text + 0 }
        /^Marker_/ { split($0, pair, "="); phase = substr(pair[1], 8); next }
        /=/ { i = index($0, "="); key = substr($0, 1, i - 1); value[phase, key] = substr($0, i + 1) }
        END {
            if (failed) exit 1
            final = ("doubled", "coinsText") in value ? "doubled" : "end"
            coins = digits(value["end", "coinsText"]); points = digits(value["end", "sharkPointsText"])
            times = double == "double" ? 2 : 1
            if (final == "doubled" && digits(value["doubled", "coinsText"]) != coins * times)
                fail("the screen shows " value["doubled", "coinsText"] " coins after the double reward of " coins)
            if (value["end", "Coins"] - value["before", "Coins"] != coins)
                fail("the end paid " value["end", "Coins"] - value["before", "Coins"] " coins for " coins " shown")
            if (value["end", "Experience"] - value["before", "Experience"] != points)
                fail("the end paid " value["end", "Experience"] - value["before", "Experience"] " points for " points)
            if (value[final, "Coins"] - value["before", "Coins"] != coins * times)
                fail("the run paid " value[final, "Coins"] - value["before", "Coins"] " coins in all for " coins)
            if (value["end", "TotalMatches"] != 1) fail("TotalMatches is " value["end", "TotalMatches"])
            for (k in value) {
                split(k, part, SUBSEP)
                if (part[1] == final && part[2] !~ /Text$/ && value["lobby", part[2]] != value[k])
                    fail(part[2] " went from " value[k] " to " value["lobby", part[2]] " on the way to the lobby")
            }
            for (k in value) {
                split(k, part, SUBSEP)
                if (part[1] == "end" && part[2] ~ /^HighScore_/ && value[k] != digits(value["end", "scoreBox/scoreText"]))
                    fail(part[2] " is " value[k] " for a score of " value["end", "scoreBox/scoreText"])
                if (part[1] == "end" && part[2] ~ /^BestCompletion_/) {
                    shown = digits(value["end", "destructionPercentText"])
                    if (value[k] < shown || value[k] >= shown + 1) fail(part[2] " is " value[k] " for " shown "% shown")
                }
            }
            challenges = "EasyDailyChallenge MediumDailyChallenge HardDailyChallenge"
            if (Joined("lobby", challenges) == Joined("before", challenges))
                fail("the daily challenges saw nothing of the run")
        }'
}

while read -r label stage growth ending offer double; do
    script "$stage" "$growth" "$ending" "$offer" "$double" | expand "$stage" |
        "$build/mordax-playtest" --data "$data/$label" - > "$data/$label.out" ||
        { echo "$label:" >&2; cat "$data/$label.out" >&2; exit 1; }
    check "$label" "$double" < "$data/$label.out"
done <<< "$cases"
