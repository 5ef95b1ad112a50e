#!/usr/bin/env bash
# Matches of each quick-play mode and runs of Mordax mode, one after another in one process, with the monkey loose in
# the lobby between them: nothing is logged as an error (under the sanitizers, nothing leaks or is misused), and the
# memory that the game holds levels off after the first games instead of climbing with each one.
#   ManyGamesInOneProcess.sh BUILD [GAMES]      (4 games unless given; the memory is judged from 20 on)
# It prints the memory after each game as "game N: M MiB", and the time that the games took. The monkey may start
# games of its own too, which count in the matches and runs stored.
set -euo pipefail
build=$1
games=${2:-4}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# As the tests run it, when it is run by hand.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/.." && pwd)/leaks.supp:print_suppressions=0}

# Each game starts from a lobby that the monkey has left, once it has left the game's mode free to choose: a chosen
# mode's button refuses a tap, so the monkey plays on until it has chosen another one and closed what covers the lobby.
# The walkthroughs, which the monkey may have started again, are marked done for the game.
choose() { # MODE_BUTTON
    cat <<SCRIPT
monkey 15 until usable $1
store LobbyOnboardingComplete int 1
store StageOnboardingComplete int 1
tap $1
SCRIPT
}

match() { # MODE_BUTTON
    choose "$1"
    cat <<SCRIPT
tap playButton
until visible singlePlayerNoStartBoostButton within 10
tap singlePlayerNoStartBoostButton
autopilot on
until visible continueButton within 300
autopilot off
tap continueButton
until scene Menu within 10
SCRIPT
}

run() {
    choose rampageButton
    cat <<SCRIPT
tap playButton
until visible body/playButton within 10
tap body/playButton
until scene MordaxModeScene within 10
until visible column/playButton within 10
tap column/playButton
until hidden column/playButton within 5
autopilot on
until visible skipAdButton within 900
tap skipAdButton
until visible finalButtons/continueButton within 30
autopilot off
tap finalButtons/continueButton
until scene Menu within 10
SCRIPT
}

script() {
    cat <<SCRIPT
seed 1
clock 2030-01-05 09:00
store CompletedFirstLogin int 1
store LobbyOnboardingComplete int 1
store StageOnboardingComplete int 1
store NewMordaxMode_FirstPlay int 1
store DailyRewardCollectedStamp text "01/05/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 10
SCRIPT
    local modes=(run kingButton mordaxButton hunterButton)
    for ((game = 1; game <= games; ++game)); do
        local mode=${modes[$(((game - 1) % 4))]}
        if [[ $mode == run ]]; then run; else match "$mode"; fi
        echo "print stored TotalMatches"
        echo "print memory"
    done
}

started=$SECONDS
script | "$build/mordax-playtest" --data "$data/game" - | tee "$data/printout" | awk -F= '
    /^TotalMatches=/ { played = $2 }
    /^memory=/ {
        printf "game %d: %.0f MiB, %d matches and runs stored\n", ++game, $2, played
        if (played < game) { print "game " game " was not counted" > "/dev/stderr"; exit 1 }
    }'
echo "$games games in $((SECONDS - started)) s"

# The level is what the game holds after its first games, when every scene, stage and sound has been loaded once. A
# game's memory is judged by the least of four games in a row, a run and a match of each mode, as the memory just after
# a run is the run's and not yet the lobby's. From game 10 on, the level may rise by no more than a fifth: a game that
# kept what each match or run had loaded would double it within a few dozen games.
awk -F= -v games="$games" '
    function level(from,    i, least) {
        least = memory[from]; for (i = from + 1; i < from + 4; i++) if (memory[i] < least) least = memory[i]
        return least
    }
    /^memory=/ { memory[++game] = $2 }
    END {
        if (game != games) { print "only " game " of " games " games were played" > "/dev/stderr"; exit 1 }
        if (games < 20) exit 0
        settled = level(10); last = level(games - 3)
        printf "level after game 10: %.0f MiB; after game %d: %.0f MiB\n", settled, games, last
        if (last > settled * 1.2) {
            printf "the memory climbed from %.0f MiB to %.0f MiB\n", settled, last > "/dev/stderr"
            exit 1
        }
    }' "$data/printout"
