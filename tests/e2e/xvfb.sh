# Sourced by the tests that need a real X server: starts Xvfb on the first free display of
# SKIRMARK_DISPLAYS (default 75 to 79), exports DISPLAY, and stops it on exit. The caller's
# EXIT trap must call stop_xvfb.
xvfb_pid=""
start_xvfb() {
    local n
    for n in ${SKIRMARK_DISPLAYS:-75 76 77 78 79}; do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"${1:-/dev/null}" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            if [ -e "/tmp/.X11-unix/X$n" ]; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "no free X display among ${SKIRMARK_DISPLAYS:-75 76 77 78 79}" >&2
    return 1
}
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
# The colour of one pixel of a PNG, as "R,G,B".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# How many pixels of a PNG's rectangle (x y width height) have exactly the colour "R,G,B".
count_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        grep -c "($6)" || true
}
