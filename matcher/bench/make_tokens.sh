#!/usr/bin/env bash
# Writes the running text of the matcher benchmark: the words of the Polish
# text that Debian ships, in the order they stand there, one a line.
#
#   make_tokens.sh OUTPUT     (the build runs it: target matcher_bench_data)
#
# The text comes from the Polish manual pages (manpages-pl, manpages-pl-dev and
# the pages of other packages under /usr/share/man/pl), the translated
# messages of the Polish message catalogs under /usr/share/locale/pl, and the
# Polish fortunes (fortunes-pl), each in the sorted order of its files. A word
# is a run of Latin and Polish letters; everything else separates words. The
# manual pages lose their formatting requests and escapes first, the catalogs
# their message identifiers and format directives.
#
# OUTPUT gets one word per line, "cp1250 word<TAB>ISO-8859-2 word": Compare
# reads the cp1250 column, Hunspell the ISO-8859-2 one, which is its
# dictionary's own encoding.
set -euo pipefail

out=${1:?usage: make_tokens.sh OUTPUT}
manuals=/usr/share/man/pl
catalogs=/usr/share/locale/pl/LC_MESSAGES
fortunes=/usr/share/games/fortunes/pl

for tool in msgunfmt iconv zcat; do
  command -v "$tool" >/dev/null || { echo "make_tokens: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
for dir in "$manuals" "$catalogs" "$fortunes"; do
  [ -d "$dir" ] || { echo "make_tokens: $dir is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

export LC_ALL=C
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Text of the manual pages (groff): requests are dropped, except the font and
# heading macros, whose arguments are text; escapes become nothing where they
# change the font or size inside a word, and a blank elsewhere.
manual_text() {
  find "$manuals" -type f -name '*.gz' | sort | xargs zcat -f | sed -E \
    -e '/^[.'"'"'](B|I|BR|BI|IB|IR|RB|RI|SB|SM|SH|SS)([[:space:]]|$)/{s/^[^[:space:]]*//;b text' -e '}' \
    -e '/^[.'"'"']/d' \
    -e ':text' \
    -e 's/\\f(\[[^]]*\]|\(..|.)//g' \
    -e 's/\\s[-+]?[0-9]+//g' \
    -e 's/\\[&%c]//g' \
    -e 's/\\-/-/g' \
    -e 's/\\(\(..|\[[^]]*\]|\*(\(..|\[[^]]*\]|.)|.)/ /g'
}

# Translated messages of the catalogs: the msgstr strings, without their
# quotes, escaped line breaks and printf directives.
catalog_text() {
  find "$catalogs" -type f -name '*.mo' | sort | while read -r catalog; do
    msgunfmt --no-wrap "$catalog" 2>/dev/null || true
  done | awk '/^msgstr/ { on = 1 } /^msgid/ { on = 0 } on' | sed -E \
    -e 's/^msgstr(\[[0-9]+\])? //' -e 's/^"//' -e 's/"$//' -e 's/\\[nt]/ /g' -e 's/%[-+ #0-9.$]*[a-zA-Z]/ /g'
}

fortune_text() {
  find "$fortunes" -type f ! -name '*.*' | sort | xargs cat
}

# Words of Latin and Polish letters, one a line, in cp1250 (octal below: the
# cp1250 bytes of the eighteen Polish letters).
letters='A-Za-z\245\271\306\346\312\352\243\263\321\361\323\363\214\234\217\237\257\277'
{ manual_text; catalog_text; fortune_text; } |
  iconv -f UTF-8 -t CP1250//TRANSLIT |
  tr -cs "$letters" '\n' | sed '/^$/d' > "$tmp/words.cp1250"
iconv -f CP1250 -t ISO-8859-2 "$tmp/words.cp1250" > "$tmp/words.iso"

mkdir -p "$(dirname "$out")"
paste "$tmp/words.cp1250" "$tmp/words.iso" > "$tmp/tokens.tsv"
mv "$tmp/tokens.tsv" "$out"

count=$(wc -l < "$out")
echo "make_tokens: $count words of running text in $out"
if [ "$count" -lt 1000000 ]; then
  echo "make_tokens: fewer than a million words; is every package of scripts/install-deps.sh installed?" >&2
fi
