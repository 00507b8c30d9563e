#!/usr/bin/env bash
# Runs every benchmark program with 5 repetitions; each prints its ratios to baselines measured in the
# same run (the median of the repetitions on each side) and, where it states a goal, whether it is met.
# Programs that measure the running client (MainWindowBench) run once: they time scenes of their own
# and print absolute goals. The run ends with one table of every goal. Extra arguments go to every
# program. `scripts/bench.sh build --long` runs only the long memory scenes of MainWindowBench.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
goals=$(mktemp)
out=$(mktemp)
trap 'rm -f "$goals" "$out"' EXIT
run_once=" MainWindowBench "
long=false
if [ "${2:-}" = "--long" ]; then long=true; fi
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  name=$(basename "$b")
  if $long; then
    [ "$name" = MainWindowBench ] || continue
    echo "== $name --long"
    "$b" --long "${@:3}" | tee "$out"
  elif [[ "$run_once" == *" $name "* ]]; then
    echo "== $name"
    "$b" "${@:2}" | tee "$out"
  else
    echo "== $name"
    "$b" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true "${@:2}" | tee "$out"
  fi
  # A ratio:           "goal: <work> / <baseline> = <ratio> (<= <goal>): <met|not met>"
  # An absolute goal:  "goal (absolute): <what> = <figure> <unit> (<= <bound> <unit>): <met|not met>"
  # (the console reporter's colour codes stripped first: one may open the first line after the table)
  sed -E 's/\x1b\[[0-9;]*m//g' "$out" \
    | sed -nE -e "s/^goal \(absolute\): (.*) = (.*) \(<= ([^)]*)\): (.*)$/$name\t\1\t\2\t<= \3\t\4/p" \
              -e "s/^goal: (.*) = (.*) \(<= ([^)]*)\): (.*)$/$name\t\1\t\2\t<= \3\t\4/p" >>"$goals"
done
echo
echo "== goals (a ratio: the median of 5 repetitions of the work over the median of its baseline's;"
echo "   an absolute figure: the program's own measurement, with its unit and bound)"
{
  printf 'program\tmeasure\tfigure\tgoal\tverdict\n'
  cat "$goals"
} | column -t -s $'\t'
echo "$(grep -c $'\tmet$' "$goals" || true) of $(wc -l <"$goals") goals met"
