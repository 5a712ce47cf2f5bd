#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillary need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  xvfb xauth fonts-dejavu-core xdotool
  desktop-file-utils appstream shared-mime-info xdg-utils man-db at-spi2-core python3-pyatspi dbus-daemon libglib2.0-bin librsvg2-bin
  pandoc libquazip1-qt6-dev poppler-utils epubcheck libreoffice-writer-nogui abiword
  libhunspell-dev hunspell-en-us
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
