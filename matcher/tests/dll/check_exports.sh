#!/usr/bin/env bash
# Checks the calling interface that callers of the 32-bit library rely on:
# exactly SetPattern (ordinal 1) and Compare (ordinal 2), undecorated; imports
# from KERNEL32.dll and msvcrt.dll only; each export removes its own arguments
# (SetPattern two 32-bit slots, Compare one).
# Usage: check_exports.sh OBJDUMP LIBRARY
set -uo pipefail

objdump=$1
library=$2
problems=0

fail() { echo "FAIL: $*"; problems=$((problems + 1)); }
pass() { echo "ok: $*"; }

headers=$("$objdump" -p "$library") || { echo "FAIL: $objdump -p $library"; exit 1; }
disassembly=$("$objdump" -d "$library") || { echo "FAIL: $objdump -d $library"; exit 1; }

# The export table's own name for the library is the file's name.
file_name=$(basename "$library")
table_name=$(awk '/^Name[ \t]/ { print $3; exit }' <<<"$headers")
if [ "$table_name" = "$file_name" ]; then pass "export table names the library $table_name"
else fail "export table names the library '$table_name', the file is $file_name"; fi

# ordinal -> RVA, from the export address table.
declare -A rva_of
while read -r ordinal rva; do rva_of[$ordinal]=$rva; done < <(awk '
  /^Export Address Table -- Ordinal Base/ { on = 1; next }
  on && /^$/ { exit }
  on { if (match($0, /\+base\[ *[0-9]+\]/)) {
         n = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", n)
         split(substr($0, RSTART + RLENGTH), rest, " "); print n, rest[1] } }' <<<"$headers")

# name -> ordinal, from the name pointer table. Older objdumps print the
# ordinal as an index counted from the ordinal base, newer ones print "+base[n]".
base=$(awk '/^Ordinal Base/ { print $3; exit }' <<<"$headers")
names=$(awk -v base="${base:-0}" '
  /^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
  on && /^$/ { exit }
  on { if (match($0, /\+base\[ *[0-9]+\]/)) { n = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", n) }
       else { n = $0; sub(/^[ \t]*\[ */, "", n); sub(/\].*/, "", n); n += base }
       print n, $NF }' <<<"$headers" | sort -n)

expected=$'1 SetPattern\n2 Compare'
if [ "$names" = "$expected" ]; then pass "exports by name and ordinal: $(tr '\n' ' ' <<<"$names")"
else fail "exports by name and ordinal are '$(tr '\n' ' ' <<<"$names")', expected '$(tr '\n' ' ' <<<"$expected")'"; fi
if grep -q '@' <<<"$names"; then fail "decorated export names: $(grep '@' <<<"$names" | tr '\n' ' ')"; fi
if [ "${#rva_of[@]}" -ne 2 ]; then fail "the export address table has ${#rva_of[@]} entries, expected 2"; fi

imports=$(awk '/DLL Name:/ { print toupper($3) }' <<<"$headers" | sort -u | tr '\n' ' ')
if [ "$imports" = "KERNEL32.DLL MSVCRT.DLL " ]; then pass "imports only from $imports"
else fail "imports from '$imports', expected only KERNEL32.dll and msvcrt.dll"; fi

# Every return of each exported function pops its arguments.
image_base=$(awk '/^ImageBase/ { print $2; exit }' <<<"$headers")
check_returns() {
  local name=$1 ret=$2 ordinal rva address body returns
  ordinal=$(awk -v name="$name" '$2 == name { print $1; exit }' <<<"$names")
  rva=${rva_of[${ordinal:-none}]:-}
  if [ -z "$rva" ]; then fail "$name: not exported"; return; fi
  address=$(printf '%08x' $((0x$image_base + 0x$rva)))
  body=$(awk -v at="$address" '
    $1 == at && $2 ~ /^<.*>:$/ { on = 1; next }
    on && /^$/ { exit }
    on' <<<"$disassembly")
  if [ -z "$body" ]; then fail "$name: no function in the disassembly at $address"; return; fi
  returns=$(grep -oE '\sret[lw]?( +\$0x[0-9a-f]+)?\s*$' <<<"$body" | tr -s ' \t' ' ' | sed 's/^ //; s/ $//' | sort -u | paste -sd ',' | sed 's/,/, /g')
  if [ "$returns" = "ret \$$ret" ]; then pass "$name returns with ret \$$ret"
  else fail "$name returns with '${returns:-no ret}', expected only 'ret \$$ret'"; fi
}
check_returns SetPattern 0x8
check_returns Compare 0x4

if [ "$problems" -eq 0 ]; then echo "export check passed"; exit 0; fi
echo "export check failed: $problems problem(s)"
exit 1
