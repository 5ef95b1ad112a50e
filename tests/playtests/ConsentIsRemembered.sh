#!/usr/bin/env bash
# Consent given once is kept: the first launch goes on to the tutorial's run, and the second launch on the same data
# folder goes straight to the menu.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene MordaxModeScene within 5
SCRIPT

"$build/mordax-playtest" --data "$data" - <<'SCRIPT'
until scene Menu within 1
expect hidden acceptButton
expect stored Consented == 1
SCRIPT
