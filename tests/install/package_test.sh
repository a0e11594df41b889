#!/usr/bin/env bash
# The program as a distribution ships it: the desktop entry, the AppStream metadata and the manual pages
# pass their validators; the Debian package holds everything an installation needs and lintian finds no
# error in it; installed with apt-get (as root), the desktop entry's Exec line opens the window.
#
#   package_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tools=$build/tests/window
app_id=de.quorvelandrix.Quorvelandrix
for tool in desktop-file-validate appstreamcli mandoc cpack dpkg-deb lintian Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps tests"; exit 1; }
done

source "$source_dir/tests/window/session.sh"

# ---- The validators: no error, warning or hint ----
said=$(desktop-file-validate "$source_dir/data/$app_id.desktop" 2>&1)
expect "desktop-file-validate has nothing to say${said:+: $said}" test -z "$said"
said=$(appstreamcli validate --no-net "$source_dir/data/$app_id.metainfo.xml" 2>&1)
expect "appstreamcli validate --no-net passes: $(tail -n1 <<<"$said")" \
  appstreamcli validate --no-net "$source_dir/data/$app_id.metainfo.xml"
for page in quorvelandrix.1 quorvelandrix.de.1; do
  said=$(mandoc -T lint -W style "$source_dir/docs/man/$page" 2>&1)
  expect "mandoc finds nothing in the manual page $page${said:+: $said}" test -z "$said"
  if command -v man >/dev/null; then
    said=$(LC_ALL=C.UTF-8 man --warnings -l "$source_dir/docs/man/$page" 2>&1 >/dev/null)
    expect "man --warnings renders $page without warnings${said:+: $said}" test -z "$said"
  fi
done

# ---- The package ----
(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1
deb=$(ls "$work"/package/quorvelandrix_*.deb 2>/dev/null | head -n1)
if [ -z "$deb" ]; then
  fail "cpack -G DEB makes a package"
  sed 's/^/    /' "$work/cpack.log"
  finish
  exit 1
fi
pass "cpack -G DEB makes $(basename "$deb") ($(stat -c %s "$deb") bytes)"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/quorvelandrix ./usr/share/applications/$app_id.desktop \
  ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/man/man1/quorvelandrix.1.gz \
  ./usr/share/man/de/man1/quorvelandrix.1.gz ./usr/share/doc/quorvelandrix/copyright \
  ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quorvelandrix.png; do
  expect "the package holds $file" grep -qx -- "$file" <<<"$files"
done
depends=$(dpkg-deb -f "$deb" Depends)
expect "its dependencies are computed from the binary ($depends)" grep -q 'libglut' <<<"$depends"
expect "they include giflib for the moving pictures" grep -q 'libgif' <<<"$depends"
expect "it depends on the ephemeris library of the precise sky" grep -q 'liberfa' <<<"$depends"
lintian_status=0
lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
sed 's/^/    /' "$work/lintian" | grep -v 'running with root privileges' || true
# lintian answers 1 for an error in the package or in its own run, 2 when it could not run at all.
expect "lintian runs and reports no error (status $lintian_status)" \
  test "$lintian_status" = 0 -a "$(grep -c '^E:' "$work/lintian")" = 0

# ---- Installed with apt-get, started as the menu starts it ----
# Without root the installation cannot be tried: the test then reads as skipped (SKIP_RETURN_CODE), not
# as passed, once everything before has passed.
SKIPPED=77
if [ "$(id -u)" -ne 0 ]; then
  echo "skip the installation: it needs root"
  finish || exit 1
  exit $SKIPPED
fi
installed_before=$(dpkg-query -W -f='${Status}' quorvelandrix 2>/dev/null | grep -c 'install ok installed')
apt_status=0
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  apt_status=$?
[ "$apt_status" = 0 ] || sed 's/^/    /' "$work/apt.log"
# The program in /usr/bin is the package's, not one that was there before.
installed_from_package() {
  [ "$(dpkg-query -W -f='${Version}' quorvelandrix 2>/dev/null)" = "$(dpkg-deb -f "$deb" Version)" ] &&
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/quorvelandrix | cmp -s - /usr/bin/quorvelandrix
}
expect "apt-get install ./$(basename "$deb") installs the program (status $apt_status)" \
  test "$apt_status" = 0
expect "/usr/bin/quorvelandrix is the package's program" installed_from_package
if [ -x /usr/bin/quorvelandrix ]; then
  exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
  start_xvfb
  if start_app env PATH=/usr/bin:/bin $exec_line; then
    pass "the desktop entry's Exec line ($exec_line) opens the window"
    expect "the installed program shows its introduction page" \
      shot_shows 2 0 0 find 15 "$(hex 'Taste *Enter* dr\x81cken, um zu starten? ')"
    "$tools/wm_close" "$window"
    wait_for_exit
    expect "closing it ends the installed program with status 0 (was $status)" test "$status" = 0
  fi
fi
# Leave the machine as it was.
[ "$installed_before" = 0 ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quorvelandrix >/dev/null 2>&1

finish
