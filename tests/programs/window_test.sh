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

# The right button looks round by the mouse's motion alone: a look that runs the cursor into the
# edge of the screen, and the same look back, face the bench as before, so the button is still
# under its place.
look() {
    xdotool mousedown 3
    sleep 0.3
    for i in $(seq 1 10); do
        xdotool mousemove_relative -- $(($1 / 10)) 0
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 3
    sleep 0.3
}
point 600 180
look 500
look -500
point 372 177
xdotool click 1
await "Action : clicked" "$log"

kill -TERM $sim
wait $sim || fail "the simulator did not end cleanly: $(cat "$log")"
if grep -E '^[0-9:]+ error' "$log"; then fail "errors were logged"; fi
