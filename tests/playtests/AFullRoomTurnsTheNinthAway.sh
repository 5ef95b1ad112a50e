#!/usr/bin/env bash
# Eight people fill a room: the host and seven guests. A ninth who types the code is told that the room is full and
# keeps Join for another try; once a guest has gone (killed), that try joins. Real games through a real relay on
# loopback.
# Runs 9 games at once.
set -euo pipefail
build=$1
source "$(dirname "$0")/RoomPlay.bash"
start_relay

open_room full no '
until exists NameCard_g7 within 120
print text modeTxt
wait 300'
guests=()
for i in 1 2 3 4 5 6 7; do
    join_room "g$i" 'wait 300' "G$i"
    guests+=("$guest_pid")
    printed "g$i" Nickname >/dev/null
done
printed full modeTxt >/dev/null

{ lobby; cat <<SCRIPT; } | play ninth --set "relay=127.0.0.1:$port" &
store Nickname text Ninth
tap joinButton
until visible codeField within 5
type codeField $code
tap joinRoomButton
until text statusLabel contains "That room is full: $code" within 30
expect enabled joinRoomButton
print stored Nickname
# Long enough for the relay to see that the killed guest is gone.
wait 20
tap joinRoomButton
until text statusLabel contains "Waiting for the host" within 30
SCRIPT
ninth=$!
printed ninth Nickname >/dev/null
kill -9 "${guests[0]}"
finish "ninth:$ninth"
kill -9 "$host_pid" "${guests[@]:1}"
