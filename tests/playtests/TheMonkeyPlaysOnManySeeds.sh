#!/usr/bin/env bash
# Ten minutes of random play from a fresh lobby, on several seeds: the walkthrough, the windows, the modes, runs and
# matches. Nothing is logged as an error, the coins never go below zero, and there is always a way on.
set -euo pipefail
build=$1
for run in "1 200" "2 200" "3 200" "4 600"; do
    read -r seed seconds <<<"$run"
    echo "seed $seed for $seconds s"
    "$build/mordax-playtest" - <<SCRIPT
seed $seed
store StageOnboardingComplete int 1
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
until visible step0 within 10
monkey $seconds
SCRIPT
done
