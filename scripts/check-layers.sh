#!/usr/bin/env bash
# Fails when a source includes a header of a higher layer.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
status=0
forbid() {
    if [[ -d $1 ]] && grep -rnE "#include \"($2)/" "$1"; then status=1; fi
}
forbid runtime 'platform|net|engine|menu|modules|app'
forbid platform 'net|engine|menu|modules|app'
forbid net 'engine|menu|modules|app'
forbid engine 'menu|modules|app'
forbid menu 'modules|app'
forbid modules 'menu|app'
forbid relay 'platform|net|engine|menu|modules|app'
((status == 0)) || echo "These includes point up the layers." >&2
exit $status
