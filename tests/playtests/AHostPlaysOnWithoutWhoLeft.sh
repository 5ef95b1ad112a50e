#!/usr/bin/env bash
# A launched room plays on without whoever leaves it, in two rooms at once. A guest killed (SIGKILL) in play becomes
# a bot on its host, whose match runs to its board. A relay that dies in play brings its guest the match's
# lost-connection dialog and then a lobby that works, while the host finishes its match with a bot in the guest's
# seat, is paid its row once and hosts again. Real games through real relays on loopback, with a short match.
set -euo pipefail
build=$1
source "$(dirname "$0")/RoomPlay.bash"
short_matches 20
began=$SECONDS

# The rest of a host's script once it has started: WAIT_FOR, the match to its board, the pay, and a room again.
plays_on() { # WAIT_FOR
    cat <<SCRIPT
print stored Experience
$1
until visible continueButton within 90
expect visible FinishLeaderBoard
print widgets
tap continueButton
until scene Menu within 30
print stored Experience
until visible hostButton within 30
tap hostButton
until text statusLabel contains "Waiting for friends" within 30
print text codeLabel
SCRIPT
}

IN_PLAY='
until logged "Starting Game" within 60
print stored SelectedGameMode'

# A guest killed in play.
start_relay
open_room kept yes "$(plays_on 'until logged "a bot plays its seat" within 40')"
kept=$host_pid
join_room killed "$IN_PLAY
wait 300"
killed=$guest_pid

# A relay that dies in play; a new one comes up on its port once the guest is told.
start_relay
cut_relay=$relay
open_room cut yes "$(plays_on 'until logged "play on as bots" within 40')"
cut=$host_pid
join_room cut-guest "$IN_PLAY
until visible matchLostConnectionToServerDialog within 40
print text message
until scene Menu within 30$HOSTS_AGAIN"
cut_guest=$guest_pid

printed killed SelectedGameMode >/dev/null
kill -9 "$killed"
printed cut-guest SelectedGameMode >/dev/null
kill -9 "$cut_relay"
printed cut-guest message >/dev/null
start_relay "$port"
finish "kept:$kept" "cut:$cut" "cut-guest:$cut_guest"

# Each host was paid once what its own row of the board says, and opened a second room.
failed=0
for host in kept cut; do
    worth=$(own_row_worth "$host")
    mapfile -t experience < <(sed -n 's/^Experience=//p' "$work/$host.out")
    gained=$((${experience[1]:-0} - ${experience[0]:-0}))
    if [[ $(wc -w <<<"$worth") -ne 1 || ${#experience[@]} -ne 2 || $gained -ne $worth ]]; then
        echo "$host gained $gained experience for a row worth \"$worth\" (stored: ${experience[*]})"
        failed=1
    fi
    codes=$(grep -c "^codeLabel=[0-9]\{4\}$" "$work/$host.out" || true)
    [[ $codes -eq 2 ]] || { echo "$host could not host again"; cat "$work/$host.out"; failed=1; }
done
echo "both rooms played on in $((SECONDS - began)) s"
exit $failed
