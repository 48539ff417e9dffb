#!/usr/bin/env bash
# Installs the Debian packages Penwick needs to build, test and run, but only
# those that are missing, so a second run starts at once.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  # what the print tests print: CJK, emoji, and Devanagari and the other
  # scripts of the every-script page, beside DejaVu's scripts
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  cups cups-client cups-daemon libcups2-dev poppler-utils
  cups-filters ghostscript
  # the check that the private scheduler writes only into its own folder
  strace
  xvfb x11vnc xauth openbox x11-utils
  # the scenarios under Wayland: a headless compositor, Qt's Wayland platform,
  # a virtual keyboard and screenshots
  sway qt6-wayland wtype grim
  # the desktop tests: validators, the MIME database, packaging, the man page,
  # the accessibility bus
  desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file mandoc
  at-spi2-core dbus-daemon
  clang-14 libclang-rt-14-dev llvm-14 python3
  # the format and clang-tidy checks
  clang-format clang-tidy-14
  libx11-dev
  # Import and Export: libofx reads bank statements; the tests read exports
  # with hledger, ledger and Finance::QIF, and import files that ofxstatement
  # (its ISO 20022 plugin) and libofx's ofx2qif write
  libofx-dev ofx hledger ledger libfinance-qif-perl ofxstatement ofxstatement-plugins
  # the file tests: ACLs and extended attributes set as a user would, and the
  # locales the scenarios are run under besides the one the runner sets
  acl attr locales-all
)

# One query for all of them: a start of ./run waits for it.
declare -A installed=()
while read -r name status; do
  [[ $status == "install ok installed" ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ -n ${installed[$p]:-} ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
