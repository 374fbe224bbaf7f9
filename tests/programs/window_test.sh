# Real mouse events work the workshop's first bench in the real window. The places are those
# of a window of 640 by 360, and each gesture waits for the log to say that it has been seen.
source "$(dirname "$0")/common.sh"
with_display
log=$scratch/log
echo 'window: {width: 640, height: 360}' >"$scratch/small.yaml"
"$BIN/varnel-sim" --desktop --simulation samples --config "$scratch/small.yaml" \
    --data-dir "$scratch/data" 2>"$log" &
sim=$!
await "All Steps Completed" "$log"
window=$(xdotool search --name '^Varnel$')
point() { xdotool mousemove --window "$window" "$1" "$2"; }
drag() {
    point "$1" "$2"
    xdotool mousedown 1
    await "$3" "$log"
    point "$4" "$5"
    await "$6" "$log"
    xdotool mouseup 1
}

drag 163 248 "took the clamp" 242 231 "over the seat"
await "Action : snapped" "$log"
drag 344 232 "took the bar" 302 208 "Action : turned"
drag 483 250 "yuss" 400 232 "Action : wiped"

# The right button looks round by the pointer's motion, whether it comes as steps of a mouse or
# as places, as from a remote desktop: a look that runs the cursor into the edge of the screen,
# and the same look back, face the bench as before, so the button is still under its place.
# MOVE is mousemove_relative, or a mousemove to the place reached.
look() {
    local step=$(($2 / 10))
    xdotool mousedown 3
    sleep 0.3
    for i in $(seq 1 10); do
        if [[ $1 == relative ]]; then
            xdotool mousemove_relative -- $step 0
        else
            point $(($3 + i * step)) 180
        fi
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 3
    sleep 0.3
}
clicks() { grep -c "Action : clicked" "$log" || true; }
# press_button: clicks where the button was first seen, and tells whether it was pressed.
press_button() {
    local before tries
    before=$(clicks)
    point 421 265
    xdotool click 1
    for ((tries = 0; tries < 20; ++tries)); do
        (($(clicks) > before)) && return
        sleep 0.1
    done
    return 1
}
point 600 180
look relative 500
look relative -500
press_button || fail "a look by the mouse's steps and back did not face the bench again"
point 300 180
look absolute 200 300
! press_button || fail "a look by the pointer's places did not turn the view"
point 500 180
look absolute -200 500
press_button || fail "a look by the pointer's places and back did not face the bench again"

kill -TERM $sim
wait $sim || fail "the simulator did not end cleanly: $(cat "$log")"
if grep -E '^[0-9:]+ error' "$log"; then fail "errors were logged"; fi
