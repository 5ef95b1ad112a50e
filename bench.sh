#!/usr/bin/env bash
# Installs what is missing, builds optimised, and prints one "name figure unit" line for each figure. Times on a
# shared machine are for comparing within one run; nothing here fails a build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${game_packages[@]}" "${test_packages[@]}"
build optimised -DMORDAX_TESTS=ON
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# "--only guests" is measured here rather than by the bench program: what a full room costs each guest comes from
# eight real games meeting on a real relay, as the eight-player playtest plays them.
arguments=() guests=0 others=0
while (($#)); do
    if [[ $1 == --only && ${2:-} == guests ]]; then
        guests=1
        shift 2
        continue
    fi
    [[ $1 == --only ]] && others=1
    arguments+=("$1")
    shift
done
# The game's launch is timed in a window of its own, which needs a desktop: a virtual one if there is none.
desktop=()
[[ -n ${DISPLAY:-} ]] || desktop=(xvfb-run -a)
((guests && !others)) || "${desktop[@]}" ./build/mordax-bench "${arguments[@]}"
if ((guests || !others)); then
    bash tests/playtests/EightPlayersShareARoomOverALossyRelay.sh "$PWD/build" --guest-bytes | grep '^guest_bytes' ||
        echo "mordax-bench: the eight games did not finish their match" >&2
fi
