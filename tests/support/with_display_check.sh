# Run by with-display --window-manager: the display is private, the pointer
# lands where it is sent, and a window manager runs (it announces itself on
# the root window; bare Xvfb has no such property).
set -eu
test -n "${DISPLAY:-}"
if [ -n "${OUTER_DISPLAY:-}" ] && [ "$DISPLAY" = "$OUTER_DISPLAY" ]; then
  echo "the display is the outer one ($DISPLAY)" >&2
  exit 1
fi
test "$(xdotool getdisplaygeometry)" = "1920 1080"
xdotool mousemove 123 45
test "$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')" = "X=123 Y=45 "
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
echo "private display $DISPLAY with a window manager"
