#!/usr/bin/env bash
# Runs every benchmark program with 5 repetitions; each prints its ratios to baselines measured in the
# same run (the median of the repetitions on each side) and, where it states a goal, whether it is met.
# The run ends with one table of every goal. Extra arguments go to every program.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
goals=$(mktemp)
out=$(mktemp)
trap 'rm -f "$goals" "$out"' EXIT
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true "${@:2}" | tee "$out"
  # "goal: <work> / <baseline> = <ratio> (<= <goal>): <met|not met>"
  # (the console reporter's colour codes stripped first: one may open the first line after the table)
  sed -E 's/\x1b\[[0-9;]*m//g' "$out" \
    | sed -nE "s/^goal: (.*) = (.*) \(<= ([^)]*)\): (.*)$/$name\t\1\t\2\t<= \3\t\4/p" >>"$goals"
done
echo
echo "== goals (ratio: the median of 5 repetitions of the work over the median of its baseline's)"
{
  printf 'program\tratio of\tratio\tgoal\tverdict\n'
  cat "$goals"
} | column -t -s $'\t'
echo "$(grep -c $'\tmet$' "$goals" || true) of $(wc -l <"$goals") goals met"
