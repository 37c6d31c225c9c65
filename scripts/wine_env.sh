# Sourced by test.sh and main.sh: a virtual X display and a Wine server for the
# Windows runner. One Wine prefix per checkout (build/wine-prefix), created on
# first use; the display and the server are started here and stopped by
# wine_env_stop, which the callers run on exit.

export WINEDEBUG=-all
# No Mono or Gecko: nothing of ours needs them, and Wine would ask to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

wine_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$wine_env_root/build/wine-prefix}"

wine_env_xvfb_pid=""

# A display: with "own", always a new Xvfb on the first free number from :90
# (tests keep off the user's screen); otherwise the caller's display if it works.
wine_env_start_display() {
  if [ "${1:-}" != own ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local n=90 tries i
  for tries in 1 2 3 4 5; do
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    wine_env_xvfb_pid=$!
    export DISPLAY=":$n"
    for i in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$wine_env_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took the number meanwhile, or this one did not come up.
    kill "$wine_env_xvfb_pid" 2>/dev/null || true
    wait "$wine_env_xvfb_pid" 2>/dev/null || true
    wine_env_xvfb_pid=""
    n=$((n + 1))
  done
  echo "wine_env: no virtual X display could be started" >&2
  return 1
}

# The prefix with our settings (scripts/wine_settings.reg): Wine draws the
# window frames itself (there is no window manager on the virtual display),
# and a crashing program ends instead of waiting in Wine's crash dialog.
wine_env_prepare_prefix() {
  local reg="$wine_env_root/scripts/wine_settings.reg"
  cmp -s "$reg" "$WINEPREFIX/.tarn-ready" && return 0
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  # The same settings as tarn run --layer win32 gives the prefix it makes;
  # a prefix made before they changed is given the new ones.
  wine regedit /S "$reg" >/dev/null 2>&1
  wineserver -w
  cp "$reg" "$WINEPREFIX/.tarn-ready"
}

# A persistent server, warmed with one program run, so that the helper
# processes of later runs do not hold the callers' output pipes open.
wine_env_start_server() {
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 || true
}

# Wine's own faces (Debian's fonts-wine: MS Sans Serif, Tahoma, the Marlett
# of the caption buttons) linked into the prefix's font folder, where this
# Wine build finds them; it does not look in their own folder.
wine_env_link_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" f
  [ -d /usr/share/wine/fonts ] && [ -d "$fonts" ] || return 0
  for f in /usr/share/wine/fonts/*; do
    [ -e "$fonts/$(basename "$f")" ] || ln -s "$f" "$fonts/"
  done
}

wine_env_start() {
  wine_env_start_display "${1:-}"
  wine_env_prepare_prefix
  wine_env_link_fonts
  wine_env_start_server
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$wine_env_xvfb_pid" ]; then
    kill "$wine_env_xvfb_pid" 2>/dev/null || true
    wait "$wine_env_xvfb_pid" 2>/dev/null || true
    wine_env_xvfb_pid=""
  fi
}
