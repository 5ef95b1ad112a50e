#!/usr/bin/env bash
# The bench's sweep of seeded runs on the autopilot, three new players from their first launch, held to what a run
# must give loosely enough that a small change elsewhere does not tip it: the tutorial is short, a first run on the
# first stage lasts and pays, the next stage opens soon, night can kill, every stage of the picker and every daily
# challenge is within reach of some run, and a good run pays ten shark points or more.
set -euo pipefail
build=$1
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null} \
    "$build/mordax-bench" --only runs > "$figures"

awk '
    function fail(what) { print what > "/dev/stderr"; failed = 1 }
    { split($1, part, "_"); seed = part[1]; name = substr($1, length(seed) + 2); value[seed, name] = $2; seeds[seed] = 1 }
    name ~ /^challenge_.*_reached$/ { next }
    name ~ /^challenge_/ { challenges[name] = 1; if ($2 > 0) met[name] = 1 }
    name ~ /^unlock_/ { entries[name] = 1; if ($2 > reach[name]) reach[name] = $2 }
    name ~ /_shark_points$/ && $2 > bestPoints { bestPoints = $2 }
    name ~ /^stage_.*Hard_died$/ && $2 > 0 { nightDeaths++ }
    name ~ /^first_runs_[123]_opens_/ { opened[seed] = 1 }
    END {
        for (seed in seeds) {
            ++players
            if (value[seed, "tutorial_length"] >= 90) fail(seed ": the tutorial took " value[seed, "tutorial_length"] " s")
            if (value[seed, "first_runs_1_length"] < 90) fail(seed ": the first run lasted " value[seed, "first_runs_1_length"] " s")
            paid += value[seed, "first_runs_1_shark_points"] >= 1
            opening += seed in opened
        }
        if (players != 3) fail("the sweep played " players " players")
        if (paid < 2) fail("only " paid " of the first runs paid a shark point")
        if (opening < 2) fail("the second stage opened within three runs for only " opening " players")
        if (nightDeaths < 1) fail("no night stage killed the shark")
        if (bestPoints < 10) fail("the best run paid " bestPoints " shark points")
        for (entry in entries) if (reach[entry] < 0.75) fail(entry ": no run made the score, at best " reach[entry] " of it")
        for (challenge in challenges) if (!(challenge in met)) fail(challenge ": no day of these runs met it")
        exit failed
    }' "$figures"
