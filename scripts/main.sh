#!/usr/bin/env bash
# The main job: set-up, build everything, build the examples hello.rvo,
# controls.rvo and drawing.rvo into Windows programs, run each under Wine (on a virtual X
# display when there is no display), save a picture of its window, close it;
# then run the same scripts headless with tarn run and save their pictures
# (and the controls' window state) too; the drawing's two pictures are also
# put side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
tarn=build/native/tools/tarn/tarn
mkdir -p out

source scripts/wine_env.sh
trap wine_env_stop EXIT
wine_env_start

# picture_under_wine NAME CAPTION COLOUR: builds examples/NAME.rvo, runs it,
# waits until its window shows COLOUR (#RRGGBB) somewhere, saves
# out/NAME.png, closes the window with its close box and checks the program
# ended with status 0.
picture_under_wine() {
  local name=$1 caption=$2 colour=$3
  echo "== tarn build examples/$name.rvo -o out/$name.exe"
  "$tarn" build "examples/$name.rvo" -o "out/$name.exe"
  echo "== wine out/$name.exe"
  wine "out/$name.exe" &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -1 || true)
  if [ -z "$window" ]; then
    echo "main: the window '$caption' did not show" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local painted=no i
  for i in $(seq 1 50); do
    if import -window "$window" -depth 8 txt:- | grep -q "$colour"; then painted=yes; break; fi
    sleep 0.1
  done
  import -window "$window" "out/$name.png"
  [ "$painted" = yes ] || { echo "main: the window of $name did not paint $colour" >&2; exit 1; }
  echo "saved out/$name.png (${WIDTH}x${HEIGHT} at $X,$Y)"

  # The close box at the right end of the caption bar.
  # The pointer comes from elsewhere: a synced move onto where it is would wait for ever.
  xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
  local status=0
  for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "main: $name.exe did not end when its window was closed" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  wait "$pid" || status=$?
  echo "$name.exe ended with status $status"
  [ "$status" -eq 0 ]
}

# hello paints its window #E6F0FA; controls has an OK button with a #005493 face.
picture_under_wine hello 'Hello, Tarn' '#E6F0FA'
picture_under_wine controls 'Controls' '#005493'
# drawing fills its bars #5A8CD2.
picture_under_wine drawing 'Drawing' '#5A8CD2'

echo "== tarn run examples/hello.rvo --screenshot out/hello-headless.png"
"$tarn" run examples/hello.rvo --screenshot out/hello-headless.png
echo "saved out/hello-headless.png"
echo "== tarn run examples/controls.rvo --screenshot out/controls-headless.png --window-state out/controls-state.json"
"$tarn" run examples/controls.rvo --screenshot out/controls-headless.png --window-state out/controls-state.json
echo "saved out/controls-headless.png and out/controls-state.json"
echo "== tarn run examples/drawing.rvo --screenshot out/drawing-headless.png"
"$tarn" run examples/drawing.rvo --screenshot out/drawing-headless.png
convert out/drawing.png out/drawing-headless.png -background white -gravity south +append out/drawing-side-by-side.png
echo "saved out/drawing-headless.png and out/drawing-side-by-side.png (under Wine, left; headless, right)"
