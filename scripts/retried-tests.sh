#!/usr/bin/env bash
# The tests of a ctest run (its Testing/Temporary/LastTest.log) that failed and then passed when
# run again (`ctest --repeat until-pass:N`), one name a line, in the order they passed.
set -euo pipefail
log=${1:-build/Testing/Temporary/LastTest.log}
[ -f "$log" ] || { echo "no ctest log at $log" >&2; exit 2; }
# Each run of a test is a block that starts "<i>/<n> Test: <name>" and ends "Test Passed." or
# "Test Failed."; blocks are written whole, so parallel runs do not interleave within one.
awk '
    /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, "Test: ") + 6); next }
    /^Test Failed\./ { if (name != "") failed[name] = 1; name = ""; next }
    /^Test Passed\./ { if (name != "" && (name in failed) && !(name in shown)) { print name; shown[name] = 1 } name = ""; next }
' "$log"
