# Shared by scripts/run and scripts/test: the packages to build the program and
# the configure-and-build step. Everything lands in build/, executables in build/bin/.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

paquetes_construccion=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 libgl-dev libcups2-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation2 qt6-translations-l10n
)

construir() {
  local carpeta="$1"; shift
  cmake -S "$raiz" -B "$carpeta" -G Ninja "$@" >/dev/null
  cmake --build "$carpeta" --parallel "$(nproc)"
}

# Making and checking the Debian package (scripts/paquete, the package test): the
# icon's PNG sizes, dpkg-shlibdeps, and the validators of the menu entry and metadata.
paquetes_paquete=(librsvg2-bin dpkg-dev file desktop-file-utils appstream)

# The start-up measurement (bench/arranque): a virtual X server, window waiting and
# peak memory.
paquetes_arranque=(xvfb xauth xdotool x11-utils time)
