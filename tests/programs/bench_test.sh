# The benchmarks run and give their figures. How large those are is not a test's business.
source "$(dirname "$0")/common.sh"
"$BIN/varnel-bench" frames kt-placeholders --json | grep -q '"cpu_ms_p99"'
