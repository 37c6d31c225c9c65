#!/usr/bin/env bash
# A program built for shipping, under Wine, on the display and Wine server the
# caller set up:
#   shipping_end_to_end.sh TARN RUNNER RESOURCE_PROBE IMAGES
# - tarn build with --icon, --version-info, --images and --image;
# - Windows' own readers find its version strings (GetFileVersionInfo), its
#   icon (ExtractIconEx) and a checksum that agrees with MapFileAndCheckSum;
# - its window shows the pictures and the icon it loads by resource name,
#   pixel for pixel as tarn run --images draws them headless, and so does
#   tarn run --layer win32 with the same options;
# - signed with osslsigncode and a certificate made here, it verifies, still
#   runs its script, and tarn build --runner refuses it as a built program
#   with the message an unsigned one gets.
set -euo pipefail
tarn=$(realpath "$1") runner=$(realpath "$2") probe=$(realpath "$3") images=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir "$work/pictures"
cp "$images/picture.bmp" "$work/pictures/logo.bmp"
cp "$images/masked.ico" "$work/pictures/stop.ico"
# Pictures the loaders decode alike to the bit (JPEG decoders differ a little).
cp "$images/picture.gif" "$images/alpha.ico" "$work/"
cat >"$work/shop.rvo" <<'SCRIPT'
WIN 0 0 220 160 WS_CAPTION "Shipping test"
DEFNUM logo photo stop x y
DEFSTR name$
name$ = "logo"
LOADIMAGE@STARTPATH logo <BITMAP> name$
name$ = "Badge"
LOADIMAGE@STARTPATH photo <BITMAP> name$
name$ = "stop"
LOADIMAGE@STARTPATH stop <ICON> name$
x = 10
y = 10
SHOWIMAGE logo <BITMAP> x y
x = 40
SHOWIMAGE photo <BITMAP> x y
x = 120
SHOWIMAGE stop <ICON> x y
WAIT
SCRIPT
resources=(--images "$work/pictures" --image "badge=$work/picture.gif")
cd "$work"
"$tarn" run shop.rvo "${resources[@]}" --screenshot headless.png

echo "== tarn run --layer win32 draws them as the headless run does"
# Started inside the prefix's drive C:, where a path from the root without a
# drive would be on C: and not on the root of this file system.
inside=$WINEPREFIX/drive_c/tarn-run-$$
mkdir -p "$inside"
status=0
(cd "$inside" && "$tarn" run "$work/shop.rvo" "${resources[@]}" --layer win32 --screenshot "$work/real.png") ||
  status=$?
rm -rf "$inside"
[ "$status" = 0 ] || fail "tarn run --layer win32 with the pictures exits $status"
differing=$(compare -metric AE real.png headless.png null: 2>&1 || true)
[ "$differing" = 0 ] || fail "tarn run --layer win32: $differing pixels differ from the headless screenshot"
"$tarn" build shop.rvo --runner "$runner" --icon alpha.ico "${resources[@]}" \
  --version-info FileVersion=2.3.4.5 --version-info "CompanyName=Tarn Test Ltd" \
  --version-info "LegalCopyright=(c) 2026 Tarn Test Ltd" >/dev/null

echo "== Windows' readers: version strings, icon, checksum"
probed=$(wine "$probe" shop.exe alpha.ico | tr -d '\r' || true)
for line in "version CompanyName=Tarn Test Ltd" "version FileDescription=shop" "version FileVersion=2.3.4.5" \
  "version LegalCopyright=(c) 2026 Tarn Test Ltd" "version OriginalFilename=shop.exe" "version ProductName=shop" \
  "version ProductVersion=2.3.4.5" "fixed 2.3.4.5 2.3.4.5" "first icon same" "checksum same"; do
  grep -qxF "$line" <<<"$probed" || fail "the probe did not report '$line' (it reported: $(tr '\n' '|' <<<"$probed"))"
done

# The window's client area against tarn run's screenshot: frame 3 and
# caption 19 pixels, as the classic look draws them.
compare_window() {
  local program=$1 label=$2 pid window
  wine "$program" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shipping test$' | head -1 || true)
  if [ -z "$window" ]; then
    fail "$label: no window 'Shipping test'"
  else
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 0.7
    import -window root "$label-screen.png"
    convert "$label-screen.png" -crop "$(identify -format %wx%h headless.png)+$((X + 3))+$((Y + 3 + 19))" +repage \
      "$label-wine.png"
    differing=$(compare -metric AE "$label-wine.png" headless.png null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "$label: $differing pixels differ from tarn run's screenshot"
    xdotool mousemove 0 0 mousemove --sync $((X + WIDTH - 13)) $((Y + 12)) click 1
  fi
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
echo "== the built program draws its resources as tarn run does"
compare_window shop.exe built

echo "== signed: verifies, runs, and is no runner"
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 -subj "/CN=Tarn test signer" \
  2>/dev/null
osslsigncode sign -certs cert.pem -key key.pem -n "Shipping test" -in shop.exe -out signed.exe >/dev/null
osslsigncode verify -CAfile cert.pem signed.exe >verify.txt 2>&1 || fail "osslsigncode verify: $(tail -3 verify.txt)"
grep -q "Signature verification: ok" verify.txt || fail "the signature does not verify"
compare_window signed.exe signed
# The count is of the bytes between the image and the certificate table:
# the payload, and the zero bytes the signer put before the table.
unsigned_says=$("$tarn" build shop.rvo --runner shop.exe -o again.exe 2>&1 | sed 's/carries [0-9]* bytes/carries N bytes/; s/shop\.exe/PROGRAM/' || true)
signed_says=$("$tarn" build shop.rvo --runner signed.exe -o again.exe 2>&1 | sed 's/carries [0-9]* bytes/carries N bytes/; s/signed\.exe/PROGRAM/' || true)
[ "$signed_says" = "$unsigned_says" ] || fail "a signed program is refused with '$signed_says', an unsigned one with '$unsigned_says'"
case "$signed_says" in *"bytes behind its image (a built program?)"*) ;; *) fail "the signed program is not refused as built: '$signed_says'" ;; esac
[ ! -e again.exe ] || fail "a refused build wrote again.exe"

[ "$failures" -eq 0 ] || exit 1
echo "shipping end to end: all passed"
