#!/usr/bin/env bash
# The main job: set-up, build everything, build examples/hello.rvo into a
# Windows program, run it under Wine (on a virtual X display when there is no
# display), save a picture of its window, close it; then run the same script
# headless with tarn run and save its picture too.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
tarn=build/native/tools/tarn/tarn
mkdir -p out

echo "== tarn build examples/hello.rvo -o out/hello.exe"
"$tarn" build examples/hello.rvo -o out/hello.exe

source scripts/wine_env.sh
trap wine_env_stop EXIT
wine_env_start

echo "== wine out/hello.exe"
wine out/hello.exe &
pid=$!
caption='Hello, Tarn'
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -1 || true)
if [ -z "$window" ]; then
  echo "main: the window '$caption' did not show" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# The picture once the window has painted its colour (the middle of it).
painted=no
middle=""
for i in $(seq 1 50); do
  middle=$(import -window "$window" -crop "1x1+$((WIDTH / 2))+$((HEIGHT / 2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
  if [ "$middle" = "#E6F0FA" ]; then painted=yes; break; fi
  sleep 0.1
done
import -window "$window" out/hello.png
[ "$painted" = yes ] || { echo "main: the window did not paint (middle $middle)" >&2; exit 1; }
echo "saved out/hello.png (${WIDTH}x${HEIGHT} at $X,$Y)"

# The close box at the right end of the caption bar.
# The pointer comes from elsewhere: a synced move onto where it is would wait for ever.
xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
status=0
for i in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "main: hello.exe did not end when its window was closed" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
wait "$pid" || status=$?
echo "hello.exe ended with status $status"
[ "$status" -eq 0 ]

echo "== tarn run examples/hello.rvo --screenshot out/hello-headless.png"
"$tarn" run examples/hello.rvo --screenshot out/hello-headless.png
echo "saved out/hello-headless.png"
