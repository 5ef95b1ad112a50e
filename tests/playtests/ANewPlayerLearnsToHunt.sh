#!/usr/bin/env bash
# A new player's first minutes on an empty data folder, by real input: the notice leads into the tutorial's run in
# the cove, whose three steps are answered by their buttons while the autopilot hunts; the run plays to its end, and
# its earnings are stored and shown in the lobby. The next launch goes to the lobby, and the next run is a plain one.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$build/mordax-playtest" --data "$data" - > "$data/printout" <<'SCRIPT'
# Seeded, so that the run which the autopilot plays, and what it earns, is the same on every machine.
seed 1
size 540 960
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene MordaxModeScene within 5
until visible messageTrail within 10
# Each step's button answers only a moment after its panel shows.
until visible stepSwimmers/contextButton within 10
wait 2.5
tap stepSwimmers/contextButton
until hidden stepSwimmers/contextButton within 3
expect visible messageEat
autopilot on
until visible stepPier/contextButton within 120
wait 2.5
tap stepPier/contextButton
until visible messagePier within 3
until visible stepBuilding/contextButton within 120
wait 2.5
tap stepBuilding/contextButton
until visible messageDash within 3
until stored StageOnboardingComplete present within 120
until visible messageRunOn within 3
until visible finalButtons/continueButton within 600
autopilot off
print text coinsText
tap finalButtons/continueButton
until scene Menu within 10
until visible playButton within 10
expect stored StageOnboardingComplete present
expect stored Coins >= 1
print stored Coins
print text coinText
print stored Experience
print text experienceBarText
SCRIPT

# The end screen's coins are the coins stored and shown in the lobby, and the experience shown is the one stored.
awk -F= '
    { gsub(/"/, "", $2); value[$1] = $2 }
    END {
        if (value["coinsText"] != value["Coins"] || value["coinText"] != value["Coins"]) {
            print "coins: end screen " value["coinsText"] ", stored " value["Coins"] ", lobby " value["coinText"] > "/dev/stderr"
            exit 1
        }
        if (value["Experience"] == "" || value["experienceBarText"] != value["Experience"]) {
            print "experience: stored " value["Experience"] ", lobby " value["experienceBarText"] > "/dev/stderr"
            exit 1
        }
    }' "$data/printout"

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
until scene Menu within 2
until visible playButton within 10
# Through the lobby's walkthrough, which has a playtest of its own.
tap nextButton
tap nextButton
tap nextButton
tap nextButton
tap doneButton
tap playButton
until visible body/playButton within 5
tap body/playButton
until scene MordaxModeScene within 10
# The tutorial was the first play: this run opens on the stage's card, with no trail and no step.
until visible statsView/panel/column/playButton within 10
expect hidden messageTrail
expect hidden stepSwimmers/contextButton
SCRIPT
