#!/usr/bin/env bash
# Plays the quick-play balance rows over many seeds and prints the table of docs/balance.md.
#   scripts/match-balance.sh [SEEDS] [BUILD_DIR]     (20 seeds and build/ unless given)
# The rows share three processes, so that the machine stays usable; the build must have its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20}
build=${2:-build}
processes=3
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null MORDAX_MATCH_SEEDS=$seeds GTEST_TOTAL_SHARDS=$processes
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

for ((shard = 0; shard < processes; ++shard)); do
    GTEST_SHARD_INDEX=$shard "$build/autopilot-tests" --gtest_filter='Rows/MatchBalance.*' >"$log/$shard" 2>&1 &
done
failed=0
for job in $(jobs -p); do
    wait "$job" || failed=1
done

echo "| mode | band | seeds | hand-overs, median (range) | autopilot wins | sides' wins | highest level, boat (of 7) / Mordax (of 5) |"
echo "|---|---|---|---|---|---|---|"
for mode in Classic SharkOnly BoatOnly; do
    cat "$log"/* | grep "^| $mode |" | sort || true
done
if ((failed)); then
    grep -h -B2 -A8 'Failure\|FAILED' "$log"/* >&2 || true
    exit 1
fi
