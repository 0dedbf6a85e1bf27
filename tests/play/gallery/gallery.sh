#!/usr/bin/env bash
# The gallery: pages that show the widgets no screen of the app hosts yet,
# each driven by the script of its name, on the app's own clock:
#   gallery.sh DRIVE [SHOTS_DIR]
set -euo pipefail
drive=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
shots=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    shots=$(realpath "$shots")
fi
failed=0
for script in "$here"/*.drive; do
    page=${script%.drive}.qml
    echo "== $(basename "$script")"
    (cd "${shots:-$work}" && "$drive" --qml "$page" "$script" </dev/null) || failed=1
done
exit $failed
