#!/usr/bin/env bash
# Once the walkthrough is done, choosing Mordax mode brings the tip beside the upgrades button, which blocks nothing;
# pressing that button dismisses it, and neither Mordax mode chosen again nor the next launch brings it back.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
store StageOnboardingComplete int 1
clock 2030-01-05 09:00
# The day's login reward is taken already, so the calendar stays shut.
store DailyRewardCollectedStamp text "01/05/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
until visible step0 within 10
expect hidden upgradesTip
tap nextButton
tap nextButton
tap nextButton
tap nextButton
tap doneButton
until hidden lobbyOnboarding within 2
expect hidden upgradesTip
tap kingButton
tap rampageButton
until visible upgradesTip within 2
tap upgradesButton
until hidden upgradesTip within 2
expect stored ReactiveOB_Upgrades present
key Escape
tap kingButton
tap rampageButton
wait 1
expect hidden upgradesTip
SCRIPT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
clock 2030-01-05 09:00
until scene Menu within 5
until visible playButton within 10
wait 2
expect hidden upgradesTip
expect hidden lobbyOnboarding
SCRIPT
