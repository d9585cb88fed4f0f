#!/usr/bin/env bash
# Writes the word pairs of the matcher benchmark from the Polish Hunspell
# dictionary: a fixed, seeded sample of base words, each followed by its own
# forms and by forms of other words that share its first three letters.
#
#   make_pairs.sh OUTPUT [BASES] [SEED]     (the build runs it: target matcher_bench_data)
#
# OUTPUT gets one word per line, "KIND<TAB>cp1250 word<TAB>ISO-8859-2 word",
# where KIND is "base" (starts a group), "own" (a form of that base) or
# "other" (a form of another word). Compare reads the cp1250 column, Hunspell
# the ISO-8859-2 one, which is its dictionary's own encoding.
set -euo pipefail

out=${1:?usage: make_pairs.sh OUTPUT [BASES] [SEED]}
bases=${2:-200}
seed=${3:-20250}
dic=/usr/share/hunspell/pl_PL.dic
aff=/usr/share/hunspell/pl_PL.aff
own_cap=24      # forms of the base word itself, per base
others=2        # other words per base
other_cap=12    # forms of each other word

for tool in unmunch iconv; do
  command -v "$tool" >/dev/null || { echo "make_pairs: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -r "$dic" ] && [ -r "$aff" ] || { echo "make_pairs: $dic is missing (hunspell-pl)" >&2; exit 1; }

export LC_ALL=C
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Choose the entries. The generator is MINSTD (Park and Miller), exact in the
# doubles that awk counts with, so the sample is the same with every awk.
# Eligible entries carry affix flags (they have forms) and are lower-case
# Polish words of at least three letters; the bytes are ISO-8859-2.
mawk -v want="$bases" -v seed="$seed" -v others="$others" '
  function rnd(m) { state = (state * 48271) % 2147483647; return state % m }
  NR == 1 { next }
  {
    split($0, part, "/")
    w = part[1]
    if (part[2] == "" || length(w) < 3) next
    if (w !~ /^[a-z\261\346\352\263\361\363\266\274\277]+$/) next
    n++; entry[n] = $0; word[n] = w
    p = substr(w, 1, 3); group[p] = group[p] " " n
  }
  END {
    state = seed
    if (want > n) want = n
    for (picked = 0; picked < want; ) {
      b = rnd(n) + 1
      if (b in used) continue
      used[b] = 1; picked++
      print "base\t" entry[b]
      m = split(group[substr(word[b], 1, 3)], member, " ")
      # A random start, then the members in turn: up to "others" entries
      # that are other words than the base.
      start = rnd(m); taken = 0; delete seen
      for (k = 0; k < m && taken < others; k++) {
        o = member[(start + k) % m + 1]
        if (word[o] == word[b] || (word[o] in seen)) continue
        seen[word[o]] = 1; taken++
        print "other\t" entry[o]
      }
    }
  }' "$dic" > "$tmp/chosen"

# Expand each chosen entry on its own, so that every form is known to belong
# to it. unmunch prints the entry's word first, then the forms.
i=0
while IFS=$'\t' read -r kind entry; do
  i=$((i + 1))
  printf '1\n%s\n' "$entry" > "$tmp/one.dic"
  unmunch "$tmp/one.dic" "$aff" 2>/dev/null | mawk -v i="$i" -v kind="$kind" '{ print i "\t" kind "\t" $0 }'
done < "$tmp/chosen" > "$tmp/forms"

# Keep a spread of each entry's forms: its word first, then every k-th form.
mawk -v own_cap="$own_cap" -v other_cap="$other_cap" -F'\t' '
  function flush(   cap, step, j) {
    if (count == 0) return
    if (kind == "base") {
      print "base\t" form[1]
      cap = own_cap; kind = "own"
    } else cap = other_cap
    step = count > cap ? count / cap : 1
    for (j = 0; j < cap && int(j * step) < count; j++) print kind "\t" form[int(j * step) + 1]
  }
  $1 != id { flush(); id = $1; kind = $2; count = 0; delete have }
  !($3 in have) { have[$3] = 1; form[++count] = $3 }
  END { flush() }' "$tmp/forms" > "$tmp/pairs.iso"

cut -f2 "$tmp/pairs.iso" | iconv -f ISO-8859-2 -t CP1250 > "$tmp/words.cp1250"
mkdir -p "$(dirname "$out")"
paste <(cut -f1 "$tmp/pairs.iso") "$tmp/words.cp1250" <(cut -f2 "$tmp/pairs.iso") > "$tmp/pairs.tsv"
mv "$tmp/pairs.tsv" "$out"

echo "make_pairs: $(grep -c '^base' "$out") base words, $(grep -vc '^base' "$out") pairs in $out"
