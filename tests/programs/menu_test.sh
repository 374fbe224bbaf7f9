#!/usr/bin/env bash
# The local platform, the script that starts it, and the menu's walkthrough, tried together.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$root/scripts/services.sh"
trap 'stop_services; rm -rf "$scratch"' EXIT
cd "$scratch"

platform=("$BIN/varnel-local-platform" --config "$root/local-platform.example.yaml" --data-dir platform)
start_service "${platform[@]}" --port 0 >started
url=$(grep -o 'http://.*' started)
port=${url##*:}

# A second run uses the running platform, and leaves it running.
(
    started_services=()
    start_service "${platform[@]}" --port "$port"
    ((${#started_services[@]} == 0)) || fail "a second platform was started"
    if start_service "$BIN/varnel-local-platform" --config missing.yaml; then
        fail "a platform that could not start was taken for running"
    fi
)

key=0123456789abcdefghijklmnopqrstuv
echo "platform: {baseUrl: '$url/'}" >password.yaml
echo "{platform: {baseUrl: '$url', loginType: Device}, store: {key: $key}}" >device.yaml
[[ $("$BIN/varnel-sim" --local-services) == *platform* ]] || fail "no local platform is asked for"
[[ $("$BIN/varnel-sim" --local-services --config device.yaml) != *platform* ]] ||
    fail "a local platform is asked for although the settings name one"

walk() { "$BIN/varnel-walkthrough" menu --config "$1.yaml" --data-dir "$1" "${@:2}"; }
walk password --user trainer --password trainer-demo --shots shots
[[ -n $(ls shots) ]] || fail "there are no pictures"
refuses "login was refused" walk password --user trainer --password wrong
walk device --user trainee --otp 273645 --pin 1357 --trace trace.jsonl

decrypt() { openssl enc -d -aes-256-ecb -a -A -K "$(printf %s $key | od -An -tx1 | tr -d ' \n')" <<<"$1"; }
read -r name value <device/preferences.txt
[[ $(decrypt "$name") == token ]] || fail "the entry's name does not decrypt"
token=$(decrypt "$value")
[[ $token =~ ^[0-9a-f]{48}$ ]] || fail "the token does not decrypt"
if grep -rF "$token" .; then fail "the token is on the disk in the clear"; fi

# Nothing is sent to a server whose certificate nobody vouches for.
openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 \
    -keyout tls.key -out tls.crt 2>/dev/null
start_service openssl s_server -no_dhe -www -accept 127.0.0.1:0 -key tls.key -cert tls.crt >started
echo "platform: {baseUrl: 'https://$(grep -o '127.*' started)'}" >untrusted.yaml
refuses "login was refused" walk untrusted --user a --password b --trace trace.jsonl
grep -q certificate trace.jsonl || fail "the certificate was not what stopped the login"

stop_services
if (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the platform was not stopped"; fi
# Without the platform nobody can tell whose the stored token is: the login is asked for, and the
# token kept for a start at which the platform answers, even one that has been started anew.
refuses "menu asks for the User name" walk device
start_service "${platform[@]}" --port "$port"
walk device || fail "a stored token does not open the list once the platform answers"
