#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and plays it. Arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${game_packages[@]}"
build optimised -DMORDAX_TESTS=OFF
exec ./build/mordax "$@"
