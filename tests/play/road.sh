#!/usr/bin/env bash
# A road played on the real app against the practice portal, in real time:
#   road.sh PRACTICE DRIVE ROAD [SHOTS_DIR]
# ROAD lists one start of the app a line: the client's data folder, then its drive
# script. A restart is the next line on the same data folder. A line
# "portal ARGS..." gives the practice portal more arguments (for example --tester).
# A line "setting CLIENT KEY NUMBER" stores an integer in that client's settings
# before its next start (for example SaveSetting 1).
# A drive script's line "portal COMMAND" goes to the portal's command port
# (the road's portal needs "--control-port 0") while the app runs, and its
# answer counts as the step's; such a script is fed to the app step by step.
# A line "restart-portal", in the road or in a drive script, stops the portal
# (SIGTERM) and starts it again on its data folder, where it takes its ports
# again, while the road goes on.
# Two apps at once: a road line ending in " &" plays beside the lines after it,
# and a line "wait" waits for it (the road fails if it did). Their scripts meet
# by name: "mark NAME" says a point is reached, "after NAME" waits (120 s at
# the most) until one script has said it.
set -euo pipefail
if [ -z "${ROAD_INSIDE:-}" ]; then
    # A session bus and a keyring of their own, so a stored password outlives a restart; and a
    # runtime folder of their own, where a keyring finds its control socket: a keyring that finds
    # another road's there defers to it and never answers on this road's bus.
    export ROAD_INSIDE=1 HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
    exec dbus-run-session -- "$0" "$@"
fi
practice=$(realpath "$1") drive=$(realpath "$2") road=$(realpath "$3") shots=${4:+$(realpath "$4")}
here=$(dirname "$road")
work=$(mktemp -d)
portal=""
finish() {
    local status=$?
    # A road that failed shows the portal's last lines beside the step and the screen's texts.
    if [ "$status" -ne 0 ] && [ -s "$work/portal.log" ]; then
        echo "== the portal's last lines" >&2
        tail -n 20 "$work/portal.log" >&2
    fi
    # The portal is gone before its folder goes: one still writing its book as the folder is
    # emptied left a file behind, and the cleaning failed the road.
    if [ -n "$portal" ]; then
        kill "$portal" 2>/dev/null || true
        wait "$portal" 2>/dev/null || true
    fi
    rm -rf "$work" "$HOME" "$XDG_RUNTIME_DIR"
}
trap finish EXIT

# The portal takes free ports and names them in its configuration, so roads play side by side;
# it keeps them in its data folder, so a restart takes them again.
portal_args=$(sed -n 's/^portal //p' "$road")
launch_portal() {
    # A light password hash, so that a login answers within its time-out however busy the machine
    # (the portal's default count is for players' accounts, not for tests).
    # shellcheck disable=SC2086
    "$practice" --hash-iterations 10000 $portal_args --data-dir "$work/portal" >"$work/portal.log" 2>&1 &
    portal=$!
}
# Waits until the launched portal has named its settings file and its command port.
await_portal() {
    # Ten seconds at the most, times the drive's patience: a busy machine starts it late, not never.
    # Looked at every 20 ms, so a portal that is up is seen at once.
    local looks
    looks=$(awk -v p="${HALVEX_DRIVE_PATIENCE:-1}" 'BEGIN { p += 0; if (p < 1) p = 1; printf "%d", 500 * p }')
    for _ in $(seq "$looks"); do
        grep -q '^settings ' "$work/portal.log" && break
        kill -0 "$portal" 2>/dev/null || { cat "$work/portal.log" >&2; exit 1; }
        sleep 0.02
    done
    settings=$(sed -n 's/^settings //p' "$work/portal.log")
    [ -n "$settings" ] || { echo "the practice portal wrote no settings file" >&2; exit 1; }
    control_port=$(sed -n 's/^control on 127\.0\.0\.1://p' "$work/portal.log")
}
# Stops the portal as a signal does, keeps its log, and starts it again on its folder; the step's
# answer in $restarted. It runs in the road's own shell, which started the portal and waits for it.
restart_portal() {
    kill -TERM "$portal"
    local stopped=0
    wait "$portal" || stopped=$?
    portal=""
    cat "$work/portal.log" >>"$work/portal.before.log"
    restarted="fail: the portal ended with $stopped on its stop"
    [ "$stopped" -eq 0 ] || return 0
    start_portal
    restarted=ok
}
start_portal() {
    launch_portal
    await_portal
}
# The portal starts while the keyring does.
launch_portal
echo -n halvex | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
# The keyring names itself on the bus a moment after it forks: an app that asked before then
# would have the bus start a second one, which waits out the bus's activation time-out.
# The bus tells the moment it does (five seconds at the most).
gdbus wait --session --timeout 5 org.freedesktop.secrets >/dev/null 2>&1 || true
await_portal

# One command to the portal's command port; its one-line answer.
tell_portal() {
    [ -n "$control_port" ] || { echo "fail: the road's portal has no command port"; return; }
    local answer=""
    exec 3<>"/dev/tcp/127.0.0.1/$control_port"
    printf '%s\n' "$1" >&3
    IFS= read -r answer <&3 || answer="fail: the command port did not answer"
    exec 3>&-
    echo "$answer"
}

# The app reads its steps from a pipe, so that portal commands fall between them.
play_along() {
    local client=$1 script=$2 failed=0 line answer
    coproc app { cd "${shots:-$work}" && exec "$drive" --settings "$settings" --data-dir "$work/$client"; }
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in ''|'#'*) continue ;; esac
        case $line in
            'portal '*)
                answer=$(tell_portal "${line#portal }" 2>&1 | tail -n 1)
                [ -n "$answer" ] || answer="fail: the command port is unreachable"
                ;;
            restart-portal)
                restart_portal
                answer=$restarted
                ;;
            'mark '*)
                mkdir -p "$work/marks" && : >"$work/marks/${line#mark }" && answer=ok
                ;;
            'after '*)
                answer="fail: nothing said ${line#after } within 120 s"
                for _ in $(seq 1200); do
                    [ -e "$work/marks/${line#after }" ] && { answer=ok; break; }
                    sleep 0.1
                done
                ;;
            *)
                printf '%s\n' "$line" >&"${app[1]}"
                IFS= read -r answer <&"${app[0]}" || answer="fail: the app ended"
                ;;
        esac
        echo "$answer"
        case $answer in
            ok*) ;;
            *)
                echo "$script: $line: $answer" >&2
                # A portal command that failed: what the screen showed then.
                if [[ $line == 'portal '* ]] && printf 'texts\n' >&"${app[1]}" && IFS= read -r answer <&"${app[0]}"; then
                    echo "the screen shows: ${answer#ok }" >&2
                fi
                failed=1
                break
                ;;
        esac
    done <"$here/$script"
    eval "exec ${app[1]}>&-"
    wait "$app_PID" || failed=1
    return "$failed"
}

play() {
    local client=$1 script=$2
    echo "== $script"
    if grep -qE '^(portal |restart-portal$|mark |after )' "$here/$script"; then
        play_along "$client" "$script"
        return
    fi
    (cd "${shots:-$work}" && "$drive" --settings "$settings" --data-dir "$work/$client" "$here/$script" </dev/null)
}
store() {
    local file="$work/$1/settings.json"
    mkdir -p "$work/$1"
    [ -s "$file" ] || echo '{}' >"$file"
    # The store tags each value with its kind: "i:" for an integer.
    jq -c --arg key "$2" --arg value "i:$(($3))" '.[$key] = $value' "$file" >"$file.new" && mv "$file.new" "$file"
}
beside=() failed=0
while read -r client script; do
    # shellcheck disable=SC2086
    [ "$client" = setting ] && { store $script; continue; }
    case $client in ''|'#'*|portal) continue ;; esac
    if [ "$client" = restart-portal ]; then
        restart_portal
        echo "== restart-portal: $restarted"
        case $restarted in ok*) continue ;; *) exit 1 ;; esac
    fi
    if [ "$client" = wait ]; then
        for pid in "${beside[@]}"; do wait "$pid" || failed=1; done
        beside=()
        continue
    fi
    case $script in
        *' &') play "$client" "${script% &}" & beside+=("$!") ;;
        *) play "$client" "$script" ;;
    esac
done <"$road"
for pid in "${beside[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
