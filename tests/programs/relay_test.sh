#!/usr/bin/env bash
# The relay as run.sh starts it: a second run uses the first one's.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$root/scripts/services.sh"
cd "$scratch"

"$BIN/varnel-relay" --port 0 >started &
await "Listening on 127.0.0.1:" started
port=$(grep -o '[0-9]*$' started)
start_service "$BIN/varnel-relay" --port "$port"
((${#started_services[@]} == 0)) || fail "a second relay was started"

echo "relay: {port: $port}" >local.yaml
echo "relay: {host: relay.example.com}" >named.yaml
echo "relay: {port: 65536}" >bad.yaml
needs() { "$BIN/varnel-sim" --local-services --config "$1"; }
[[ $(needs local.yaml) == *"relay $port"* ]] || fail "no local relay is asked for"
[[ $(needs named.yaml) != *relay* ]] || fail "a local relay is asked for although one is named"
refuses "bad.yaml:1" needs bad.yaml
