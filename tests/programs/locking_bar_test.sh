# Real mouse events play module 4 in the real window up to its locking bars, and turn the three
# that are left to the hand. The places are those of a window of 640 by 360, seen from the anchors
# of the module, and each gesture waits for the log to say that its part is ready.
source "$(dirname "$0")/common.sh"
with_display
log=$scratch/log
echo 'window: {width: 640, height: 360}' >"$scratch/small.yaml"
"$BIN/varnel-sim" --desktop --simulation module-4 --config "$scratch/small.yaml" \
    --data-dir "$scratch/data" 2>"$log" &
sim=$!
await "Done!" "$log"
sleep 1
window=$(xdotool search --name '^Varnel$')
point() { xdotool mousemove --window "$window" "$1" "$2"; }

# ready N: waits until the parts of the Nth reminder pulse, which their blink sound tells.
ready() {
    local tries
    for ((tries = 0; tries < 1200; ++tries)); do
        awk -v n="$1" '/Play Reminder/ { seen++ } seen >= n && /SfxPlay/ { found = 1 }
            END { exit !found }' "$log" && return
        sleep 0.1
    done
    cat "$log" >&2
    fail "the parts of reminder $1 never pulsed"
}
# count TEXT N: waits until the text stands N times in the log.
count() {
    local tries
    for ((tries = 0; tries < 1200; ++tries)); do
        (($(grep -cF "$1" "$log") >= $2)) && return
        sleep 0.1
    done
    cat "$log" >&2
    fail "'$1' never came $2 times"
}
# drag X0 Y0 X1 Y1: carries what lies under the first place to the second one.
drag() {
    point "$1" "$2"
    sleep 0.5
    xdotool mousedown 1
    sleep 0.5
    for i in $(seq 1 12); do
        point $(($1 + ($3 - $1) * i / 12)) $(($2 + ($4 - $2) * i / 12))
        sleep 0.1
    done
    sleep 0.5
    xdotool mouseup 1
}
# swing X Y CX CY FROM TO: crouches, takes the handle at the place, and swings the cursor round
# the centre from one angle to the other, in degrees on the screen.
swing() {
    xdotool keydown --window "$window" c
    sleep 1
    point "$1" "$2"
    sleep 0.5
    xdotool mousedown 1
    sleep 0.5
    local x y
    while read -r x y; do
        point "$x" "$y"
        sleep 0.1
    done < <(awk -v x="$1" -v y="$2" -v cx="$3" -v cy="$4" -v from="$5" -v to="$6" 'BEGIN {
        r = sqrt((x - cx) ^ 2 + (y - cy) ^ 2)
        for (s = 0; s <= 24; ++s) {
            a = (from + (to - from) * s / 24) * atan2(0, -1) / 180
            printf "%d %d\n", cx + r * cos(a), cy + r * sin(a)
        }
    }')
    sleep 0.5
    xdotool mouseup 1
    xdotool keyup --window "$window" c
}

point 320 223
xdotool click 1
await "StartSim" "$log"

# The halves go together on the board, and the insert goes over the opening.
ready 1
drag 130 245 305 185
count "Stop Reminder" 1
drag 480 255 335 185
ready 2
drag 318 125 318 225
count "Stop Reminder" 2

# The bars at headings 0, 60 and 120, each from its open place to home.
ready 3
swing 335 212 300 213 0 -120
count "Stop Reminder" 3
swing 402 160 395 197 -80 -200
swing 376 113 397 145 -124 -244
# The other three turn by themselves, and then the keys are offered.
await "Intractable Work" "$log"

kill -TERM $sim
wait $sim || fail "the simulator did not end cleanly: $(cat "$log")"
if grep -E '^[0-9:]+ error' "$log"; then fail "errors were logged"; fi
