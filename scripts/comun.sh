# Shared by scripts/run and scripts/test: the packages to build the program and
# the configure-and-build step. Everything lands in build/, executables in build/bin/.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

paquetes_construccion=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 libgl-dev libcups2-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation2
)

construir() {
  local carpeta="$1"; shift
  cmake -S "$raiz" -B "$carpeta" -G Ninja "$@" >/dev/null
  cmake --build "$carpeta" --parallel "$(nproc)"
}
