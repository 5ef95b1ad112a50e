#!/usr/bin/env bash
# Each stage of the picker, by real input with the autopilot on the shark, once as it comes and once grown by the
# stage card's video: from the lobby through the stage's card to the end of its clock, the offer to play on declined,
# the end screen and back to the lobby. Each run is one more match, the stages unlock on the store the picker reads,
# and the grown shark finds the sunken chest, which is stored. With a second folder, it keeps a shot of each run at
# its start and late in it, and of each end screen.
set -euo pipefail
build=$1
shots=${2:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

stages=(Corvale_Alt Mediterranean CorvaleHard Japan MediterraneanHard JapanHard Corvale)
owned=$(IFS=,; echo "${stages[*]:1}")

shot() { # NAME
    if [[ -n $shots ]]; then echo "shot $shots/$1.png"; fi
}

{
    cat <<SCRIPT
seed 3
size 540 960
store CompletedFirstLogin int 1
store StageOnboardingComplete int 1
store LobbyOnboardingComplete int 1
# Today's login reward is taken, so the calendar stays shut.
store DailyRewardCollectedStamp text "$(date '+%m/%d/%Y %H:%M:%S')"
store NewMordaxMode_FirstPlay int 1
store StageInventory text $owned
until scene LegalNotice
tap consentCheck
tap acceptButton
SCRIPT
    run=0
    for growth in none boost; do
    for i in "${!stages[@]}"; do
        stage=${stages[$i]}
        run=$((run + 1))
        name=$stage-$growth
        cat <<SCRIPT
until scene Menu within 10
until visible playButton within 10
tap playButton
until visible body/playButton within 5
SCRIPT
        # The picker opens on the stage played last, or on the first after the island's second way in, which it never
        # opens on.
        if ((i > 0)); then echo "tap rightButton"; fi
        cat <<SCRIPT
expect enabled body/playButton
tap body/playButton
expect stored SelectedStage == $stage
until scene MM_$stage within 10
SCRIPT
        if [[ $growth == boost ]]; then
            printf '%s\n' "until visible column/watchAdButton within 10" "tap column/watchAdButton" \
                "until visible adCloseButton within 5" "tap adCloseButton"
        else
            printf '%s\n' "until visible column/playButton within 10" "tap column/playButton"
        fi
        cat <<SCRIPT
until hidden column/playButton within 5
autopilot on
$(shot "$name-start")
wait 45
$(shot "$name-late")
until visible skipAdButton within 900
tap skipAdButton
until visible finalButtons/continueButton within 15
$(shot "$name-end")
autopilot off
expect stored TotalMatches == $run
expect stored StagesToUnlock present
tap finalButtons/continueButton
SCRIPT
    done
    done
    echo "expect stored SunkenChest present"
    echo "until scene Menu within 10"
} | "$build/mordax-playtest" --data "$data" -
