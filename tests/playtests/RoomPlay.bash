# What the room playtests share: a real relay on loopback, games that play scripts against it in real time, each in
# its own data folder, and reading what they print. Sourced with the build folder as $build.
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# Starts a relay on a free port of the loopback address, or on PORT, and sets $relay (its process) and $port.
start_relay() { # [PORT]
    local log
    log=$(mktemp -p "$work" relay.XXXXXX)
    "$build/mordax-relay" --listen 127.0.0.1 --port "${1:-0}" >"$log" 2>&1 &
    relay=$!
    for _ in $(seq 50); do
        grep -q "listening on" "$log" && break
        sleep 0.1
    done
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
    [[ -n $port ]] || { echo "the relay did not say where it listens:"; cat "$log"; exit 1; }
}

# The games that follow play matches of SECONDS on the clock. The game reads its data beside its program, so a copy of
# the program gets a copy of the data with the short match.
short_matches() { # SECONDS
    local content="$build/data"
    [[ -d $content ]] || content="$build/../data"
    mkdir -p "$work/bin"
    cp -l "$build/mordax-playtest" "$work/bin/" 2>/dev/null || cp "$build/mordax-playtest" "$work/bin/"
    cp -rs "$(realpath "$content")" "$work/bin/data"
    rm "$work/bin/data/game_config.json"
    sed "s/\"matchTime\": *[0-9.]*/\"matchTime\": $1/" "$content/game_config.json" >"$work/bin/data/game_config.json"
    grep -q "\"matchTime\": $1" "$work/bin/data/game_config.json"
    playtest="$work/bin/mordax-playtest"
}

# What the row of NAME's own avatar on its final board gave: the experience that NAME should have gained.
own_row_worth() { # NAME
    awk '/finishEntry\/playerIndicator\/arrow/ { own = 1 }
         /finishEntry\/expReward / { if (own) { gsub(/"/, "", $2); print $2 + 0; own = 0 } }' "$work/$1.out"
}

# A returning player, past the walkthrough and the day's login reward, in the private-room mode.
lobby() { # [WIDTH HEIGHT]
    [[ $# -eq 2 ]] && echo "size $1 $2"
    cat <<'SCRIPT'
store StageOnboardingComplete int 1
store LobbyOnboardingComplete int 1
store SelectedGameMode int 3
clock 2030-06-01 09:00
store DailyRewardCollectedStamp text "06/01/2030 08:00:00"
until scene LegalNotice
tap consentCheck
tap acceptButton
until scene Menu within 5
until visible hostButton within 5
SCRIPT
}

# The end of a script whose lobby works again: a room of one's own opens, and closes.
# shellcheck disable=SC2034
HOSTS_AGAIN='
until visible hostButton within 30
tap hostButton
until text statusLabel contains "Waiting for friends" within 20
tap hostRoomWindow/panel/closeButton
until hidden startMatchButton within 5'

# Plays the script on standard input as NAME, printing to $work/NAME.out. Only at the end of a pipeline: it takes the
# place of the pipeline's subshell, so that the process that $! names, and a kill reaches, is the game itself.
play() { # NAME [OPTION]...
    local name=$1
    shift
    exec "${playtest:-$build/mordax-playtest}" --realtime --data "$work/$name" "$@" - >"$work/$name.out" 2>&1
}

# Waits for a KEY=VALUE line in NAME's printout, and gives VALUE.
printed() { # NAME KEY
    local value
    for _ in $(seq 900); do
        value=$(sed -n "s/^$2=//p" "$work/$1.out" 2>/dev/null | head -1)
        [[ -n $value ]] && { echo "$value"; return; }
        sleep 0.1
    done
    echo "$1 printed no $2:" >&2
    cat "$work/$1.out" >&2
    return 1
}

# Waits for the games, and shows the printout of each that failed.
finish() { # NAME:PID...
    local failed=0
    for game in "$@"; do
        wait "${game#*:}" || { echo "--- ${game%%:*}:"; cat "$work/${game%%:*}.out"; failed=1; }
    done
    return $failed
}

# Hosts a room and prints its code; prints its nickname once a guest is in, starts the match if asked to, and then
# plays on from standard input.
host_script() { # START(yes|no)
    lobby
    cat <<'SCRIPT'
store Nickname text Host
tap hostButton
until text statusLabel contains "Waiting for friends" within 20
print text codeLabel
until enabled startMatchButton within 90
print stored Nickname
SCRIPT
    [[ $1 == yes ]] && echo "tap startMatchButton"
    cat
}

# Joins the room of CODE, prints its nickname once it waits for the host, and then plays on from standard input.
guest_script() { # CODE [NICKNAME]
    lobby
    cat <<SCRIPT
store Nickname text ${2:-Guest}
tap joinButton
until visible codeField within 5
type codeField $1
tap joinRoomButton
until text statusLabel contains "Waiting for the host" within 30
print stored Nickname
SCRIPT
    cat
}

# Starts the host NAME on the relay with the rest of its script, and sets $host_pid and $code.
open_room() { # NAME START [SCRIPT]
    printf '%s\n' "${3:-wait 300}" | host_script "$2" | play "$1" --set "relay=127.0.0.1:$port" &
    host_pid=$!
    code=$(printed "$1" codeLabel)
}

# Starts the guest NAME on the room of $code with the rest of its script, and sets $guest_pid.
join_room() { # NAME SCRIPT [NICKNAME]
    printf '%s\n' "$2" | guest_script "$code" "${3:-}" | play "$1" --set "relay=127.0.0.1:$port" &
    guest_pid=$!
}
