#!/usr/bin/env bash
# Usage: check_install_tree.sh CMAKE BUILD_DIR
# Installs BUILD_DIR into a scratch prefix and checks the tree a desktop menu reads.
set -euo pipefail

cmake="$1"
build_dir="$2"
app_id=org.verantes.Mirrors
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
require_tool() {
    # The tools come from scripts/lib/setup.sh; without them the check would prove nothing.
    command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (Debian package $2)" >&2; exit 1; }
}
require_tool desktop-file-validate desktop-file-utils
require_tool appstreamcli appstream

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/verantes-mirrors" ] || fail "bin/verantes-mirrors is missing or not executable"

desktop="$prefix/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
    # The menu runs Exec through PATH, so it must name the installed program, and Icon must
    # name the installed icon.
    grep -qx 'Exec=verantes-mirrors' "$desktop" || fail "Exec does not start verantes-mirrors"
    grep -qx "Icon=$app_id" "$desktop" || fail "Icon is not $app_id"
else
    fail "share/applications/$app_id.desktop is missing"
fi

icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/$app_id.svg" ] || fail "the scalable icon is missing"
for size in 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$app_id.png"
    if [ -f "$png" ]; then
        # A PNG's width and height are big-endian words at bytes 16 and 20 of its header.
        read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
            awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
        if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
            fail "$png is ${width}x${height}, not ${size}x${size}"
        fi
    else
        fail "the ${size}x${size} icon is missing"
    fi
done

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $app_id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
else
    fail "share/metainfo/$app_id.metainfo.xml is missing"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install tree in order"
