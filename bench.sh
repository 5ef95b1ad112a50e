#!/usr/bin/env bash
# Installs what is missing, builds optimised, and prints one "name figure unit" line for each figure. Times on a
# shared machine are for comparing within one run; nothing here fails a build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${game_packages[@]}" "${test_packages[@]}"
build optimised -DMORDAX_TESTS=ON
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
exec ./build/mordax-bench "$@"
