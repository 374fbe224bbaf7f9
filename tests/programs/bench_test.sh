# The benchmarks run and give their figures. How large those are is not a test's business.
source "$(dirname "$0")/common.sh"
"$BIN/varnel-bench" frames kt-placeholders --json | grep -q '"cpu_ms_p99"'
relay=$("$BIN/varnel-bench" relay --seconds 1 --rooms 2 --large-room 3 --workers 1 --json)
[[ $relay == *'"lost_calls": 0'* ]] || fail "calls were lost on the loopback: $relay"
[[ $relay == *'"desks_voice_lost_percent"'* ]] || fail "the voice was not measured: $relay"
"$BIN/varnel-bench" yaml 1000 --json | grep -q '"us_per_key"'
