# Services on this computer that a run needs. Source it, and have `stop_services` called on exit.

started_services=()

# start_service COMMAND...: starts a service, or uses the one that is running. The command prints a
# line once it serves, or ends with status 3 when another copy of it does so already.
start_service() {
    local output ready status=0
    exec {output}< <(exec "$@")
    local service=$!
    started_services+=("$service")
    if read -r -u "$output" ready; then
        echo "${1##*/}: $ready"
        cat <&"$output" &
    else
        unset 'started_services[-1]'
        wait "$service" || status=$?
    fi
    exec {output}<&-
    ((status == 3)) || return "$status"
}

# Stops those that `start_service` has started, and leaves the others running.
stop_services() {
    local service
    for service in "${started_services[@]}"; do
        kill "$service" 2>/dev/null || true
        wait "$service" 2>/dev/null || true
    done
    started_services=()
}
