#!/usr/bin/env bash
# Writes the pictures of the screens for a person to look at: runs the tests named Pictures_* of every
# test program (offscreen), which the suite leaves out; the pictures land in build/screenshots/.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
rc=0
for program in "$build"/test_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    "$program" --gtest_list_tests --gtest_filter='*.Pictures_*' | grep -q '^  ' || continue
    echo "== $(basename "$program")"
    "$program" --gtest_filter='*.Pictures_*' --gtest_brief=1 || rc=1
done
echo "pictures in $build/screenshots"
exit "$rc"
