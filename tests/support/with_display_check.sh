# Run by with-display --window-manager: the display is private, the pointer
# lands where it is sent, and a window manager answers (the current desktop
# is an EWMH property that bare Xvfb does not have).
set -eu
test -n "${DISPLAY:-}"
if [ -n "${OUTER_DISPLAY:-}" ] && [ "$DISPLAY" = "$OUTER_DISPLAY" ]; then
  echo "the display is the outer one ($DISPLAY)" >&2
  exit 1
fi
test "$(xdotool getdisplaygeometry)" = "1920 1080"
xdotool mousemove 123 45
test "$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')" = "X=123 Y=45 "
test "$(xdotool get_desktop)" = "0"
echo "private display $DISPLAY with a window manager"
