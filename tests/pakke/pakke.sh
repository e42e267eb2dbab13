#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build and checks it as a user's system would take it:
# lintian without errors or warnings, the desktop entry and the AppStream file valid, exactly the
# files it should hold, stripped programs that answer --version from an unpacked root, a picture
# painted from there, and manual pages that render.
set -euo pipefail
bygg="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
feil() { echo "pakke: $*" >&2; exit 1; }

(cd "$bygg" && cpack -G DEB -B "$tmp/cpack" >/dev/null) || feil "cpack feilet"
deb="$(ls "$tmp"/cpack/kurvelo_*_*.deb)"
[ -f "$deb" ] || feil "ingen .deb"

# lintian refuses to look when run as root unless asked; its notice about it is no finding.
lintian --fail-on error,warning --allow-root "$deb" || feil "lintian fant feil eller advarsler"

dpkg-deb -x "$deb" "$tmp/rot"
forventet="$(cat <<'LISTE'
usr/bin/kurvelo
usr/bin/kurvelo-rapport
usr/lib/udev/rules.d/70-kurvelo-analysatorer.rules
usr/libexec/kurvelo/kurvelo-rapport-bilder
usr/share/applications/kurvelo.desktop
usr/share/doc/kurvelo/changelog.gz
usr/share/doc/kurvelo/copyright
usr/share/icons/hicolor/scalable/apps/kurvelo.svg
usr/share/man/en/man1/kurvelo-rapport.1.gz
usr/share/man/en/man1/kurvelo.1.gz
usr/share/man/man1/kurvelo-rapport.1.gz
usr/share/man/man1/kurvelo.1.gz
usr/share/metainfo/invalid.kurvelo.Kurvelo.metainfo.xml
usr/share/mime/packages/kurvelo.xml
LISTE
)"
faktisk="$(cd "$tmp/rot" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$faktisk" = "$forventet" ] || feil "filene i pakken: $(diff <(echo "$forventet") <(echo "$faktisk") || true)"

# The udev rule keeps ModemManager off each analyser's USB ids, in rules udev can read.
regel="$tmp/rot/usr/lib/udev/rules.d/70-kurvelo-analysatorer.rules"
for ider in 'ATTRS{idVendor}=="0483", ATTRS{idProduct}=="5740"' 'ATTRS{idVendor}=="04b4", ATTRS{idProduct}=="0008"' \
            'ATTRS{idVendor}=="0403", ATTRS{idProduct}=="6001", ATTRS{product}=="\*AA-\*"'; do
  grep -q "^SUBSYSTEMS==\"usb\", $ider, ENV{ID_MM_DEVICE_IGNORE}=\"1\"$" "$regel" || feil "udev-regelen mangler $ider"
done
grep -v '^#' "$regel" | grep -v '^$' | grep -qvE '^(SUBSYSTEMS|ACTION|LABEL)' && feil "udev-regelen har en linje udev ikke venter"
if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
  udevadm verify "$regel" >/dev/null || feil "udevadm verify avviser regelen"
fi

desktop-file-validate "$tmp/rot/usr/share/applications/kurvelo.desktop" || feil "skrivebordsoppføringen"
appstreamcli validate --no-net "$tmp/rot/usr/share/metainfo/invalid.kurvelo.Kurvelo.metainfo.xml" >/dev/null ||
  feil "AppStream-filen"

for program in kurvelo kurvelo-rapport; do
  fil="$tmp/rot/usr/bin/$program"
  readelf -S "$fil" | grep -q '\.symtab' && feil "$program er ikke strippet"
  versjon="$(QT_QPA_PLATFORM=offscreen "$fil" --version)"
  [[ "$versjon" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || feil "$program --version: $versjon"
  side="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$tmp/rot/usr/share/man/man1/$program.1.gz" 2>&1)"
  grep -q "^NAVN" <<<"$side" && grep -q -- "--help" <<<"$side" || feil "manualsiden til $program"
  side="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$tmp/rot/usr/share/man/en/man1/$program.1.gz" 2>&1)"
  grep -q "^NAME" <<<"$side" && grep -q -- "--sprak" <<<"$side" && ! grep -q "Bruk:" <<<"$side" ||
    feil "den engelske manualsiden til $program"
done
# The report program finds its painting program where the package put it, relative to itself.
readelf -S "$tmp/rot/usr/libexec/kurvelo/kurvelo-rapport-bilder" | grep -q '\.symtab' &&
  feil "kurvelo-rapport-bilder er ikke strippet"
printf '# MHz S RI R 50\n7.0 0.5 0\n7.1 0.1 0\n7.2 0.5 0\n' > "$tmp/a.s1p"
"$tmp/rot/usr/bin/kurvelo-rapport" --png "$tmp/a.png" "$tmp/a.s1p" > /dev/null ||
  feil "kurvelo-rapport --png fra pakken"
[ "$(head -c 4 "$tmp/a.png" | tail -c 3)" = PNG ] || feil "kurvelo-rapport --png laget ikke et PNG-bilde"
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || feil "vedlikeholderen"
echo "pakke: $(basename "$deb") er i orden"
