#!/usr/bin/env bash
# Takes a picture of every screen of the game, played for real with no window, at each shape of window that it must
# suit: a small phone, a tall one, a tablet and a landscape screen. Open each picture and look at it as a player would.
#
#   scripts/screenshots.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT...]
#
# Per size: the legal notice, the login calendar, the lobby and each of its windows, the quit dialog, the stage
# picker, a quick match (its start offer, the HUD and the finish board), and runs on a day stage and on each night
# stage (the stage card, the HUD early and late, the offer to play on and the end screen). Then the room windows, and
# the screens' own shot tests (banners, the run's tutorial and toasts, overlays, the loading screen, the ad card), which
# draw moments that are hard to reach by play.
set -euo pipefail
build=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
shift 2
sizes=("$@")
((${#sizes[@]})) || sizes=(405x720 1080x2340 768x1024 1280x720)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# A copy of the game whose matches are short, so that a finish board comes quickly. The game reads its data beside
# its program.
content="$build/data"
[[ -d $content ]] || content="$build/../data"
mkdir -p "$work/bin"
cp "$build/mordax-playtest" "$work/bin/"
cp -rs "$(realpath "$content")" "$work/bin/data"
rm "$work/bin/data/game_config.json"
sed 's/"matchTime": *[0-9.]*/"matchTime": 40/' "$content/game_config.json" >"$work/bin/data/game_config.json"

# A returning player with today's reward taken, so that neither the walkthrough nor the calendar covers the lobby.
returning() { # W H
    cat <<SCRIPT
size $1 $2
seed 7
clock 2030-06-01 09:00
store CompletedFirstLogin int 1
store LobbyOnboardingComplete int 1
store StageOnboardingComplete int 1
store NewMordaxMode_FirstPlay int 1
store DailyRewardCollectedStamp text "06/01/2030 08:00:00"
store Experience int 420
store Coins int 3650
store Nickname text Marisol
store StageInventory text Mediterranean,CorvaleHard,Japan,MediterraneanHard,JapanHard,Corvale
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 10
until visible playButton within 10
wait 1
SCRIPT
}

# Opens a lobby window by BUTTON, shoots it as NAME and closes it by Back.
window() { # BUTTON CLOSE NAME
    printf '%s\n' "tap $1" "until visible $2 within 3" "wait 0.6" "shot $dir/lobby-$3.png" "key Escape" \
        "until hidden $2 within 3"
}

lobby() { # W H
    returning "$1" "$2"
    cat <<SCRIPT
shot $dir/lobby.png
$(window skinsButton sharkCarousel skins)
tap skinsButton
until visible sharkCarousel within 3
tap colorSwapMenuButton
wait 0.6
shot $dir/lobby-skins-colours.png
key Escape
until hidden sharkCarousel within 3
$(window upgradesButton upgradesWindow/panel/closeButton upgrades)
tap upgradesButton
until visible upgradesWindow/panel/closeButton within 3
tap MagnetRow/infoButton
until visible powerUpInfo/panel/closeButton within 3
wait 0.6
shot $dir/lobby-upgrade-info.png
key Escape
key Escape
until hidden upgradesWindow/panel/closeButton within 3
$(window challengesButton challengesWindow/panel/closeButton challenges)
$(window bonusButton bonusPopup/panel/closeButton bonus)
$(window leaderboardButton leaderboardWindow/panel/closeButton leaderboard)
$(window settingsButton settingsWindow/panel/closeButton settings)
tap settingsButton
until visible settingsWindow/panel/closeButton within 3
tap supportButton
until visible helpPage/window/panel/closeButton within 3
wait 0.6
shot $dir/lobby-help.png
key Escape
key Escape
until hidden settingsWindow/panel/closeButton within 3
key Escape
until visible confirmButton within 2
wait 0.6
shot $dir/lobby-quit.png
key Escape
wait 0.6
tap localButton
wait 0.6
shot $dir/lobby-private.png
tap rampageButton
tap playButton
until visible body/playButton within 5
wait 0.6
shot $dir/picker.png
SCRIPT
}

# The first launch: the notice, then a lobby whose login calendar is open.
first() { # W H
    cat <<SCRIPT
size $1 $2
clock 2030-06-01 09:00
store CompletedFirstLogin int 1
store LobbyOnboardingComplete int 1
store StageOnboardingComplete int 1
until scene LegalNotice
wait 0.6
shot $dir/legal-notice.png
tap consentCheck
tap acceptButton
until scene Menu within 10
wait 3
shot $dir/lobby-calendar.png
SCRIPT
}

match() { # W H
    returning "$1" "$2"
    cat <<SCRIPT
tap kingButton
tap playButton
until visible singlePlayerNoStartBoostButton within 10
wait 0.6
shot $dir/match-offer.png
tap singlePlayerNoStartBoostButton
autopilot on
wait 1.5
shot $dir/match-start.png
wait 15
shot $dir/match-hud.png
wait 10
shot $dir/match-late.png
until visible continueButton within 150
wait 2
shot $dir/match-board.png
SCRIPT
}

# A run on STAGE: the card, the HUD early and late, and with END set the offer to play on and the end screen.
run() { # W H STAGE [END]
    returning "$1" "$2"
    cat <<SCRIPT
store SelectedStage text $3
tap playButton
until visible body/playButton within 5
tap body/playButton
until scene MM_$3 within 10
until visible column/playButton within 10
wait 0.6
shot $dir/run-$3-card.png
tap column/playButton
until hidden column/playButton within 5
autopilot on
wait 6
shot $dir/run-$3-start.png
wait 30
shot $dir/run-$3-late.png
SCRIPT
    if [[ -n ${4:-} ]]; then
        cat <<SCRIPT
until visible skipAdButton within 900
wait 0.6
shot $dir/run-$3-offer.png
tap skipAdButton
until visible finalButtons/continueButton within 15
wait 3
shot $dir/run-$3-end.png
SCRIPT
    fi
}

failed=0
shoot() { # NAME SCRIPT-MAKER ARGS...
    local name=$1
    shift
    if ! "$@" | "$work/bin/mordax-playtest" - >"$work/$name.log" 2>&1; then
        echo "$name did not play through:" >&2
        tail -20 "$work/$name.log" >&2
        failed=1
    fi
}

for size in "${sizes[@]}"; do
    w=${size%x*} h=${size#*x}
    dir="$out/$size"
    mkdir -p "$dir"
    echo "$size"
    shoot "first-$size" first "$w" "$h" &
    shoot "lobby-$size" lobby "$w" "$h" &
    shoot "match-$size" match "$w" "$h" &
    wait
    shoot "run-day-$size" run "$w" "$h" Mediterranean end &
    shoot "run-japan-$size" run "$w" "$h" JapanHard &
    shoot "run-med-$size" run "$w" "$h" MediterraneanHard &
    wait
    shoot "run-corvale-$size" run "$w" "$h" CorvaleHard &
    wait
done

# The room windows, through a real relay.
mkdir -p "$out/rooms"
MORDAX_SHOTS="$out/rooms" bash "$(dirname "$0")/../tests/playtests/RoomWindowsSayWhatHappened.sh" "$build" ||
    failed=1

# The screens' shot tests keep what they draw in these folders.
for kind in hud run overlay content ad; do mkdir -p "$out/$kind"; done
MORDAX_HUD_SHOTS="$out/hud" MORDAX_RUN_SHOTS="$out/run" MORDAX_OVERLAY_SHOTS="$out/overlay" \
    MORDAX_CONTENT_SHOTS="$out/content" MORDAX_AD_SHOT="$out/ad/card.png" \
    "$build/content-tests" --gtest_filter='*MatchHudOn*:*Shot*:AdCard*' \
    >"$work/shot-tests.log" 2>&1 || { tail -30 "$work/shot-tests.log" >&2; failed=1; }

echo "pictures in $out"
exit $failed
