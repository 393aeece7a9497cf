#!/usr/bin/env bash
# A clerk's visit, driven from outside through a real X server and window manager.
# Usage: journey.sh PATH-OF-orvalt-host
set -euo pipefail

host=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP XDG_CONFIG_HOME XDG_CACHE_HOME
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=disabled:
# These two keep their caches until the process ends.
printf 'leak:%s\n' libfontconfig libdbus-1 >"$home/leaks"
export LSAN_OPTIONS="suppressions='$home/leaks'"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# await COMMAND...: polls until the command succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "$* (the active window is '$(xdotool getactivewindow getwindowname)')"
        sleep 0.05
    done
}

active() { [[ $(xdotool getwindowfocus getwindowname) == *"$1"* && $(xdotool getactivewindow getwindowname) == *"$1"* ]]; }
stored() { [[ $(sqlite3 "$home/data/orvalt/nomina.db" "select $1 from nm_lirfo where cod_empr = 5") == "$2" ]]; }
form_measures() { xwininfo -children -id "$(xdotool getactivewindow)" | grep -q " $1+0+0 "; }
has_ended() { ! kill -0 "$1"; }
printed() { grep -qE "$1" "$home/report.txt" || fail "the PDF lacks '$1'"; }

Xvfb -displayfd 3 -screen 0 1280x900x24 -noreset 3>"$home/display" 2>/dev/null &
await test -s "$home/display"
export DISPLAY=:$(<"$home/display")
openbox --startup "touch '$home/managed'" &>/dev/null &
await test -e "$home/managed"

"$host" --user cajera --company 4 &
host_pid=$!
main='Parámetros por Conceptos'
await active "$main"

echo "On to company 5, and a code that only company 1 has"
xdotool key alt+e Down Tab Tab 1 0 Return
await active Error
xdotool key Return
await active "$main"

echo "Pick the role's concept in the lookup, and save"
xdotool key Tab space
await active 'Lista de Sueldo'
xdotool key 4 0 3 0 Return
await active "$main"
stored cod_suel 4010 || fail "the record changed before it was saved"
xdotool key ctrl+s
await stored 'cod_suel, act_usua, act_esta' '4030|cajera|M'

echo "Resize"
xdotool getactivewindow windowsize 1000 700
await form_measures 1000x700

echo "Preview and export"
xdotool key ctrl+shift+p
await active 'Vista previa'
xdotool key ctrl+e
await active 'PDF'
xdotool type "$home/report.pdf"
xdotool key Return
await test -e "$home/report.pdf"
await active 'Vista previa'
xdotool key Escape
await active "$main"

echo "Close"
xdotool key alt+F4
await has_ended $host_pid
wait $host_pid || fail "the host ended with status $?"

stored 'cod_suel, cod_con1' '4030|4020' || fail "the saved record is wrong"
pdftotext -layout "$home/report.pdf" "$home/report.txt"
printed 'Minera Cumbre Azul'
printed "Haber Básico +4030 +$(sqlite3 "$home/data/orvalt/nomina.db" 'select nom_conc from nm_conce where cod_conc = 4030')"
printed 'Usuario: +cajera'
