#!/usr/bin/env bash
# The example picture viewer built and run under Wine, on the display and Wine
# server the caller set up:
#   viewer_end_to_end.sh TARN RUNNER BOX_PROBE EXAMPLES
# - its File menu opens from the menu bar and its Stretched item draws the
#   picture: the window's client area then shows, pixel for pixel, what
#   tarn run's screenshot shows after the same pick;
# - its About item shows its message box.
set -euo pipefail
tarn=$1 runner=$2 probe=$3 examples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cp "$examples/viewer.rvo" "$examples/hills.gif" "$work/"
printf 'menu 2\n' >"$work/stretched.events"
"$tarn" run "$work/viewer.rvo" --events "$work/stretched.events" --screenshot "$work/headless.png"
"$tarn" build "$work/viewer.rvo" --runner "$runner" >/dev/null

# Frame 3, caption 19 and menu bar 19 pixels, as the classic look draws them.
frame=3 caption=19 bar=19
cd "$work"
wine viewer.exe &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Picture viewer$' | head -1 || true)
if [ -z "$window" ]; then
  fail "no window 'Picture viewer'"
else
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 0.5
  # File, on the menu bar; then the item by its underlined letter. The
  # pointer comes from elsewhere: a synced move onto where it is would wait.
  file_x=$((X + 15)) file_y=$((Y + frame + caption + bar / 2))
  xdotool mousemove 0 0 mousemove --sync "$file_x" "$file_y" click 1
  sleep 0.5
  xdotool key s
  sleep 0.7
  import -window root "$work/screen.png"
  width=$(identify -format %w "$work/headless.png")
  height=$(identify -format %h "$work/headless.png")
  convert "$work/screen.png" -crop "${width}x${height}+$((X + frame))+$((Y + frame + caption + bar))" +repage \
    "$work/wine.png"
  differing=$(compare -metric AE "$work/wine.png" "$work/headless.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "$differing pixels differ from tarn run's screenshot"

  xdotool mousemove 0 0 mousemove --sync "$file_x" "$file_y" click 1
  sleep 0.5
  xdotool key a
  box=$(wine "$probe" "About" 20 | tr -d "\r" || true)
  [ "$box" = "[About] A Tarn example: menus and pictures." ] || fail "About showed '$box'"
  xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
fi
for i in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

[ "$failures" -eq 0 ] || exit 1
echo "viewer end to end: all passed"
