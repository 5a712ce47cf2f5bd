#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop sees
# it: the menu entry and the metadata validate, a project.quillary is of the
# project type, and that type opens with Quillary. Every XDG folder is private,
# so nothing of the user's desktop counts. Exits 77 (skipped) when a tool is
# missing.
# install-check.sh BUILD_DIR APP_ID
set -uo pipefail
build=$1 app_id=$2
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
            xdg-mime:xdg-utils update-mime-database:shared-mime-info \
            update-desktop-database:desktop-file-utils gio:libglib2.0-bin; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:})"
    exit 77
  fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
unset DESTDIR
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1
fi
share=$prefix/share
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config \
       XDG_CONFIG_DIRS=$tmp/config-dirs XDG_CACHE_HOME=$tmp/cache HOME=$tmp/home \
       APPDATA=$tmp/appdata XDG_RUNTIME_DIR=$tmp/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$HOME" "$APPDATA"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# xdg-mime asks gio for a file's type on this desktop; on an unknown one it
# asks file(1), which knows nothing of shared-mime-info.
export XDG_CURRENT_DESKTOP=GNOME

status=0
fail() { echo "FAIL: $*"; status=1; }
for f in "bin/quillary" "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/mime/packages/$app_id.xml" \
         "share/icons/hicolor/scalable/mimetypes/application-x-quillary-project.svg" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" "share/man/man1/quillary.1"; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done

out=$(desktop-file-validate "$share/applications/$app_id.desktop" 2>&1) || status=1
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --no-color "$share/metainfo/$app_id.metainfo.xml" 2>&1) || status=1
if grep -qE '^[EW]: ' <<<"$out"; then fail "appstreamcli validate: $out"; fi

# A project made by the installed program.
"$prefix/bin/quillary" new "$tmp/Novel" --name "Novel" >/dev/null || fail "quillary new"
type=$(xdg-mime query filetype "$tmp/Novel/project.quillary")
[ "$type" = application/x-quillary-project ] || fail "project.quillary is of type '$type'"
app=$(xdg-mime query default application/x-quillary-project)
[ "$app" = "$app_id.desktop" ] || fail "the project type opens with '$app'"
grep -qx 'Exec=quillary %f' "$share/applications/$app_id.desktop" || fail "Exec= passes no file"

[ $status -eq 0 ] && echo "installed desktop integration works: $type opens with $app"
exit $status
