# Sourced by the scripts that need a display and sound without a desktop.
# start_headless: a virtual X display (DISPLAY) and a PulseAudio null sink.
start_headless() {
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/quintavel-runtime.XXXXXX)}"
  chmod 700 "$XDG_RUNTIME_DIR"
  if [ -z "${DISPLAY:-}" ]; then
    local n=99
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    HEADLESS_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  fi
  if command -v pulseaudio >/dev/null && ! pulseaudio --check 2>/dev/null; then
    if pulseaudio --start --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >/dev/null 2>&1; then
      HEADLESS_PULSE_STARTED=1
    fi
  fi
}

# Stops only what start_headless started: the display and the sound server.
stop_headless() {
  [ -n "${HEADLESS_XVFB_PID:-}" ] && kill "$HEADLESS_XVFB_PID" 2>/dev/null || true
  [ -n "${HEADLESS_PULSE_STARTED:-}" ] && pulseaudio --kill 2>/dev/null || true
}
