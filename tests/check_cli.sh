#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# penwisp-check on the fixture folder tests/checklist: its text and JSON reports against the
# expected ones (lights worked out by hand), and what it says and answers for a file it cannot
# read and for a command line without files.
# Usage: check_cli.sh PROGRAM FIXTURES
set -uo pipefail
program=${1:?usage: check_cli.sh PROGRAM FIXTURES}
fixtures=${2:?usage: check_cli.sh PROGRAM FIXTURES}
export LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$fixtures" || exit 1
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Each fixture with the title and keywords it is checked with.
run() { # extra options...
    "$program" "$@" --title "Short" --keywords short short.txt &&
    "$program" "$@" --title "Garden tools for small yards" --keywords "garden tools" plain.txt &&
    "$program" "$@" --title "Coffee: why the morning cup matters so much to us all" \
        --keywords coffee stuffed.txt &&
    "$program" "$@" --title "Trail running shoes: how to choose a pair for the hills" \
        --keywords "trail running shoes, trail shoes" article.txt &&
    "$program" "$@" --language de --title "Ein Haus im Grünen" --keywords Haus deutsch.txt
}
run >"$work/report.txt" || fail "the text reports did not exit 0"
diff -u expected/report.txt "$work/report.txt" || fail "the text reports differ"
# In German the light words are longer than in English ("Nicht geprüft"): the check names
# still start in one column.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 run >"$work/bericht.txt" || fail "the German reports did not exit 0"
columns=$(python3 -c '
import re, sys
starts = set()
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("    "):
        starts.add(re.match(r"    .*?  +(?=\S)", line).end())
print(len(starts))' "$work/bericht.txt")
[[ $columns == 1 ]] || fail "the German report's check names start in $columns columns"
grep -q '^    Nicht geprüft  ' "$work/bericht.txt" || fail "the German report is not in German"
run --json >"$work/report.jsonl" || fail "the JSON reports did not exit 0"
diff -u expected/report.jsonl "$work/report.jsonl" || fail "the JSON reports differ"
python3 -c '
import json, sys
ids = ["subheading-distribution", "paragraph-length", "sentence-length", "consecutive-sentences",
       "passive-voice", "transition-words", "flesch-reading-ease", "text-presence",
       "keyphrase-length", "keyphrase-density", "keyphrase-in-introduction", "keyphrase-in-title",
       "title-length", "text-length", "keyphrase-in-subheadings", "similar-articles",
       "keyphrase-used-before"]
for line in open(sys.argv[1], encoding="utf-8"):
    o = json.loads(line)
    assert list(o) == ["file", "words", "checks"], list(o)
    assert [c["id"] for c in o["checks"]] == ids, o["file"]
    for c in o["checks"]:
        assert list(c) == ["id", "light", "figure", "advice"], c
        assert c["light"] in ("green", "orange", "red", "grey"), c
' "$work/report.jsonl" || fail "a JSON report is not one object per file with the fixed ids"

# A file it cannot read: the message on stderr, the other files still checked, exit 1.
"$program" plain.txt missing.txt . stuffed.txt >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "a missing file answered $status, not 1"
grep -q '^penwisp-check: Cannot open file "missing.txt"' "$work/err" ||
    fail "no message for the missing file: $(cat "$work/err")"
grep -q '^penwisp-check: Cannot open file "."' "$work/err" ||
    fail "no message for a folder given as a file: $(cat "$work/err")"
grep -q '^plain.txt: 35 words' "$work/out" && grep -q '^stuffed.txt: 111 words' "$work/out" ||
    fail "the readable files were not all reported"

# Against a program folder: an article repeating plain.txt makes its row red, naming it, and
# one with the same focus keyphrase is named; the body of an article is not compared with
# itself. The index goes to a cache of the test's own.
export XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/folder/Articles"
printf '[Task]\r\nTitle=Old tools\r\nKeyWords=garden tools\r\n' >"$work/folder/Articles/1.tsk"
cp plain.txt "$work/folder/Articles/1.tsk.des"
printf '[Task]\r\nTitle=Other\r\n' >"$work/folder/Articles/2.tsk"
printf 'Nothing alike here at all, not one sequence of five words.\r\n' >"$work/folder/Articles/2.tsk.des"
"$program" --library "$work/folder" --json --keywords "Garden Tools" plain.txt >"$work/library.jsonl" ||
    fail "the library check did not exit 0"
python3 -c '
import json, sys
checks = {c["id"]: c for c in json.loads(open(sys.argv[1], encoding="utf-8").read())["checks"]}
similar, used = checks["similar-articles"], checks["keyphrase-used-before"]
assert similar["light"] == "red" and "\u201cOld tools\u201d 100 %" in similar["figure"], similar
assert used["light"] == "orange" and "Old tools" in used["figure"], used
' "$work/library.jsonl" || fail "the library's rows are not as expected"
"$program" --library "$work/folder" --json --keywords "garden tools" \
    "$work/folder/Articles/1.tsk.des" >"$work/own.jsonl" || fail "the check of an article's body failed"
grep -q '"id":"similar-articles","light":"green"' "$work/own.jsonl" ||
    fail "an article's body was compared with itself: $(cat "$work/own.jsonl")"
"$program" --library "$work/nowhere" plain.txt >/dev/null 2>&1
[ $? = 2 ] || fail "a library without an Articles folder was taken"

# No file at all is a wrong command line.
"$program" --json >/dev/null 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "no file answered $status, not 2"
grep -q 'No file to check' "$work/err" || fail "no message without files"
exit $failed
