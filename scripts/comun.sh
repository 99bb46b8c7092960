# Shared by scripts/run and scripts/test: the packages to build the program and
# the configure-and-build step. Everything lands in build/, executables in build/bin/.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the application need.
paquetes_construccion=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libcups2-dev
  nlohmann-json3-dev rapidjson-dev
  fonts-liberation2 qt6-translations-l10n
)
# What the tests and benchmarks need besides (scripts/test).
paquetes_construccion_pruebas=(libgtest-dev libbenchmark-dev)

# Configures (quietly, but showing cmake's output when it fails) and builds.
construir() {
  local carpeta="$1"; shift
  local registro
  registro="$(mktemp)"
  if ! cmake -S "$raiz" -B "$carpeta" -G Ninja "$@" >"$registro" 2>&1; then
    cat "$registro" >&2
    rm -f "$registro"
    echo "No se pudo configurar la construcción en $carpeta" >&2
    return 1
  fi
  rm -f "$registro"
  cmake --build "$carpeta" --parallel "$(nproc)"
}

# Making and checking the Debian package (scripts/paquete, the package test): the
# icon's PNG sizes, dpkg-shlibdeps, and the validators of the menu entry and metadata.
paquetes_paquete=(librsvg2-bin dpkg-dev file desktop-file-utils appstream)

# The start-up measurement (bench/arranque): a virtual X server, window waiting and
# peak memory.
paquetes_arranque=(xvfb xauth xdotool x11-utils time)
