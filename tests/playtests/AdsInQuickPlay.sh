#!/usr/bin/env bash
# The three ads of a quick match, each closed, failing and unavailable, with every format filled: the start boost,
# the end-of-match double and the interstitial at Continue. Whatever an ad does, the match starts, Continue stays
# usable and leads back to the lobby. Only a closed boost video raises the boat to its third stage at the start, and
# only a closed double pays, exactly once: the experience of the match again.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# What the next ad meets, said before the press that asks for it.
before_ad() { # closed|fail|unavailable
    case $1 in
    fail) echo "ads next fail" ;;
    unavailable) echo "ads next unavailable" ;;
    esac
}

# After the press: a card that shows is closed at once; a rewarded video that fails or is missing says so in a
# message, which the player closes.
after_ad() { # rewarded|interstitial closed|fail|unavailable
    if [[ $2 == closed ]]; then
        printf 'until visible adCloseButton within 5\ntap adCloseButton\nuntil hidden adCloseButton within 5\n'
    elif [[ $1 == rewarded ]]; then
        printf 'until visible messagePanelText within 3\ntap messagePanel/continueButton\n'
    fi
}

match() { # BOOST INTERSTITIAL
    local boost=$1 interstitial=$2
    echo "tap kingButton"
    echo "tap playButton"
    echo "until visible singlePlayerStartBoostButton within 10"
    before_ad "$boost"
    echo "tap singlePlayerStartBoostButton"
    after_ad rewarded "$boost"
    echo "until hidden singlePlayerStartBoostButton within 5"
    echo "expect hidden singlePlayerNoStartBoostButton"
    # The boost raises the boat at once, during the countdown.
    if [[ $boost == closed ]]; then
        echo "until visible SizeUpBoat within 1"
    else
        echo "expect hidden SizeUpBoat"
    fi
    # The clock runs: the match has started.
    echo "until text timerText == 1:55 within 15"
    echo "autopilot on"
    echo "until visible Continue/continueButton within 150"
    echo "autopilot off"
    echo "print stored Experience"
    echo "print stored LastSPGained"
    # The double, first unavailable, then failing, then closed. Continue is usable after each.
    for double in unavailable fail closed; do
        before_ad $double
        echo "tap showAdButton"
        after_ad rewarded $double
        echo "until enabled Continue/continueButton within 5"
        echo "print stored Experience"
    done
    echo "expect hidden showAdButton"
    before_ad "$interstitial"
    echo "tap Continue/continueButton"
    after_ad interstitial "$interstitial"
    echo "until scene Menu within 10"
    echo "until visible playButton within 10"
    # A returning player's mode stays as chosen: leave it, so that the next match can choose it again.
    echo "tap rampageButton"
}

{
    echo "store Consented int 1"
    echo "store LobbyOnboardingComplete int 0"
    # The day's login reward is taken already, so the calendar stays shut.
    echo "clock 2030-01-05 09:00"
    echo "store DailyRewardCollectedStamp text \"01/05/2030 08:00:00\""
    echo "seed 7"
    echo "until scene Menu within 10"
    match closed closed
    match fail fail
    match unavailable unavailable
} | "$build/mordax-playtest" --data "$data" --set ads=all - > "$data/printout"

# Each match prints the experience and last gain at the finish, then the experience after each try at the double:
# only the closed one, the last, adds the last gain once more.
awk '
    function fail(why) { print "match " round ": " why > "/dev/stderr"; failed = 1; exit 1 }
    /^Experience=/ { split($0, pair, "="); experience[++e] = pair[2] + 0 }
    /^LastSPGained=/ {
        split($0, pair, "="); gained[++round] = pair[2] + 0
        if (gained[round] <= 0) fail("the match gained " gained[round])
    }
    END {
        if (failed) exit 1
        if (round != 3 || e != 12) {
            matches = round; round = "count"; fail("printed " e " experience lines for " matches " matches")
        }
        for (round = 1; round <= 3; round++) {
            base = (round - 1) * 4
            if (experience[base + 2] != experience[base + 1]) fail("an unavailable double paid")
            if (experience[base + 3] != experience[base + 1]) fail("a failed double paid")
            if (experience[base + 4] - experience[base + 1] != gained[round])
                fail("the double paid " experience[base + 4] - experience[base + 1] " for a gain of " gained[round])
        }
    }' < "$data/printout"
