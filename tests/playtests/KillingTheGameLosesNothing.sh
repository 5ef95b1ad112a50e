#!/usr/bin/env bash
# The game is killed at random moments of play, and what it had stored survives: coins, experience, matches, skins,
# colours, upgrades, stages and records never go back, coins go down only for something bought, and no reward is paid
# twice (the day's login reward, a chest, a match's or a run's experience). Each round plays a returning player's
# lobby, runs and matches at random, with the autopilot at the stick, until SIGKILL; then the stored values are read
# from the file as the killed game left it, and the game is started once more on the same day to see that starting
# pays nothing again.
#   KillingTheGameLosesNothing.sh BUILD [ROUNDS [SEED]]      (10 rounds and seed 1 unless given)
set -euo pipefail
build=$1
rounds=${2:-10}
RANDOM=${3:-1}
data=$(mktemp -d)
player=
trap 'if [[ -n $player ]]; then kill -KILL "$player" 2>/dev/null || true; fi; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
game=$data/game
mkdir "$game"

# The stored values as a killed game left them, one "KEY<tab>VALUE" a line. A copy is read, so that the reader leaves
# the game's own file as it found it.
snapshot() { # FILE
    rm -rf "$data/copy" && mkdir "$data/copy"
    cp "$game"/stored.db* "$data/copy/"
    sqlite3 -separator $'\t' "$data/copy/stored.db" "SELECT key, value FROM settings ORDER BY key" >"$1"
}

# Compares two snapshots. The state file lists the chests opened so far (by their stored time) and the days on which
# the login calendar paid, and is brought up to date.
check() { # BEFORE AFTER STATE LABEL
    awk -F '\t' -v label="$4" -v state="$3" '
        function fail(why) { print label ": " why > "/dev/stderr"; failed = 1 }
        function listed(list, item,    n, i, part) {
            n = split(list, part, ","); for (i = 1; i <= n; i++) if (part[i] == item) return 1; return 0
        }
        function lost(key,    n, i, part) { # Items of a comma list that are gone.
            n = split(before[key], part, ",")
            for (i = 1; i <= n; i++) if (part[i] != "" && !listed(after[key], part[i])) fail(key " lost " part[i])
        }
        function levelsDropped(key,    rest, name, b, a) { # Each "name":N of a JSON object stays or rises.
            rest = before[key]
            while (match(rest, /"[A-Za-z0-9]+":[0-9]+/)) {
                name = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
                b = substr(name, index(name, ":") + 1) + 0; name = substr(name, 1, index(name, ":"))
                a = index(after[key], name) ? substr(after[key], index(after[key], name) + length(name)) + 0 : -1
                if (a < b) fail(key " " name " went from " b " to " a)
            }
        }
        function coloursLost(key,    rest, entry, name, b, n, i, part, at, a) { # "shark":[0,2] lists only grow.
            rest = before[key]
            while (match(rest, /"[A-Za-z0-9]+":\[[0-9,]*\]/)) {
                entry = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
                name = substr(entry, 1, index(entry, ":"))
                b = substr(entry, length(name) + 2, length(entry) - length(name) - 2)
                at = index(after[key], name "[")
                a = at ? substr(after[key], at + length(name) + 1) : ""
                a = substr(a, 1, index(a, "]") - 1)
                n = split(b, part, ",")
                for (i = 1; i <= n; i++) if (!listed(a, part[i])) fail(key " " name " lost colour " part[i])
            }
        }
        function day(stamp) { return substr(stamp, 7, 4) substr(stamp, 1, 2) substr(stamp, 4, 2) } # MM/dd/yyyy...
        part == "state" { if ($1 == "chest") opened[$2] = 1; else if ($1 == "paidOn") paidOn[$2] = 1; next }
        part == "before" { before[$1] = $2; next }
        { after[$1] = $2 }
        END {
            split("Experience TotalMatches FirstPlaceWins AdsWatched LongestConsecutiveDaysPlayedStreak", counts, " ")
            for (i in counts) if (after[counts[i]] + 0 < before[counts[i]] + 0)
                fail(counts[i] " went from " before[counts[i]] " to " after[counts[i]])
            for (key in before) if (key ~ /^(HighScore|BestCompletion)_/ && after[key] + 0 < before[key] + 0)
                fail(key " went from " before[key] " to " after[key])
            lost("Inventory"); lost("StageInventory")
            levelsDropped("PowerUpLevels"); coloursLost("AvailableColorSwaps")
            if (after["Coins"] + 0 < 0) fail("the coins are " after["Coins"])
            bought = 0
            split("Inventory StageInventory PowerUpLevels AvailableColorSwaps", goods, " ")
            for (i in goods) if (before[goods[i]] != after[goods[i]]) bought = 1
            if (after["Coins"] + 0 < before["Coins"] + 0 && !bought)
                fail("the coins went from " before["Coins"] " to " after["Coins"] " and nothing was bought")

            # The login calendar moves on once a day, when its reward is paid and the day stamped.
            if (day(after["DailyRewardCollectedStamp"]) < day(before["DailyRewardCollectedStamp"]))
                fail("the login reward was stamped " before["DailyRewardCollectedStamp"] " and then " \
                     after["DailyRewardCollectedStamp"])
            if (after["RewardsWeek"] != before["RewardsWeek"] || after["DayToCollect"] != before["DayToCollect"]) {
                paid = day(after["DailyRewardCollectedStamp"])
                if (paid == day(before["DailyRewardCollectedStamp"]) || paid in paidOn)
                    fail("the login calendar paid twice on " after["DailyRewardCollectedStamp"])
                print "paidOn\t" paid >> state
            }
            # A quest that was claimed stays claimed until the quests of a new day are drawn.
            if (after["DailyChallengeResetStamp"] == before["DailyChallengeResetStamp"])
                for (i = 1; i <= 4; i++) {
                    key = substr("Easy  MediumHard  Total ", 6 * i - 5, 6); gsub(/ /, "", key)
                    key = key "DailyChallenge"
                    if (before[key] ~ /"claimed":true/ && after[key] !~ /"claimed":true/)
                        fail(key " was claimed and is not any more")
                }
            # A chest is taken from the store as it pays, and never comes back.
            if (after["SunkenChest"] != "" && after["SunkenChest"] in opened)
                fail("the chest of " after["SunkenChest"] " was opened already")
            if (before["SunkenChest"] != "" && after["SunkenChest"] != before["SunkenChest"])
                print "chest\t" before["SunkenChest"] >> state
            exit failed
        }' part=state "$3" part=before "$1" part=after "$2"
}

# Starting the game pays nothing by itself: what a round had paid, or not yet paid, stays as it was. The one change
# that a start may make is to draw a new day's quests, when the round was killed before it reached the lobby of a new
# day: the stored reset time (the midnight after the last drawing) must then have come.
unchangedByStart() { # BEFORE AFTER LABEL TODAY
    awk -F '\t' -v label="$3" -v today="${4//-/}" '
        function day(stamp) { return substr(stamp, 7, 4) substr(stamp, 1, 2) substr(stamp, 4, 2) } # MM/dd/yyyy...
        function fail(why) { print label ": starting the game " why > "/dev/stderr"; failed = 1 }
        BEGIN { count = split("Coins Experience TotalMatches FirstPlaceWins Inventory StageInventory PowerUpLevels " \
                      "AvailableColorSwaps RewardsWeek DayToCollect SunkenChest", keys, " ")
                split("EasyDailyChallenge MediumDailyChallenge HardDailyChallenge TotalDailyChallenge", quests, " ") }
        part == "before" { before[$1] = $2; next }
        { after[$1] = $2 }
        END {
            newQuests = before["DailyChallengeResetStamp"] != after["DailyChallengeResetStamp"]
            if (newQuests && before["DailyChallengeResetStamp"] != "" && day(before["DailyChallengeResetStamp"]) > today)
                fail("drew new quests before " before["DailyChallengeResetStamp"])
            if (!newQuests)
                for (i in quests) keys[++count] = quests[i]
            for (i in keys) if (before[keys[i]] != after[keys[i]])
                fail("changed " keys[i] " from \"" before[keys[i]] "\" to \"" after[keys[i]] "\"")
            exit failed
        }' part=before "$1" part=after "$2"
}

# A returning player with coins to spend, past the notice and the walkthroughs.
"$build/mordax-playtest" --data "$game" - >"$data/start.log" 2>&1 <<'SCRIPT' ||
clock 2030-01-05 08:00
store CompletedFirstLogin int 1
store StageOnboardingComplete int 1
store LobbyOnboardingComplete int 1
store NewMordaxMode_FirstPlay int 1
store Coins int 20000
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 30
wait 2
SCRIPT
    { cat "$data/start.log" >&2; exit 1; }
: >"$data/state"
snapshot "$data/before"
finished=0
for ((round = 1; round <= rounds; ++round)); do
    # Four rounds a day, so that the calendar has something to pay and something to refuse.
    today=$(date -u -d "2030-01-05 + $(((round - 1) / 4)) days" +%F)
    printf '%s\n' "seed $round" "clock $today 09:00" "until scene Menu within 30" "monkey 1200" >"$data/round.play"
    "$build/mordax-playtest" --data "$game" "$data/round.play" >"$data/round.log" 2>&1 &
    player=$!
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 12))
    if kill -KILL "$player" 2>/dev/null; then
        { wait "$player" || true; } 2>/dev/null
    elif wait "$player"; then
        finished=$((finished + 1))
    else
        echo "round $round: the game failed before it was killed" >&2
        cat "$data/round.log" >&2
        exit 1
    fi
    player=
    snapshot "$data/killed"
    check "$data/before" "$data/killed" "$data/state" "round $round, after the kill"

    printf '%s\n' "clock $today 09:00" "until scene Menu within 30" "wait 2" >"$data/start.play"
    "$build/mordax-playtest" --data "$game" "$data/start.play" >"$data/start.log" 2>&1 ||
        { echo "round $round: the game did not start again" >&2; cat "$data/start.log" >&2; exit 1; }
    snapshot "$data/before"
    unchangedByStart "$data/killed" "$data/before" "round $round, the start after it" "$today"
done

# What the rounds came to, so that a short run shows that it reached the rewards that it guards.
awk -F '\t' -v rounds="$rounds" -v finished="$finished" '
    part == "state" { if ($1 == "chest") chests++; else if ($1 == "paidOn") days++; next }
    { value[$1] = $2 }
    END {
        printf "%d rounds (%d ended before their kill): %d matches and runs, %d coins, %d experience, ", rounds,
            finished, value["TotalMatches"] + 0, value["Coins"] + 0, value["Experience"] + 0
        printf "%d login rewards, %d chests, inventory \"%s\", upgrades %s\n", days, chests, value["Inventory"],
            value["PowerUpLevels"]
    }' part=state "$data/state" part=last "$data/before"
