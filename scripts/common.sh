# Set-up shared by run.sh, test.sh and .ci/run. Source it from the top of the repository.

# install_packages LIST...: installs those packages of the list files that are missing.
install_packages() {
    local wanted missing=() package installed as_root=()
    wanted=$(grep -hv '^#' "$@")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of:" $wanted >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]: runs CMake unless the folder already has these options.
configure() {
    local folder=$1 option stale=
    shift
    [[ -f $folder/build.ninja ]] || stale=1
    for option in "$@"; do
        option=${option#-D}
        grep -qsx "${option%%=*}:[A-Z]*=${option#*=}" "$folder/CMakeCache.txt" || stale=1
    done
    [[ -z $stale ]] || cmake -S . -B "$folder" -G Ninja "$@"
}
