#!/usr/bin/env bash
# Runs a program on Qt's xcb platform against a private virtual X server, which it
# starts and ends itself:  run-on-xvfb.sh <program> [arguments...]
# The server picks a free display number (so that tests running in parallel never
# share one) and admits only clients that know this run's cookie. The exit status is
# the program's; 2 when the server could not be started.
set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 <program> [arguments...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zev-xvfb-XXXXXX") || exit 2
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server reads every entry of its authority file whatever display it names; the
# client's file names the display once the server has chosen it.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$work/server.auth" "$work/client.auth" && chmod 600 "$work/server.auth" "$work/client.auth" || exit 2
xauth -q -f "$work/server.auth" add :0 . "$cookie" || exit 2

Xvfb -displayfd 3 -nolisten tcp -auth "$work/server.auth" -screen 0 1280x1024x24 \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!

# The server writes the display number and a line end once it accepts clients.
for _ in $(seq 1 200); do
  if [ "$(tail -c 1 "$work/display" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
display=$(tr -d '\n' <"$work/display")
if [ -z "$display" ] || ! kill -0 "$server" 2>/dev/null; then
  echo "run-on-xvfb: the virtual X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi

export XAUTHORITY="$work/client.auth"
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie" || exit 2
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

"$@"
exit $?
