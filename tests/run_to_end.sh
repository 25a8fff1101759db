#!/usr/bin/env bash
# Usage: run_to_end.sh COMMAND_THAT_RUNS_A_TEST_PROGRAM...
# Passes when the program exits with 0 and has printed its closing summary. The status alone proves
# nothing: Wine gives 0 for a stack overflow, too.
set -euo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT

"$@" | tee "$output"
grep -qF '[  PASSED  ]' "$output" || { echo "The test program didn't run to its end" && exit 1; }
