#!/usr/bin/env bash
# The host and join windows at four screen sizes, by real input through a real relay on loopback: the host's code and
# its status before and after a guest is in, a room that no relay opens and so has no code to give, and each way a
# join can end. Join stays off below four characters; a longer code, a code that names no room and a relay that does
# not answer each say so and leave Join on for another try, and the right code joins. Shots of every status go to
# $MORDAX_SHOTS when that is set.
set -euo pipefail
build=$1
shots=${MORDAX_SHOTS:-}
source "$(dirname "$0")/RoomPlay.bash"
[[ -n $shots ]] || shots=$work
start_relay

room() { # WIDTH HEIGHT
    local at="$1x$2" relayed=(--set "relay=127.0.0.1:$port")
    { lobby "$1" "$2"; cat <<SCRIPT; } | play "host-$at" "${relayed[@]}" &
tap hostButton
until text statusLabel contains "Waiting for friends" within 20
shot $shots/host-waiting-$at.png
print text codeLabel
until enabled startMatchButton within 90
expect text statusLabel contains "Ready when you are"
expect exists NameCard_guest$at
shot $shots/host-ready-$at.png
# The guest closes its window, and the room waits again.
until disabled startMatchButton within 60
expect text statusLabel contains "Waiting for friends"
tap hostRoomWindow/panel/closeButton
until hidden startMatchButton within 5
expect enabled hostButton
SCRIPT
    local host=$!
    local code
    code=$(printed "host-$at" codeLabel)
    [[ $code =~ ^[1-9][0-9]{3}$ ]] || { echo "$at: the room's code is \"$code\""; return 1; }

    { lobby "$1" "$2"; cat <<SCRIPT; } | play "guest-$at" "${relayed[@]}" &
store Nickname text Guest$at
tap joinButton
until visible codeField within 5
expect disabled joinRoomButton
type codeField 12a
expect disabled joinRoomButton
shot $shots/join-short-$at.png
type codeField 45
expect enabled joinRoomButton
tap joinRoomButton
until text statusLabel == "A room code has four digits" within 5
expect enabled joinRoomButton
shot $shots/join-long-$at.png
tap codeField
key Backspace
tap joinRoomButton
until text statusLabel contains "No room has that code: 12A4" within 30
expect enabled joinRoomButton
shot $shots/join-unknown-$at.png
tap codeField
key Backspace
key Backspace
key Backspace
key Backspace
type codeField $code
tap joinRoomButton
until text statusLabel contains "Waiting for the host" within 30
shot $shots/join-in-$at.png
wait 1
tap joinRoomWindow/panel/closeButton
until hidden codeField within 5
expect enabled joinButton
SCRIPT
    local guest=$!

    # Nothing answers on port 1.
    { lobby "$1" "$2"; cat <<SCRIPT; } | play "stranded-$at" --set relay=127.0.0.1:1 &
tap joinButton
until visible codeField within 5
type codeField 4321
tap joinRoomButton
expect disabled joinRoomButton
shot $shots/join-connecting-$at.png
until text statusLabel contains "Lost the connection" within 60
expect enabled joinRoomButton
expect enabled codeField
shot $shots/join-no-relay-$at.png
# Another try is made, and answered the same way.
tap joinRoomButton
expect text statusLabel contains "Connecting"
until text statusLabel contains "Lost the connection" within 60
expect enabled joinRoomButton
SCRIPT
    local stranded=$!

    # A room that no relay opens gives out no code, and says so.
    { lobby "$1" "$2"; cat <<SCRIPT; } | play "unopened-$at" --set relay=127.0.0.1:1 &
tap hostButton
until text statusLabel contains "Connecting" within 5
expect text codeLabel == ""
shot $shots/host-connecting-$at.png
until text statusLabel contains "Lost the connection" within 60
expect text codeLabel == ""
expect disabled startMatchButton
shot $shots/host-no-relay-$at.png
SCRIPT
    local unopened=$!

    finish "host-$at:$host" "guest-$at:$guest" "stranded-$at:$stranded" "unopened-$at:$unopened"
}

room 405 720
room 1080 2340
room 768 1024
room 1280 720
