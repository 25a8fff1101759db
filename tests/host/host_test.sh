#!/usr/bin/env bash
# Usage: host_test.sh COMMAND_THAT_RUNS_THE_HOST...
set -uo pipefail
export LC_ALL=C.UTF-8
host=("$@")
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

# expect STATUS OUTPUT_PATTERN ERROR_PATTERN [ARGUMENT...]
expect() {
    local output status
    output=$("${host[@]}" "${@:4}" 2>"$errors")
    status=$?
    [[ $status == "$1" && $output == $2 && $(<"$errors") == $3 ]] && return
    printf 'hox-host %s\nexited with %s and printed\n%s\n%s\n\n' "${*:4}" "$status" "$output" \
        "$(<"$errors")"
    failed=1
}

expect 0 'Usage:*' '*' --help
expect 1 '{}' '*Grüße𝄞: Failed to create instance of Grüße𝄞 (code 100)' 'Grüße𝄞'
exit $failed
