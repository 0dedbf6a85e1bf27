#!/usr/bin/env bash
# The account road played on the real app against the practice portal, in real time:
#   account-road.sh PRACTICE DRIVE [SHOTS_DIR]
# Each drive is one start of the app; a restart is the next drive on the same data folder.
set -euo pipefail
if [ -z "${ACCOUNT_ROAD_INSIDE:-}" ]; then
    # A session bus and a keyring of their own, so a stored password outlives a restart.
    export ACCOUNT_ROAD_INSIDE=1 HOME=$(mktemp -d)
    exec dbus-run-session -- "$0" "$@"
fi
echo -n halvex | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
practice=$(realpath "$1") drive=$(realpath "$2") shots=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
portal=""
finish() {
    [ -z "$portal" ] || kill "$portal" 2>/dev/null || true
    rm -rf "$work" "$HOME"
}
trap finish EXIT

# The client connects to the game server's standard port.
"$practice" --game-port 8686 --data-dir "$work/portal" >"$work/portal.log" 2>&1 &
portal=$!
for _ in $(seq 100); do
    grep -q '^settings ' "$work/portal.log" && break
    kill -0 "$portal" 2>/dev/null || { cat "$work/portal.log" >&2; exit 1; }
    sleep 0.1
done
settings=$(sed -n 's/^settings //p' "$work/portal.log")
[ -n "$settings" ] || { echo "the practice portal wrote no settings file" >&2; exit 1; }

play() {
    local client=$1 script=$2
    echo "== $script"
    (cd "${shots:-$work}" && "$drive" --settings "$settings" --data-dir "$work/$client" "$here/$script")
}
play device new-device.drive
play device restart.drive
play device logout.drive
play device after-logout.drive
play stranger bad-password.drive
