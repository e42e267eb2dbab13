#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X window: start it on two measurement files, check that the first
# file's curve lies where its data puts it, click the "40 m" band button and find that band's
# column highlighted, click a table cell and go on from it with the keys, drag out of the diagram, save a new sweep over the first file and see the
# table follow, set its feedline in the real dialog, move and resize the window, end it with SIGTERM and read the settings it saved. Usage: ekte_vindu.sh PROGRAM FIL1 FIL2, where FIL1 is a sweep in magnitude-angle form
# whose curve stays inside the default scale. Every wait is for a condition, and bounded.
set -euo pipefail

program="$1"; fil1="$2"; fil2="$3"
if [ -z "${KURVELO_UNDER_XVFB:-}" ]; then
  export KURVELO_UNDER_XVFB=1
  exec timeout 150 xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM # a real window this time

arbeid="$(mktemp -d)"
trap 'kill -9 "${pid:-0}" 2>/dev/null || true; rm -rf "$arbeid"' EXIT
cp "$program" "$arbeid/kurvelo" # settings are written beside the program file
export HOME="$arbeid" XDG_RUNTIME_DIR="$arbeid"
cp "$fil1" "$arbeid/antenne.s1p" # the test saves a new sweep over it
fil1="$arbeid/antenne.s1p"

# A failure keeps the last screenshot in the working folder for a look.
feil() {
  echo "FEIL: $*" >&2
  [ -f "$arbeid/skjerm.png" ] && cp "$arbeid/skjerm.png" ekte_vindu_feil.png
  exit 1
}

# Runs the command until it succeeds, at most about $1 seconds.
vent_paa() {
  local sekunder="$1"; shift
  for _ in $(seq 1 $((sekunder * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

skjerm() { import -window root "$arbeid/skjerm.png"; }

# Count of pixels with an exact colour in a region WxH+X+Y of the last screenshot.
antall() {
  convert "$arbeid/skjerm.png" -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# Bounding box "W H X Y" (X, Y on the screen) of the pixels of one colour in a region.
ramme_rundt() {
  convert "$arbeid/skjerm.png" -crop "$1" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
    -trim -format '%w %h %X %Y\n' info: | tr -d '+'
}

# First and last row (rader) or column (kolonner) of a region in which more than half the pixels
# have the colour: the long lines of a frame, not the odd pixel of smoothed text.
linjer() { # rader|kolonner, region, farge
  local storrelse="${2%%+*}" skala
  [ "$1" = rader ] && skala="1x${storrelse#*x}!" || skala="${storrelse%x*}x1!"
  convert "$arbeid/skjerm.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -colorspace gray -scale "$skala" -depth 16 txt:- |
    awk -F'[,: ]+' -v hvilken="$1" 'NR > 1 { i = (hvilken == "rader") ? $2 : $1
      split($0, d, "("); v = d[2] + 0; if (v > 32768) { if (forste == "") forste = i; siste = i } }
      END { print forste, siste }'
}

"$arbeid/kurvelo" "$fil1" "$fil2" &
pid=$!

vindu=""
finn_vindu() { vindu=$(xdotool search --name "^Kurvelo 0.2.0" 2>/dev/null | head -n 1); [ -n "$vindu" ]; }
vent_paa 20 finn_vindu || feil "vinduet kom aldri"
eval "$(xdotool getwindowgeometry --shell "$vindu")" # X, Y, WIDTH, HEIGHT of the client area
echo "vindu $WIDTH x $HEIGHT ved $X,$Y"

# The caption is the program's text and nothing more, as the window manager shows it.
tittel=$(xprop -id "$vindu" _NET_WM_NAME)
[ "$tittel" = '_NET_WM_NAME(UTF8_STRING) = "Kurvelo 0.2.0 – sammenligning av SWR-målinger"' ] ||
  feil "feil tittel: $tittel"

# The diagram lies between the band bar (74 pixels from the top) and the splitter above the
# bottom panel (220) and the status bar.
diagram="${WIDTH}x$((HEIGHT - 74 - 250))+${X}+$((Y + 74))"
kurve_synlig() { skjerm; [ "$(antall "$diagram" "rgb(0,90,200)")" -gt 200 ]; }
vent_paa 20 kurve_synlig || feil "ingen kurve i fargen til den første filen"

# The plot frame is drawn in grey (150, 150, 150).
read -r T B < <(linjer rader "$diagram" "rgb(150,150,150)")
read -r L R < <(linjer kolonner "$diagram" "rgb(150,150,150)")
[ -n "$B" ] && [ -n "$R" ] || feil "fant ikke plottets ramme"
L=$((L + X)); R=$((R + X)); T=$((T + Y + 74)); B=$((B + Y + 74))
echo "plott $L,$T – $R,$B"
[ $((R - L)) -gt 600 ] && [ $((B - T)) -gt 200 ] || feil "fant ikke plottets ramme"

# The first file's SWR at f, interpolated between its points (magnitude in the second column).
swr_ved() {
  awk -v f="$1" '
    /^[ \t]*[!#]/ || NF < 3 { next }
    { mhz = $1 / 1e6; s = (1 + $2) / (1 - $2)
      if (mhz >= f && har) { print fs + (s - fs) * (f - fm) / (mhz - fm); exit }
      fm = mhz; fs = s; har = 1 }' "$fil1"
}
# Where the painting puts (f, SWR) over 1–30 MHz with the scale top at 10.
for f in 3.62 7.1 14.2 21.33 28; do
  s=$(swr_ved "$f")
  read -r x y < <(awk -v f="$f" -v s="$s" -v L="$L" -v R="$R" -v T="$T" -v B="$B" \
    'BEGIN { printf "%d %d\n", L + (f - 1) / 29 * (R - L) + 0.5, B - (B - T) * log(s) / log(10) + 0.5 }')
  treff=$(antall "3x13+$((x - 1))+$((y - 6))" "rgb(0,90,200)")
  echo "f = $f MHz, SWR $s: ($x, $y), $treff piksler i filens farge"
  [ "$treff" -gt 0 ] || feil "kurven ligger ikke ved $f MHz der dataene sier"
done

# Without the mouse: Ctrl+O opens the open dialog (Escape closes it), Alt+3 selects "40 m" and
# Ctrl+0 goes back to the whole HF range.
tabell="${WIDTH}x200+${X}+$((Y + HEIGHT - 220))"
markert() { skjerm; [ "$(antall "$tabell" "rgb(232,240,252)")" -gt 500 ]; }
umarkert() { skjerm; [ "$(antall "$tabell" "rgb(232,240,252)")" = 0 ]; }
xdotool windowfocus --sync "$vindu"
xdotool key ctrl+o
dialog() { xdotool search --name "^Åpne S1P-filer$" 2>/dev/null | head -n 1; }
apen() { [ -n "$(dialog)" ]; }
vent_paa 10 apen || feil "Ctrl+O åpnet ingen dialog"
# Without a window manager the new dialog has the keyboard only once it is given it.
lukk() {
  local d; d=$(dialog); [ -z "$d" ] && return 0
  xdotool windowfocus --sync "$d" key Escape 2>/dev/null || true
  sleep 0.3
  ! apen
}
vent_paa 10 lukk || feil "dialogen lukket seg ikke"
xdotool windowfocus --sync "$vindu"
xdotool key alt+3
vent_paa 10 markert || feil "Alt+3 markerte ingen kolonne"
xdotool key ctrl+0
vent_paa 10 umarkert || feil "Ctrl+0 gikk ikke tilbake til hele HF"

# Ctrl+D steps through the views: twice to the Smith chart, which has no frame at the plot's left
# edge, and twice more (through the history) back to SWR, which has.
venstrekant="3x$((B - T))+$((L - 1))+$T"
ramme() { skjerm; [ "$(antall "$venstrekant" "rgb(150,150,150)")" -gt 100 ]; }
uten_ramme() { skjerm; [ "$(antall "$venstrekant" "rgb(150,150,150)")" = 0 ]; }
xdotool key ctrl+d ctrl+d
vent_paa 10 uten_ramme || feil "Ctrl+D to ganger viste ikke Smith-diagrammet"
xdotool key ctrl+d ctrl+d
vent_paa 10 ramme || feil "Ctrl+D tilbake til SWR viste ikke rammen"

# "40 m" is the fourth band button: x = 8 + 82 + 2·62, y = 40 + 3, 58 × 28.
xdotool mousemove --sync $((X + 8 + 82 + 124 + 29)) $((Y + 43 + 14)) click 1
vent_paa 10 markert || feil "ingen kolonne er markert i tabellen"
# The table starts after the file list (260) and its gap (6); column 0 has grown from 230 to its
# widest, 300, for B's long bold name, the band columns are 118, so "40 m" (the third band) starts
# 300 + 2 · 118 into the table.
k0=300
read -r mb _ mx my < <(ramme_rundt "$tabell" "rgb(232,240,252)")
mx=$((mx + X)); my=$((my + Y + HEIGHT - 220))
venstre=$((X + 266 + k0 + 2 * 118))
echo "markert kolonne: x = $mx, bredde $mb (40 m begynner ved $venstre)"
[ "$mx" -ge "$venstre" ] && [ "$mx" -le $((venstre + 4)) ] && [ "$mb" -ge 110 ] && [ "$mb" -le 118 ] ||
  feil "den markerte kolonnen er ikke kolonnen for 40 m"

# The keyboard goes on from the cell clicked: a click in 20 m's column, then Left and Enter,
# selects 30 m; Left and Enter once more, 40 m again.
markert_ved() { # the highlighted column starts at table column $1
  skjerm
  local b x
  read -r b _ x _ < <(ramme_rundt "$tabell" "rgb(232,240,252)")
  local v=$((X + 266 + k0 + ($1 - 1) * 118))
  [ -n "$x" ] && [ $((x + X)) -ge "$v" ] && [ $((x + X)) -le $((v + 4)) ]
}
xdotool mousemove --sync $((X + 266 + k0 + 4 * 118 + 59)) $((my + 10)) click 1
vent_paa 10 markert_ved 5 || feil "klikket i 20 m-kolonnen markerte den ikke"
xdotool key Left Return
vent_paa 10 markert_ved 4 || feil "Venstre og Enter etter klikket valgte ikke 30 m"
xdotool key Left Return
vent_paa 10 markert_ved 3 || feil "Venstre og Enter valgte ikke 40 m igjen"

# A drag that leaves the diagram is cancelled: press in the plot, move right, then down into the
# table and release there. Nothing zooms, so "40 m" stays highlighted. The pointer line drawn at
# the next move over the plot shows that the release has been handled.
midt=$(((T + B) / 2))
xdotool mousemove --sync $((L + 300)) "$midt" mousedown 1
xdotool mousemove --sync $((L + 450)) "$midt"
xdotool mousemove --sync $((L + 450)) $((Y + HEIGHT - 100))
xdotool mouseup 1
xdotool mousemove --sync $((L + 200)) "$midt"
pekerlinje() { skjerm; [ "$(antall "$diagram" "rgb(110,110,110)")" -gt 50 ]; }
vent_paa 10 pekerlinje || feil "ingen pekerlinje etter draget"
[ "$(antall "$tabell" "rgb(232,240,252)")" -gt 500 ] || feil "draget ut av diagrammet zoomet likevel"

# The analyser saves a new sweep over the first file, 5 % higher in frequency: its 40 m dip
# moves out of the band, so the first file's 40 m cell (the first highlighted row) turns from
# black to the grey of a dip outside its band, with no hand on the program.
morke() { # dark pixels in the first file's 40 m dip cell
  convert "$arbeid/skjerm.png" -crop "110x20+$((mx + 2))+$((my + 1))" +repage -colorspace gray \
    -threshold 25% -negate -format '%[fx:round(mean*w*h)]' info:
}
skjerm
[ "$(morke)" -gt 10 ] || feil "ingen svart tekst i cellen for 40 m før filen ble skrevet på nytt"
awk '/^[ \t]*[!#]/ || NF < 3 { print; next } { printf "%.9e %s %s\n", $1 * 1.05, $2, $3 }' \
  "$fil1" > "$arbeid/ny.s1p"
mv "$arbeid/ny.s1p" "$fil1"
graa() { skjerm; [ "$(morke)" = 0 ]; }
vent_paa 10 graa || feil "cellen for 40 m fulgte ikke den nye målingen"

# "Matekabel..." with the real dialog and real keys: the first file's row clicked (found by its
# colour's swatch in the file list), Ctrl+L, then in the dialog from the search field (where it
# starts) Tab to the selector, "Egne verdier" (End, then two up: after it come the two measured
# cables), and through the fields with Tab: 5 m, VF 0,66, no loss at 10 MHz, Enter. Loss would be
# refused for this file: a point of it reflects nearly all. The settings keep the cable.
liste="250x200+${X}+$((Y + HEIGHT - 220))"
skjerm
read -r _ _ sx sy < <(ramme_rundt "$liste" "rgb(0,90,200)")
[ -n "$sy" ] || feil "fant ikke den første filens rad i listen"
xdotool mousemove --sync $((X + sx + 60)) $((Y + HEIGHT - 220 + sy + 4)) click 1
xdotool key ctrl+l
kabeldialog() { xdotool search --name "^Matekabel" 2>/dev/null | head -n 1; }
kabel_apen() { [ -n "$(kabeldialog)" ]; }
vent_paa 10 kabel_apen || feil "Ctrl+L åpnet ingen dialog for matekabelen"
xdotool windowfocus --sync "$(kabeldialog)"
xdotool key Tab End Up Up
xdotool key Tab; xdotool type 5
xdotool key Tab; xdotool type 0,66
xdotool key Tab; xdotool type 0
xdotool key Tab; xdotool type 10
xdotool key Return
kabel_lukket() { ! kabel_apen; }
vent_paa 10 kabel_lukket || { skjerm; feil "dialogen for matekabelen lukket seg ikke"; }
xdotool windowfocus --sync "$vindu"

# Ctrl+B opens the band plans' list; one down ("HF med 160 m") and Enter choose it. 40 m stays
# chosen (its column marked), and the settings keep plan and band by name.
xdotool key ctrl+b
sleep 0.5
xdotool key Down Return
sleep 0.3
vent_paa 10 markert || { skjerm; feil "40 m ble ikke valgt i den nye båndplanen"; }
xdotool windowfocus --sync "$vindu"

# "Mål..." with real keys against a stand-in analyser on a pseudo-terminal: Ctrl+Shift+M, the
# port typed, seven Tabs to the folder (port, its refresh button, range, from, to, points, mean),
# the folder typed, Enter for "Mål"; the sweep is saved there under its time and added to the list.
python3 "$(dirname "$0")/falsk_nanovna.py" > "$arbeid/port" &
vna=$!
trap 'kill -9 "${pid:-0}" "${vna:-0}" 2>/dev/null || true; rm -rf "$arbeid"' EXIT
mkdir "$arbeid/maalinger"
vent_paa 10 test -s "$arbeid/port" || feil "den stand-in analysatoren startet ikke"
xdotool key ctrl+shift+m
maaledialog() { xdotool search --name "^Mål med analysator$" 2>/dev/null | head -n 1; }
maal_apen() { [ -n "$(maaledialog)" ]; }
vent_paa 10 maal_apen || feil "Ctrl+Shift+M åpnet ikke «Mål...»"
xdotool windowfocus --sync "$(maaledialog)"
xdotool key ctrl+a; xdotool type "$(head -n 1 "$arbeid/port")"
for _ in $(seq 1 7); do xdotool key Tab; done
xdotool key ctrl+a; xdotool type "$arbeid/maalinger"
xdotool key Return
lagret() { compgen -G "$arbeid/maalinger/Kurvelo_*.s1p" > /dev/null; }
vent_paa 20 lagret || { skjerm; feil "«Mål» lagret ikke noe sveip"; }
grep -q "^! Board: NanoVNA-H (stand-in)" "$arbeid"/maalinger/Kurvelo_*.s1p || feil "sveipet mangler analysatorens info"
xdotool key Escape # closes the dialog
xdotool windowfocus --sync "$vindu"

# Bounds of the user's own choosing, saved at the end instead of the defaults. The window has
# taken them in once it has painted its plot at the new place and size: the frame's left and
# right edges lie 56 and 18 pixels inside the window.
xdotool windowmove "$vindu" 31 21
xdotool windowsize "$vindu" 1210 770
flyttet() {
  skjerm
  read -r l r < <(linjer kolonner "1400x300+0+100" "rgb(150,150,150)")
  [ "$l" = $((31 + 56)) ] && [ "$r" = $((31 + 1210 - 18)) ]
}
vent_paa 10 flyttet || feil "vinduet ble ikke flyttet og endret"

kill -TERM "$pid"
avsluttet() { ! kill -0 "$pid" 2>/dev/null; }
vent_paa 10 avsluttet || feil "programmet avsluttet ikke på SIGTERM"
wait "$pid" || feil "programmet avsluttet med feil"

ini="$arbeid/kurvelo.ini"
[ -f "$ini" ] || feil "ingen innstillingsfil"
cat "$ini"
grep -qxF "Fil1 = $fil1" "$ini" || feil "Fil1 mangler"
grep -qxF "Fil2 = $fil2" "$ini" || feil "Fil2 mangler"
grep -qE "^Fil3 = $arbeid/maalinger/Kurvelo_[0-9]{8}_[0-9]{6}\.s1p$" "$ini" || feil "det målte sveipet mangler i listen"
grep -q "^Baand = " "$ini" && feil "et båndnummer lagret for en annen plan enn standardplanen"
for linje in "Baandplan = HF med 160 m" "Baandnavn = 40 m" "Venstre = 31" "Topp = 21" "Bredde = 1210" "Hoyde = 770" "Kabel1 = 5,0.66,0@10"; do
  grep -qxF "$linje" "$ini" || feil "$linje mangler"
done
echo "ekte vindu: alt i orden"
