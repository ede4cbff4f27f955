#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X session: a branded copy in a temporary program folder with a
# few articles is started under a virtual X server, a window manager and a system tray,
# found by its branded title, minimised to the tray and brought back by a double-click on
# its tray icon, searched, an article deleted and brought back with Undo and opened in the
# editor, with a screen reader's walk over AT-SPI finding the search count, the message and
# its Undo, the editor's keyword and readability figures and its note that no spelling
# dictionary is installed; given one tick from the keyboard, and closed the way a user closes
# it (Alt+F4, then Yes to the quit question). A second start for the same folder brings the
# window back from the tray and leaves. It must exit with 0, leave i.ini holding the block,
# write exactly the tick, and leave every other byte of the articles alone. Then an article
# typed into a new editor outlives a SIGKILL: the next start offers its draft, and Restore
# and OK save it.
# Usage: tests/smoke.sh PROGRAM BRAND_TOOL
set -euo pipefail
[[ -z ${SMOKE_TRACE:-} ]] || set -x

if [[ ${1:-} == --in-session ]]; then
    # Inside the virtual X server: $2 is the program folder.
    folder=$2
    helpers=()
    trap 'kill "${helpers[@]}" 2>/dev/null || true' EXIT

    # Runs the command until it succeeds, for at most the given seconds.
    wait_for() { # seconds, what is awaited, command...
        local deadline=$((SECONDS + $1)) what=$2
        shift 2
        until "$@" >/dev/null 2>&1; do
            if ((SECONDS >= deadline)); then
                echo "waited in vain for $what" >&2
                return 1
            fi
            sleep 0.1
        done
    }
    map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
    # Whether the window manager lists the window: a minimised window stays listed (it keeps
    # its taskbar entry), a hidden one does not.
    managed() {
        local id
        printf -v id '0x%x' "$1"
        xprop -root -notype _NET_CLIENT_LIST | tr ',' ' ' | grep -qw -- "$id"
    }
    in_tray() { [[ $(map_state "$1") == IsUnMapped ]] && ! managed "$1"; }
    shown() { [[ $(map_state "$1") == IsViewable ]] && managed "$1"; }
    tray_panels() { xdotool search "$@" --classname '^panel$'; } # trayer's own window
    tray_panel_up() { [[ -n $(tray_panels --onlyvisible) ]]; }
    # The program's icon, a window of its class embedded in trayer's panel.
    find_tray_icon() {
        local panel found
        for panel in $(tray_panels); do
            found=$(xwininfo -tree -id "$panel" | awk '/\("penwisp" "penwisp"\)/ { print $1; exit }')
            [[ -n $found ]] && icon=$((found)) && return 0
        done
        return 1
    }

    openbox --sm-disable >"$folder/../openbox.log" 2>&1 &
    helpers+=($!)
    # The window manager is up once it has announced its desktops.
    wait_for 10 "the window manager" xdotool get_num_desktops
    # A system tray, up before the program starts: Qt asks once whether there is one.
    trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
        >"$folder/../trayer.log" 2>&1 &
    helpers+=($!)
    wait_for 10 "the tray" tray_panel_up

    # No spelling dictionary where this first start looks, so the editor says so.
    XDG_DATA_DIRS=$folder/../no-dictionaries "$folder/penwisp" >"$folder/../program.log" 2>&1 &
    program=$!
    helpers+=("$program")
    window=$(timeout 60 xdotool search --sync --name '^Penwisp Smoke Test$' | head -n 1) || {
        echo "no window titled 'Penwisp Smoke Test'" >&2
        exit 1
    }
    xdotool windowactivate --sync "$window"

    # Minimised, the window leaves the screen and the taskbar for the tray; a double-click
    # on the tray icon brings it back.
    xdotool windowminimize --sync "$window"
    wait_for 10 "the minimised window to go to the tray" in_tray "$window" || {
        echo "minimised, the window is '$(map_state "$window")' and still listed" >&2
        exit 1
    }
    wait_for 10 "the tray icon" find_tray_icon
    xdotool mousemove --window "$icon" 5 5 click --repeat 2 --delay 80 1
    wait_for 10 "the window to come back from the tray" shown "$window"
    xdotool windowactivate --sync "$window"

    # One program per folder: a second start brings the first out of the tray and leaves.
    xdotool windowminimize --sync "$window"
    wait_for 10 "the window to go to the tray again" in_tray "$window"
    timeout 20 "$folder/penwisp" >"$folder/../second.log" 2>&1 || {
        echo "the second start did not leave at once with 0" >&2
        exit 1
    }
    wait_for 10 "the second start to bring the window back" shown "$window"
    [[ $(xdotool search --name '^Penwisp Smoke Test$' | wc -l) -eq 1 ]] || {
        echo "a second window was opened" >&2
        exit 1
    }
    xdotool windowactivate --sync "$window"

    # What a screen reader finds, while the commands run from the keyboard.
    if [[ -n $SMOKE_SCREEN_READER ]]; then
        heard() { timeout 60 "$SMOKE_SCREEN_READER" "$program" "$@"; }
        xdotool key ctrl+f
        xdotool type --delay 20 'stored'
        xdotool key Return # searches at once and goes on to the list's first row
        heard --heard '1 of 3'
        xdotool key Delete
        heard --heard $'Moved \xe2\x80\x9cNo tick stored\xe2\x80\x9d to the trash.' --button Undo
        xdotool key ctrl+z
        wait_for 10 "Undo to bring the article back" \
            test -f "$folder/Articles/20240101000000002.tsk"
        xdotool key ctrl+e
        editor=$(timeout 20 xdotool search --sync --name '^Article Properties$' | head -n 1) || {
            echo "no editor for the article brought back" >&2
            exit 1
        }
        xdotool windowactivate --sync "$editor"
        heard --named 'Keyword density' 'garden 20.0 %' --named Readability 'LIX 5 · all good' \
            --named Spelling 'No spelling dictionary found: install hunspell-en-us'
        # The checklist's rows are read whole; Ctrl+K opens it and closes it again.
        xdotool key ctrl+k
        heard --heard 'Text length: Problem. 10 words. Write at least 300 words.'
        xdotool key ctrl+k
        xdotool windowactivate --sync "$editor"
        xdotool key Escape # nothing changed: the editor closes without a question
        wait_for 10 "the editor to close" eval '! xdotool search --name "^Article Properties$"'
        xdotool windowactivate --sync "$window"
        xdotool key ctrl+f Escape # the search closes, every article shown again
    fi

    # The list has the focus: tick the last article. The keys reach the program before the
    # window manager's close request, so the tick is in before the quit question.
    xdotool key End space
    xdotool key alt+F4
    confirm=$(timeout 20 xdotool search --sync --name '^Confirm$' | head -n 1) || {
        echo "no quit question" >&2
        exit 1
    }
    xdotool windowactivate --sync "$confirm"
    xdotool key Return # Yes is the default button
    if ! wait_for 30 "the program to end after Yes" eval '! kill -0 "$program"'; then
        kill "$program"
    fi
    status=0
    wait "$program" || status=$?
    ((status == 0)) || exit "$status"

    # Text typed into a new article outlives a SIGKILL as a draft.
    "$folder/penwisp" >>"$folder/../program.log" 2>&1 &
    program=$!
    helpers+=("$program")
    window=$(timeout 60 xdotool search --sync --name '^Penwisp Smoke Test$' | head -n 1)
    xdotool windowactivate --sync "$window"
    xdotool key alt+a Return # Articles > New Article
    editor=$(timeout 20 xdotool search --sync --name '^Article Properties$' | head -n 1) || {
        echo "no editor" >&2
        exit 1
    }
    xdotool windowactivate --sync "$editor"
    xdotool type --delay 20 'Kept through a kill'
    xdotool key Tab Tab Tab Tab Tab Tab # to the body
    xdotool type --delay 20 'Typed before the kill'
    drafts=$HOME/.local/state/penwisp/drafts
    wait_for 20 "the draft" eval '[[ -n $(ls -A "$drafts" 2>/dev/null) ]]'
    kill -KILL "$program"
    wait "$program" 2>/dev/null || true

    "$folder/penwisp" >>"$folder/../program.log" 2>&1 &
    program=$!
    helpers+=("$program")
    offer=$(timeout 60 xdotool search --sync --name '^Unsaved Draft$' | head -n 1) || {
        echo "no draft offered after the kill" >&2
        exit 1
    }
    xdotool windowactivate --sync "$offer"
    xdotool key Return # Restore is the default button
    editor=$(timeout 20 xdotool search --sync --name '^Article Properties$' | head -n 1)
    xdotool windowactivate --sync "$editor"
    xdotool key Return # OK
    wait_for 20 "the restored article to be saved" eval '! xdotool search --name "^Article Properties$"'
    window=$(xdotool search --name '^Penwisp Smoke Test$' | head -n 1)
    xdotool windowactivate --sync "$window"
    xdotool key alt+F4
    confirm=$(timeout 20 xdotool search --sync --name '^Confirm$' | head -n 1)
    xdotool windowactivate --sync "$confirm"
    xdotool key Return
    status=0
    wait "$program" || status=$?
    [[ -z $(ls -A "$drafts") ]] || {
        echo "the draft was not removed after OK" >&2
        exit 1
    }
    exit "$status"
fi

program=${1:?usage: smoke.sh PROGRAM BRAND_TOOL}
brand=${2:?usage: smoke.sh PROGRAM BRAND_TOOL}
# Without its tools the test is skipped (exit 77), unless PENWISP_REQUIRE_ALL_TOOLS=1 asks for
# every check, as tools/setup does.
for tool in xvfb-run xdotool openbox trayer xprop xwininfo; do
    command -v "$tool" >/dev/null || {
        echo "smoke.sh needs $tool: tools/setup test installs it" >&2
        [[ ${PENWISP_REQUIRE_ALL_TOOLS:-0} == 1 ]] && exit 1
        exit 77
    }
done

# A screen reader's walk needs pyatspi, Debian's own (python3-pyatspi), and a session bus;
# without them the rest of the test runs and says so.
screen_reader=
if command -v dbus-run-session >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    screen_reader=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/screen_reader.py
elif [[ ${PENWISP_REQUIRE_ALL_TOOLS:-0} == 1 ]]; then
    echo "smoke.sh needs dbus-run-session and python3-pyatspi: tools/setup test installs them" >&2
    exit 1
else
    echo "smoke.sh: no python3-pyatspi or dbus-run-session, so no screen reader's walk" >&2
fi

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
folder=$work/program
mkdir -p "$folder/Articles" "$work/runtime" "$work/no-dictionaries"
chmod 700 "$work/runtime"

article() { # key, task file text
    printf '%b' "$2" >"$folder/Articles/$1"
    printf 'Body of %s\r\nsecond line' "$1" >"$folder/Articles/$1.des"
    printf 'About the author of %s' "$1" >"$folder/Articles/$1.des2"
}
article 20240101000000001.tsk '[Task]\r\nTitle=Ticked\r\nCompleted=1\r\nNiche=A\r\nWordCount=4\r\n'
article 20240101000000002.tsk '[Task]\r\nTitle=No tick stored\r\nNiche=B\r\nKeyWords=garden\r\n'
article 20240101000000003.tsk '[Task]\r\nTitle=Caf\xc3\xa9 to tick\r\nCompleted=0\r\nWordCount=7\r\n'
# The article the editor opens: a keyword in two sentences, for its figures.
printf 'Garden tips for a small garden. Water the plants early.' \
    >"$folder/Articles/20240101000000002.tsk.des"

"$brand" "$program" "$folder/penwisp" "Title=Penwisp Smoke Test" "Link1Text=Visit us" \
    "Link1Link=https://example.com/" "Link3Text=Editor link"
cp -r "$folder/Articles" "$work/before"

session=(xvfb-run -a -s "-screen 0 1024x768x24")
# A session bus of its own that ends with the session; without one, a bus address that
# leads nowhere keeps Qt from starting a bus daemon that would outlive the test.
if command -v dbus-run-session >/dev/null; then
    session+=(dbus-run-session --)
else
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
fi
# Qt speaks AT-SPI, with no desktop's setting to turn it on, only when told to always.
accessibility=()
[[ -z $screen_reader ]] || accessibility=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
status=0
HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config \
    XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb SMOKE_SCREEN_READER=$screen_reader \
    env "${accessibility[@]}" timeout 120 "${session[@]}" bash "${BASH_SOURCE[0]}" --in-session "$folder" || status=$?

fail() {
    echo "smoke test FAILED: $1" >&2
    echo "--- program output:" >&2
    cat "$work/program.log" >&2 || true
    exit 1
}
[[ $status -eq 0 ]] || fail "the session ended with $status"

# i.ini holds the branding block as appended.
expected_ini=$(printf '[Options]\r\nTitle=Penwisp Smoke Test\r\nLink1Text=Visit us\r\nLink1Link=https://example.com/\r\nLink3Text=Editor link\r\n' | od -An -tx1)
[[ $(od -An -tx1 "$folder/i.ini") == "$expected_ini" ]] || fail "i.ini does not hold the block"

# The article restored from its draft is whole; it goes before the comparison below.
restored=$(grep -l 'Title=Kept through a kill' "$folder"/Articles/*.tsk) ||
    fail "the article restored from its draft is missing"
[[ $(cat "$restored.des") == 'Typed before the kill' ]] ||
    fail "the restored article's body is not what was typed"
rm -- "$restored" "$restored.des" "$restored.des2"

# The tick set from the keyboard is stored; articles nobody touched stay byte for byte.
printf '[Task]\r\nTitle=Caf\xc3\xa9 to tick\r\nCompleted=1\r\nWordCount=7\r\n' \
    >"$work/before/20240101000000003.tsk"
diff -r "$work/before" "$folder/Articles" >&2 || fail "the articles are not as expected"
# The editor's one setting, written when it closed.
[[ $(od -An -tx1 "$folder/Config.cfg") == $(printf '[WordWrap]\r\nTaskEddit=0\r\n' | od -An -tx1) ]] ||
    fail "Config.cfg holds more than the editor's word-wrap flag"
echo "smoke test passed: window found, minimised to the tray and back, a second start" \
    "brought it back and left, ${screen_reader:+a screen reader found the texts, }quit" \
    "answered Yes, exit code 0, articles intact, a draft restored after SIGKILL"
