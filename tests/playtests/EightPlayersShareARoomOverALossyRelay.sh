#!/usr/bin/env bash
# Eight real games play a whole private match through a real relay on loopback that drops a fifth of the packets. One
# hosts by real input and the other seven join by its code; all play with the autopilot on the stick. Every game shows
# the same final board, gains its own row's experience once, and can then host a room again.
#
# With --guest-bytes (for ./bench.sh) the relay drops nothing, the match is longer, and the script prints the payload
# bytes a second that each guest was sent, on average, over 40 s of the match.
# KEEP_EIGHT=1 keeps the games' folders and logs for a look.
# Runs 8 games at once.
# Too slow to sanitize.
set -euo pipefail
build=$1
measuring=$([[ ${2:-} == --guest-bytes ]] && echo 1 || echo 0)
work=$(mktemp -d -p "$build" eight.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [[ -n ${KEEP_EIGHT:-} ]]; then echo "the games' folders are in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

matchTime=20 # Seconds on the match clock: long enough for everyone to play, short enough for CI.
dropPercent=20
((measuring)) && matchTime=60 dropPercent=0

# The game reads its data beside its program, so a copy of the program gets a copy of the data with a short match.
content="$build/data"
[[ -d $content ]] || content="$build/../data"
mkdir "$work/bin"
cp -l "$build/mordax-playtest" "$work/bin/" 2>/dev/null || cp "$build/mordax-playtest" "$work/bin/"
cp -rs "$(realpath "$content")" "$work/bin/data"
rm "$work/bin/data/game_config.json"
sed "s/\"matchTime\": *[0-9.]*/\"matchTime\": $matchTime/" "$content/game_config.json" >"$work/bin/data/game_config.json"
grep -q "\"matchTime\": $matchTime" "$work/bin/data/game_config.json"

"$build/mordax-relay" --port 0 --test-drop-percent $dropPercent >"$work/relay.log" 2>&1 &
relay=$!
pids+=("$relay")
for _ in $(seq 100); do
    grep -q "listening on" "$work/relay.log" && break
    sleep 0.1
done
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/relay.log")
[[ -n $port ]] || { echo "the relay did not say where it listens:"; cat "$work/relay.log"; exit 1; }

# A first launch past the notice and the walkthroughs, under a name of its own, in the private room's mode.
arrive() { # NICKNAME
    cat <<SCRIPT
store StageOnboardingComplete int 0
store LobbyOnboardingComplete int 0
store Nickname text $1
clock 2030-01-05 09:00
store DailyRewardCollectedStamp text "01/05/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 10
until visible localButton within 10
tap localButton
print stored Experience
SCRIPT
}

# The match with the autopilot, its board, and back in the lobby a room of one's own.
playAndHostAgain() {
    cat <<SCRIPT
autopilot on
until visible continueButton within $((matchTime + 120))
autopilot off
# The board's, and not that of a dialog saying that the host was lost.
expect visible FinishLeaderBoard
print widgets
tap continueButton
until scene Menu within 30
until visible hostButton within 30
tap hostButton
until text codeLabel >= 0 within 30
print text codeLabel
print stored Experience
SCRIPT
}

play() { # NAME, with its script in NAME.play
    "$work/bin/mordax-playtest" --realtime --data "$work/$1" --set relay=127.0.0.1 --set relayPort="$port" \
        "$work/$1.play" >"$work/$1.out" 2>&1 &
    pids+=("$!")
}

mkdir "$work/host"
{
    arrive host
    echo "tap hostButton"
    echo "until text codeLabel >= 0 within 30"
    echo "print text codeLabel"
    for i in $(seq 7); do echo "until exists NameCard_guest$i within 120"; done
    echo "until enabled startMatchButton within 30"
    echo "tap startMatchButton"
    echo "until visible leaderboardPanel within 90"
    echo "print text row1/texts/playerName"
    playAndHostAgain
} >"$work/host.play"
play host
started=$SECONDS

for _ in $(seq 600); do
    grep -q "^codeLabel=" "$work/host.out" && break
    kill -0 "${pids[1]}" 2>/dev/null || break
    sleep 0.1
done
code=$(sed -n 's/^codeLabel=//p' "$work/host.out" | head -1)
[[ $code =~ ^[0-9]{4}$ ]] || { echo "the host showed no code:"; cat "$work/host.out"; exit 1; }
# The host shows its code once the relay has opened the room: friends told it find the room.

for i in $(seq 7); do
    mkdir "$work/guest$i"
    {
        arrive "guest$i"
        echo "tap joinButton"
        echo "type codeField $code"
        echo "tap joinRoomButton"
        playAndHostAgain
    } >"$work/guest$i.play"
    play "guest$i"
done

# Asks the relay for each guest's traffic twice while the match is on, 40 s apart, and prints the mean rate between.
# The window starts a little after the host first sees the match, past the countdown, and ends before the clock does,
# when guests leave the room.
measureGuestBytes() {
    local at=()
    until grep -q '^row1/texts/playerName=' "$work/host.out"; do
        kill -0 "${pids[1]}" 2>/dev/null || return 0
        sleep 0.1
    done
    sleep 5
    for wait in 40 1; do
        kill -USR1 "$relay"
        at+=("$(date +%s.%N)")
        sleep $wait
    done
    sed -n 's/.*traffic: room \([^ ]*\) guest \([0-9]*\) was sent \([0-9]*\) bytes.*/\1 \2 \3/p' "$work/relay.log" |
        awk -v from="${at[0]}" -v to="${at[1]}" '
            { key = $1 " " $2; if (key in first) { total += $3 - first[key]; guests++ } else first[key] = $3 }
            END { if (guests) printf "guest_bytes %d bytes/s\n", total / guests / (to - from) }' >"$work/guest_bytes"
}
measurer=
if ((measuring)); then
    measureGuestBytes &
    measurer=$!
fi

failed=0
for i in $(seq 0 7); do
    wait "${pids[$((i + 1))]}" || failed=1
done
[[ -z $measurer ]] || wait "$measurer"
echo "eight games played their match in $((SECONDS - started)) s"
((measuring)) && { cat "$work/guest_bytes" 2>/dev/null || echo "the relay reported no traffic"; }
players=(host guest1 guest2 guest3 guest4 guest5 guest6 guest7)
if ((failed)); then
    for player in "${players[@]}"; do
        echo "=== $player"
        tail -40 "$work/$player.out"
    done
    exit 1
fi

# The board as each game shows it, its own mark aside, and what that game's own row is worth.
board() { grep -E 'finishEntry/(playerName|playerScore|expReward) ' "$work/$1.out" | sed 's/^[^ ]*\///'; }
board host >"$work/board"
rows=$(grep -c '^playerName ' "$work/board" || true)
[[ $rows -eq 8 ]] || { echo "the host's board has $rows rows:"; cat "$work/host.out"; exit 1; }

for player in "${players[@]}"; do
    if ! diff <(board "$player") "$work/board" >"$work/diff"; then
        echo "$player's board differs from the host's:"
        cat "$work/diff"
        failed=1
    fi
    # A row is name, score and points in that order; the marked one is the player's own.
    worth=$(awk '/finishEntry\/playerIndicator\/arrow/ { own = 1 }
                 /finishEntry\/expReward / { if (own) { gsub(/"/, "", $2); print $2 + 0; own = 0 } }' "$work/$player.out")
    mapfile -t experience < <(sed -n 's/^Experience=//p' "$work/$player.out")
    gained=$((${experience[1]:-0} - ${experience[0]:-0}))
    if [[ $(wc -w <<<"$worth") -ne 1 || ${#experience[@]} -ne 2 || $gained -ne $worth ]]; then
        echo "$player gained $gained experience for a row worth \"$worth\" (stored: ${experience[*]})"
        failed=1
    fi
    codes=$(grep -c "^codeLabel=[0-9]\{4\}$" "$work/$player.out" || true)
    [[ $codes -eq $([[ $player == host ]] && echo 2 || echo 1) ]] || { echo "$player could not host again"; failed=1; }
done
exit $failed
