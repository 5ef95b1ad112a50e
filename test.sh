#!/usr/bin/env bash
# Installs what is missing, builds and runs every test and playtest.
#   ./test.sh              optimised
#   ./test.sh --sanitize   with the address and undefined-behaviour sanitizers, and the fuzzers
# Further arguments go to ctest (for example -R Playtest).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

preset=optimised
if [ "${1:-}" = "--sanitize" ]; then
    preset=sanitize
    shift
fi

install_missing "${game_packages[@]}" "${test_packages[@]}"
build "$preset" -DMORDAX_TESTS=ON

# No test needs a desktop or a speaker of this machine.
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0
binary_dir=build
[ "$preset" = sanitize ] && binary_dir=build-sanitize
# A virtual desktop, for the tests of the real window.
xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" \
    ctest --test-dir "$binary_dir" --output-on-failure -j "$(nproc)" "$@"
