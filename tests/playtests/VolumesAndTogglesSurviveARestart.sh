#!/usr/bin/env bash
# The music and effects volumes, the action button and the vibrations chosen in the settings are there after a
# restart on the same data folder.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
store StageOnboardingComplete int 1
clock 2030-06-01 09:00
store LobbyOnboardingComplete int 1
# The day's login reward is taken already, so the calendar stays shut.
store DailyRewardCollectedStamp text "06/01/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
tap settingsButton
until visible settingsWindow/panel/closeButton within 2
expect visible vibrationToggle/box/check
expect hidden actionToggle/box/check
drag musicSlider/slider -120 0
drag effectsSlider/slider -400 0
tap actionToggle
tap vibrationToggle
expect stored musicVol <= -10
expect stored musicVol >= -29
expect stored gameEffectsVol == -80
expect stored ActionButton == 1
expect stored Vibrations == 0
tap settingsWindow/panel/closeButton
until hidden settingsWindow/panel/closeButton within 2
SCRIPT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
clock 2030-06-01 09:30
until scene Menu within 5
expect stored gameEffectsVol == -80
expect stored ActionButton == 1
expect stored Vibrations == 0
tap settingsButton
until visible settingsWindow/panel/closeButton within 2
expect visible actionToggle/box/check
expect hidden vibrationToggle/box/check
expect stored musicVol <= -10
expect stored gameEffectsVol == -80
SCRIPT
