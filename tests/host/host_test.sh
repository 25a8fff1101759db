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

classes='{*"Vestra.Dxa.App": *"Vestra.Dxa.OS": *"Vestra.Dxa.Service": *"Vestra.Dxa.Firmware": *'
expect 0 "$classes"'"Vestra.Dxa.SystemInfo": *"Vestra.Dxa.Driver": *}' '*'
expect 0 $'{\n  "Vestra.Dxa.OS": {\n    "result": {\n      "_data": {\n*"Type": "WINNT"*' '*' \
    Vestra.Dxa.OS

# The commands share one provider, and one that fails doesn't stop the next.
expect 1 $'{"result":{"_data":{*}}}\n{"result":{"_status":*"code":705*}}' \
    '*Vestra.Dxa.OS: Failed to validate*command: At  of "ü€"* (code 600)' \
    Vestra.Dxa.OS '{"command": "collect_data"}' '"ü€"' '{"command": "status"}'
exit $failed
