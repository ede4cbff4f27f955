#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the metainfo as the desktop's own tools read them. Without the tools
# the check is skipped (exit 77), unless PENWISP_REQUIRE_ALL_TOOLS=1 asks for every check.
# Usage: desktop/validate.sh DESKTOP_ENTRY METAINFO
set -eu
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "no $tool here: tools/setup test installs it" >&2
        [ "${PENWISP_REQUIRE_ALL_TOOLS:-0}" = 1 ] && exit 1
        exit 77
    fi
done
desktop-file-validate "$1"
appstreamcli validate --no-net "$2"
