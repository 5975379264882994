#!/usr/bin/env bash
# Installs everything the client, its tests and its test tools need on Debian 12.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

PACKAGES=(
  # toolchain
  build-essential clang lld libclang-rt-14-dev cmake ninja-build ccache pkg-config git
  # llvm-symbolizer: the sanitizers name a report's frames with it, and their suppressions match by those names
  llvm
  # the format check of the C core's sources
  clang-format
  # libraries of the client
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev
  qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qtcore qml6-module-qtqml-models
  qml6-module-qtqml qml6-module-qt-labs-settings qml6-module-qt-labs-platform
  libqt6svg6 libqt6opengl6-dev
  # WebP and the other picture formats of the background pictures
  qt6-image-formats-plugins
  # Qt's own texts (the file dialogs' labels and buttons) in the chosen language
  qt6-translations-l10n
  libsdl2-dev libsdl2-ttf-dev
  # EGL and Mesa's EGL driver: the interface draws with OpenGL through EGL, and
  # start-up loads the driver early through it
  libegl-dev libegl-mesa0
  libavcodec-dev libavutil-dev libswscale-dev libavformat-dev
  libplacebo-dev libvulkan-dev
  # Vulkan on the CPU (lavapipe) for the hardware-frame tests of the video renderers
  mesa-vulkan-drivers
  libopus-dev libssl-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # an independent ST 2084 (PQ) curve for the HDR brightness scale's check
  libzimg-dev
  xvfb xauth openbox xdotool x11-utils openssl gdb iproute2 procps nftables util-linux
  # Xlib for the input tests' window of another program
  libx11-dev
  # the X server's current cursor image (XFixes), read by the remote cursor tests
  libxfixes-dev
  # the X clipboard, read and written by the clipboard helper's stream test
  xclip
  # fc-query: the QML tests compare the theme's family names with the bundled font files
  fontconfig
  # faces for the scripts of the translations (Hebrew, Arabic, Devanagari, Tamil, Thai; CJK)
  fonts-noto-core fonts-noto-cjk
  ffmpeg tshark coturn
  # the accessibility bus on which the command-line page tests read the
  # window's texts as a screen reader does, and its Python bindings
  at-spi2-core gir1.2-atspi-2.0 python3-gi
  libenet-dev libjerasure-dev libisal-dev
  # the Windows sources, cross-built with mingw-w64 and run under wine; for
  # Arm64 Windows compiled by clang over mingw-w64-common's headers
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev mingw-w64-common wine64 wine
  # the Arm (NEON) kernels, cross-built and run under emulation
  gcc-aarch64-linux-gnu libc6-dev-arm64-cross qemu-user
  # the local test host
  python3 python3-cryptography python3-numpy python3-pytest python3-enet python3-zfec python3-openssl python3-av
  # rewrites single fields of H.264 parameter sets for the decoder tests
  python3-bitstring
  # real mDNS peers of the mDNS engine tests, run only inside network namespaces
  python3-dnspython python3-zeroconf avahi-daemon avahi-utils dbus libfaketime
  # fixture pictures of the background tests, and their check after conversion
  python3-pil imagemagick
  # lists the update tests' archives as an outside reader sees them
  unzip
  # the host's file-mapping session endpoint in the file-mapping client tests
  python3-websockets
  # the two ends of the USB forwarding tunnel tests (a USB/IP server and a real
  # USB/IP client, run only inside network namespaces) and the relay the
  # tunnel's benchmark compares with
  usbip socat
  # a private sound server whose default source plays a tone, for the
  # microphone tests (pactl asks it whether it is ready)
  pulseaudio pulseaudio-utils
)

# avahi-daemon must never run in the machine's own namespace, where it would
# announce on the real interfaces: the tests start it inside namespaces they
# create. Service starts are refused while packages install, and its units
# stay disabled where systemd runs.
temporary_policy=""
if [ ! -e /usr/sbin/policy-rc.d ]; then
  temporary_policy=/usr/sbin/policy-rc.d
  printf '#!/bin/sh\nexit 101\n' >"$temporary_policy"
  chmod 755 "$temporary_policy"
fi
remove_temporary_policy() {
  if [ -n "$temporary_policy" ]; then rm -f "$temporary_policy"; fi
}
trap remove_temporary_policy EXIT

# One question to dpkg for every package (one call per package took seconds).
# Packages dpkg has never heard of are left out of its answer, so they count as missing.
declare -A installed=()
while read -r name status; do
  [ "$status" = "ii" ] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # tshark asks whether non-root users may capture; the default (no) is right here
  echo "wireshark-common wireshark-common/install-setuid boolean false" | debconf-set-selections 2>/dev/null || true
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
  systemctl disable --now avahi-daemon.service avahi-daemon.socket >/dev/null 2>&1 || true
fi
