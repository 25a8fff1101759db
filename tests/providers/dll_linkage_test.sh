#!/usr/bin/env bash
# Usage: dll_linkage_test.sh OBJDUMP DLL
# The DLL exports six functions, and needs no DLL that Windows doesn't bring.
set -euo pipefail
headers=$("$1" -p "$2")

exports=$(grep -c 'Export RVA$' <<<"$headers")
((exports == 6)) || { echo "$exports exports in place of 6" && exit 1; }

windows='kernel32|msvcrt|version|advapi32|ole32|oleaut32|msi|bcrypt|cfgmgr32|api-ms-win-core-.*'
imports=$(sed -n 's/.*DLL Name: //p' <<<"$headers")
if grep -viE "^($windows)\.dll$" <<<"$imports"; then
    echo "is not one of Windows' own" && exit 1
fi
