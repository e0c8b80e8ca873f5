#!/usr/bin/env bash
# Stands in for pd in the handshake tests: reads the runner's port and the token file from the -send
# argument the runner passes and answers as FAKE_PD_MODE says, then waits to be ended.
while [[ $# -gt 0 ]]; do
    [[ $1 == -send ]] && link=$2
    shift
done
read -r _ port _ tokenFile <<< "$link"
token=$(< "$tokenFile")
exec 3>/dev/udp/127.0.0.1/"$port"
case "${FAKE_PD_MODE:-}" in
mute)
    printf 'hello %s;\n' "$token" >&3
    ;;
wrong-token)
    printf 'hello %s;\n' "x$token" >&3
    ;;
stranger)
    printf 'hello %s;\n' "$token" >&3
    sleep 0.1
    printf 'bang;\n' > /dev/udp/127.0.0.1/"$port"
    ;;
storm)
    printf 'hello %s;\n' "$token" >&3
    sleep 0.1
    for _ in $(seq 2000); do printf 'bang;\n' >&3; done
    ;;
*)
    printf 'hello %s;\n' "$token" >&3
    sleep 0.1
    printf 'bang;\nbang;\n' >&3
    ;;
esac
exec sleep 30
