# Sourced by the tests that need a real X server: starts Xvfb on a free display of
# SKIRMARK_DISPLAYS (default 75 to 94), exports DISPLAY, and stops it on exit. The caller's
# EXIT trap must call stop_xvfb.
#
# A display is ours while we hold /tmp/skirmark-display-N.lock (flock), so tests started
# side by side never pick the same one; a display some other X server has is passed over.
xvfb_pid="" xvfb_lock=""
start_xvfb() {
    local n fd ready
    for n in ${SKIRMARK_DISPLAYS:-$(seq 75 94)}; do
        exec {fd}>>"/tmp/skirmark-display-$n.lock" || continue
        if ! flock -n "$fd" || [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            exec {fd}>&-
            continue
        fi
        # Xvfb writes the display's number to its -displayfd once it accepts connections.
        ready=$(mktemp -u)
        mkfifo "$ready"
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$ready" {fd}>&- \
            >"${1:-/dev/null}" 2>&1 &
        xvfb_pid=$!
        if read -r -t 10 _ <"$ready" && kill -0 "$xvfb_pid" 2>/dev/null; then
            rm -f "$ready"
            xvfb_lock=$fd
            export DISPLAY=":$n"
            return 0
        fi
        rm -f "$ready"
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
        exec {fd}>&-
    done
    echo "no free X display among ${SKIRMARK_DISPLAYS:-75 to 94}" >&2
    return 1
}
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
    if [ -n "$xvfb_lock" ]; then
        exec {xvfb_lock}>&-
        xvfb_lock=""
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
