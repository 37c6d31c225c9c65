#!/usr/bin/env bash
# Draws each command list here with GDI under Wine (tests/wine/gdi_probe) and
# keeps the picture as NAME.png and what GDI printed as NAME.gdi: the pictures
# the headless raster must match; and pictures control_faces.rvo with its
# events through tarn run --layer win32 as control_faces.png, the controls
# the headless layer must paint alike. Run after a change of a list or the
# form, and commit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
probe=${1:-$root/build/win32/tests/wine/gdi_probe.exe}
source "$root/scripts/wine_env.sh"
trap wine_env_stop EXIT
wine_env_start own
work=$(mktemp -d)
for list in "$here"/*.txt; do
  name=$(basename "$list" .txt)
  wine "$probe" "$list" "$work/$name.ppm" | tr -d '\r' >"$here/$name.gdi"
  convert "$work/$name.ppm" "PNG24:$here/$name.png"
  [ -s "$here/$name.gdi" ] || rm -f "$here/$name.gdi"
done
"$root/build/native/tools/tarn/tarn" run "$here/control_faces.rvo" --events "$here/control_faces.events" \
  --layer win32 --screenshot "$work/control_faces.png"
convert "$work/control_faces.png" "PNG24:$here/control_faces.png"
rm -rf "$work"
