# Sourced by the shoot-*.sh scripts that make the pictures in docs/: strict
# mode, the repository in $top, the built program in $Q, and a scratch
# folder $root (removed on exit) holding a private settings folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
Q=$top/build/default/app/quillary
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/appdata/Quillary"
export APPDATA="$root/appdata"
