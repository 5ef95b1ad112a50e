#!/usr/bin/env bash
# A host that is killed (SIGKILL) before the launch, while its guest loads, or in play, and a relay that dies under a
# room: each time the guest is told and comes back to a lobby that works, where it opens a room of its own. A room
# that has started turns a late guest away, and the late guest may try again. Real games through real relays on
# loopback.
set -euo pipefail
build=$1
source "$(dirname "$0")/RoomPlay.bash"
start_relay

# Killed before the launch: the lobby's message, and the join window gone.
open_room early no
join_room early-guest '
until text messagePanelText contains "Server Disconnected" within 30
tap continueButton
until hidden codeField within 5'"$HOSTS_AGAIN"
printed early-guest Nickname >/dev/null
printed early Nickname >/dev/null
kill -9 "$host_pid"
finish "early-guest:$guest_pid"

# Killed while the guest loads the match: the lost connection, and a fresh lobby. A second guest, stopped before the
# start, never loads, so the host waits for it and the first guest stays on the loading screen until the kill.
open_room loading no '
until exists NameCard_frozen within 90
print text modeTxt
wait 3
tap startMatchButton
wait 300'
join_room loading-guest '
until hidden hostButton within 30
print stored SelectedGameMode
until text messagePanelText contains "Lost the connection" within 30'"$HOSTS_AGAIN"
loading_guest=$guest_pid
printed loading-guest Nickname >/dev/null
join_room frozen 'wait 300' Frozen
frozen=$guest_pid
printed loading modeTxt >/dev/null
kill -STOP "$frozen"
printed loading-guest SelectedGameMode >/dev/null
kill -9 "$host_pid" "$frozen"
finish "loading-guest:$loading_guest"

# A started room refuses a late guest; Join is on again, and the next try is answered.
open_room started yes
join_room started-guest 'wait 300'
started_guest=$guest_pid
printed started Nickname >/dev/null
sleep 1
{ lobby; cat <<SCRIPT; } | play late --set "relay=127.0.0.1:$port" &
tap joinButton
until visible codeField within 5
type codeField $code
tap joinRoomButton
until text statusLabel contains "would not let you in" within 30
expect enabled joinRoomButton
tap joinRoomButton
until text statusLabel contains "would not let you in" within 30
expect enabled joinRoomButton
SCRIPT
finish "late:$!"
kill -9 "$host_pid" "$started_guest"

# Killed in play: the match's lost-connection dialog, and the Menu again.
open_room playing yes
join_room playing-guest '
until logged "Starting Game" within 60
print stored SelectedGameMode
until visible matchLostConnectionToServerDialog within 30'"$HOSTS_AGAIN"
playing_guest=$guest_pid
printed playing-guest SelectedGameMode >/dev/null
kill -9 "$host_pid"
finish "playing-guest:$playing_guest"

# The relay dies under a room: the guest is told and is back in the lobby, where a join that no relay answers says
# so; the host's room says that it is cut off, and cannot start.
open_room cut no '
until text statusLabel contains "Lost the connection" within 60
expect disabled startMatchButton'
cut_host=$host_pid
join_room cut-guest '
until text messagePanelText contains "Server Disconnected" within 30
tap continueButton
until visible joinButton within 5
tap joinButton
type codeField 1234
tap joinRoomButton
until text statusLabel contains "Lost the connection" within 60
expect enabled joinRoomButton'
printed cut-guest Nickname >/dev/null
printed cut Nickname >/dev/null
kill -9 "$relay"
finish "cut-guest:$guest_pid" "cut:$cut_host"
