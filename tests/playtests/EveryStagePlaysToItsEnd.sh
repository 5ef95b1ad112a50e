#!/usr/bin/env bash
# Each stage of the picker, by real input with the autopilot on the shark: from the lobby through the stage's card to
# the end of its clock, the offer to play on declined, the end screen and back to the lobby. Each run is one more match,
# and the stages unlock on the store the picker reads. With a second folder, it keeps a shot of each stage at the start
# and late in its run, and of each end screen.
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
store NewMordaxMode_FirstPlay int 1
store StageInventory text $owned
until scene LegalNotice
tap consentCheck
tap acceptButton
SCRIPT
    for i in "${!stages[@]}"; do
        stage=${stages[$i]}
        cat <<SCRIPT
until scene Menu within 10
until visible playButton within 10
tap playButton
until visible body/playButton within 5
SCRIPT
        # The picker opens on the stage played last.
        if ((i > 0)); then echo "tap rightButton"; fi
        cat <<SCRIPT
expect enabled body/playButton
tap body/playButton
expect stored SelectedStage == $stage
until scene MM_$stage within 10
until visible column/playButton within 10
tap column/playButton
until hidden column/playButton within 5
autopilot on
$(shot "$stage-start")
wait 45
$(shot "$stage-late")
until visible skipAdButton within 120
tap skipAdButton
until visible finalButtons/continueButton within 15
$(shot "$stage-end")
autopilot off
expect stored TotalMatches == $((i + 1))
expect stored StagesToUnlock present
tap finalButtons/continueButton
SCRIPT
    done
    echo "until scene Menu within 10"
} | "$build/mordax-playtest" --data "$data" -
