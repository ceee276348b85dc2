# Sourced by the measuring scripts. exige NAME TOOL...: stops the script NAME
# with one line when a tool (a command or a path) is missing.
exige() {
    local nom=$1 outil
    shift
    for outil in "$@"; do
        if ! command -v "$outil" > /dev/null; then
            echo "$nom: $outil not found" >&2
            exit 1
        fi
    done
}
