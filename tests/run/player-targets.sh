#!/usr/bin/env bash
# ./run builds the player's targets and nothing else: the app, the practice
# portal and the content. It runs here on a copy whose cmake, package check and
# app only say what they were asked.
set -euo pipefail
source=$(realpath "$(dirname "$0")/../..")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$source/run" "$copy/run"
mkdir -p "$copy/scripts" "$copy/bin" "$copy/build-release"
printf '#!/bin/sh\n' >"$copy/scripts/install-packages"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "$copy" >"$copy/bin/cmake"
printf '#!/bin/sh\necho "app $*" >>"%s/cmake.log"\n' "$copy" >"$copy/build-release/halvex"
chmod +x "$copy/scripts/install-packages" "$copy/bin/cmake" "$copy/build-release/halvex"
output=$(PATH="$copy/bin:$PATH" "$copy/run" --settings portal.json)

builds=$(grep -- '--build' "$copy/cmake.log" || true)
expected="--build --preset release --target halvex halvex-practice content"
if [ "$builds" != "$expected" ]; then
    echo "./run built: ${builds:-nothing}" >&2
    echo "expected one build of the player's targets: $expected" >&2
    exit 1
fi
# It says what it builds, then that the client opens, and opens it after the build.
grep -q 'building the app, the practice portal and the content' <<<"$output" || { echo "./run did not say what it builds" >&2; exit 1; }
grep -q 'opening the client' <<<"$output" || { echo "./run did not say the client opens" >&2; exit 1; }
[ "$(tail -n 1 "$copy/cmake.log")" = "app --settings portal.json" ] || { echo "./run did not open the client last" >&2; exit 1; }
echo "./run builds only: halvex halvex-practice content"
