# Shared by scripts/run, scripts/test and scripts/paquete: the packages to build
# the program, Debian's build flags and the configure-and-build step. Each
# command has its own build folder, executables in its bin/: scripts/test
# build/, scripts/run and scripts/paquete build-programa/ (the same
# configuration), so running one after another rebuilds nothing.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the application need.
paquetes_construccion=(
  cmake ninja-build g++ pkg-config dpkg-dev librsvg2-bin
  qt6-base-dev libgl-dev libcups2-dev
  nlohmann-json3-dev libtomlplusplus-dev rapidjson-dev libfmt-dev libfast-float-dev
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

# Debian's build flags, with every hardening feature (dpkg-buildflags, package
# dpkg-dev), as cmake arguments in the array banderas_debian: the programs are
# built as a Debian package is. Read in the source folder, so that the flags that
# name the current folder are the same from wherever a command is started.
banderas_debian=()
leer_banderas_debian() {
  local cppflags cxxflags ldflags
  cppflags="$(cd "$raiz" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
  cxxflags="$(cd "$raiz" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
  ldflags="$(cd "$raiz" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
  banderas_debian=("-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags")
}

# Making and checking the Debian package (scripts/paquete, the package test): the
# icon's PNG sizes, dpkg-shlibdeps, the validators of the menu entry and metadata,
# and lintian.
paquetes_paquete=(librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian)

# The start-up measurement (bench/arranque): a virtual X server, window waiting,
# peak memory, and the instruction count (bench/arranque-instrucciones).
paquetes_arranque=(xvfb xauth xdotool x11-utils time valgrind)

# The web edition (scripts/web, and scripts/test's browser test): Debian's
# emscripten and node, the ground floor's header-only libraries.
paquetes_web=(
  cmake ninja-build emscripten nodejs librsvg2-bin
  libfmt-dev libfast-float-dev libtomlplusplus-dev rapidjson-dev
)
# Builds the page into build-web/ (the module through emcmake in build-wasm/);
# arguments go to cmake.
# Debian's node does not look in /usr/share/nodejs, where emscripten's acorn is.
# Workbox, which the page's service worker runs, comes from web/aplicacion/'s
# lock file (npm ci, only when what is installed is not what the lock says).
construir_web() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  local aplicacion="$raiz/web/aplicacion"
  if ! cmp -s "$aplicacion/package-lock.json" "$aplicacion/node_modules/.package-lock-ci.json" 2>/dev/null; then
    certificados_node
    npm ci --prefix "$aplicacion" --no-audit --no-fund --loglevel=error
    cp "$aplicacion/package-lock.json" "$aplicacion/node_modules/.package-lock-ci.json"
  fi
  local registro
  registro="$(mktemp)"
  if ! emcmake cmake -S "$raiz" -B "$raiz/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$registro" 2>&1; then
    cat "$registro" >&2
    rm -f "$registro"
    echo "No se pudo configurar la construcción en $raiz/build-wasm" >&2
    return 1
  fi
  rm -f "$registro"
  cmake --build "$raiz/build-wasm" --parallel "$(nproc)"
}

# npm checks the registry's certificate against node's own list only; where the
# way out passes a proxy whose certificate the system trusts (as on a machine
# whose login shell does not bring NODE_EXTRA_CA_CERTS), npm ci fails with
# SELF_SIGNED_CERT_IN_CHAIN unless node also reads the system's list.
certificados_node() {
  if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
  fi
}
