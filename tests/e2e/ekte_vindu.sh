#!/usr/bin/env bash
# The real program in a real X window: start it on two measurement files, click the "40 m" band
# button, look at the screen, end it with SIGTERM and read the settings it saved.
# Usage: ekte_vindu.sh PROGRAM FIL1 FIL2. Every wait is bounded.
set -euo pipefail

program="$1"; fil1="$2"; fil2="$3"
if [ -z "${KURVELO_UNDER_XVFB:-}" ]; then
  export KURVELO_UNDER_XVFB=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM # a real window this time

arbeid="$(mktemp -d)"
trap 'kill -9 "${pid:-0}" 2>/dev/null || true; rm -rf "$arbeid"' EXIT
cp "$program" "$arbeid/kurvelo" # settings are written beside the program file
export HOME="$arbeid" XDG_RUNTIME_DIR="$arbeid"

feil() { echo "FEIL: $*" >&2; exit 1; }

# Count of pixels with an exact colour in a region of a screenshot.
antall() { # bilde, region WxH+X+Y, farge
  convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format '%[fx:round(mean*w*h)]' info:
}

"$arbeid/kurvelo" "$fil1" "$fil2" &
pid=$!

vindu=""
for _ in $(seq 1 100); do
  vindu=$(xdotool search --name "^Kurvelo 0.2.0" 2>/dev/null | head -n 1 || true)
  [ -n "$vindu" ] && break
  sleep 0.2
done
[ -n "$vindu" ] || feil "vinduet kom aldri"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$vindu")" # X, Y, WIDTH, HEIGHT of the client area
echo "vindu $WIDTH x $HEIGHT ved $X,$Y"

import -window root "$arbeid/for.png"
# The first file (colour 0: 0, 90, 200) shows its curve in the diagram, between the band bar
# and the bottom panel.
diagram="${WIDTH}x$((HEIGHT - 74 - 300))+${X}+$((Y + 74))"
kurve=$(antall "$arbeid/for.png" "$diagram" "rgb(0,90,200)")
echo "kurvepiksler: $kurve"
[ "$kurve" -gt 200 ] || feil "ingen kurve i fargen til den første filen"

# "40 m" is the fourth band button: x = 8 + 82 + 2·62, y = 40 + 3, 58 × 28.
xdotool mousemove --sync $((X + 8 + 82 + 124 + 29)) $((Y + 43 + 14)) click 1
sleep 1
import -window root "$arbeid/etter.png"
tabell="${WIDTH}x200+${X}+$((Y + HEIGHT - 220))"
markert=$(antall "$arbeid/etter.png" "$tabell" "rgb(232,240,252)")
echo "markerte tabellpiksler: $markert"
[ "$markert" -gt 500 ] || feil "kolonnen for 40 m er ikke markert i tabellen"

kill -TERM "$pid"
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && feil "programmet avsluttet ikke på SIGTERM"
wait "$pid" || feil "programmet avsluttet med feil"

ini="$arbeid/kurvelo.ini"
[ -f "$ini" ] || feil "ingen innstillingsfil"
cat "$ini"
grep -q "^Fil1 = $fil1\$" "$ini" || feil "Fil1 mangler"
grep -q "^Fil2 = $fil2\$" "$ini" || feil "Fil2 mangler"
grep -q "^Baand = 2\$" "$ini" || feil "Baand er ikke 2"
grep -q "^Bredde = $WIDTH\$" "$ini" || feil "Bredde mangler"
grep -q "^Hoyde = $HEIGHT\$" "$ini" || feil "Hoyde mangler"
grep -q "^Venstre = " "$ini" || feil "Venstre mangler"
echo "ekte vindu: alt i orden"
