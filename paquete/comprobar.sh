#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, validates it with the Debian
# tools (lintian too, when it is installed), unpacks it into a temporary root and
# checks what a user would get there.
# Usage: comprobar.sh CPACK BUILD_FOLDER PACKAGE VERSION ID
set -uo pipefail

cpack="$1" construccion="$2" nombre="$3" version="$4" id="$5"
programas=(simulador-haberes liquidar-haberes)
tamanos_png=(16 24 32 48 64 128 256)

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fallas=0
falla() { echo "FALLA: $*"; fallas=$((fallas + 1)); }

# The package, built as scripts/paquete builds it, but into the scratch folder.
if ! "$cpack" -G DEB --config "$construccion/CPackConfig.cmake" -B "$tmp/salida" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FALLA: cpack no armó el paquete"
  exit 1
fi
shopt -s nullglob
debs=("$tmp"/salida/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FALLA: se esperaba un solo .deb, hay ${#debs[@]}: ${debs[*]}"
  exit 1
fi
deb="${debs[0]}"
echo "== dpkg-deb --info $(basename "$deb")"
dpkg-deb --info "$deb" || falla "dpkg-deb --info no lee el paquete"

# Control fields.
campo() { dpkg-deb --field "$deb" "$1"; }
esperar_campo() {
  local obtenido; obtenido="$(campo "$1")"
  [ "$obtenido" = "$2" ] || falla "campo $1: esperado '$2', obtenido '$obtenido'"
}
esperar_campo Package "$nombre"
esperar_campo Version "$version"
esperar_campo Architecture "$(dpkg --print-architecture)"
esperar_campo Section misc
[ -n "$(campo Maintainer)" ] || falla "campo Maintainer vacío"
[ -n "$(campo Description)" ] || falla "campo Description vacío"
depends="$(campo Depends)"
nombres_depends="$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')"
# fonts-liberation2 and libcups2 are declared by hand; the rest must come from
# dpkg-shlibdeps.
for dependencia in fonts-liberation2 libcups2 libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$dependencia" <<<"$nombres_depends" \
    || falla "Depends no nombra $dependencia: '$depends'"
done
# Qt's own dialogs in Spanish with apt's defaults; a print server offered.
esperar_campo Recommends qt6-translations-l10n
esperar_campo Suggests cups

# Contents: exactly what a user needs, every file owned by root.
echo "== dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$tmp/contenido" || falla "dpkg-deb --contents no lee el paquete"
esperados=(
  ./usr/share/applications/"$id".desktop
  ./usr/share/metainfo/"$id".metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/"$id".svg
  ./usr/share/doc/"$nombre"/copyright
  ./usr/share/"$nombre"/escalas/escala-referencia.toml
  ./usr/share/doc/"$nombre"/changelog.gz
)
for programa in "${programas[@]}"; do
  esperados+=(./usr/bin/"$programa" ./usr/share/man/man1/"$programa".1.gz)
done
for lado in "${tamanos_png[@]}"; do esperados+=(./usr/share/icons/hicolor/"${lado}x${lado}"/apps/"$id".png); done
archivos="$(awk '$1 !~ /^d/ {print $6}' "$tmp/contenido")"
for archivo in "${esperados[@]}"; do
  grep -qxF "$archivo" <<<"$archivos" || falla "el paquete no trae $archivo"
done
# A here-string, not a pipe: with pipefail, grep -q leaving at the first match
# can kill printf with SIGPIPE and fail the check at random.
lista="$(printf '%s\n' "${esperados[@]}")"
for archivo in $archivos; do
  grep -qxF "$archivo" <<<"$lista" || falla "el paquete trae un archivo de más: $archivo"
done
awk '$2 != "root/root" {print $2, $6}' "$tmp/contenido" | while read -r dueno archivo; do
  echo "FALLA: $archivo pertenece a $dueno, no a root/root"
done | grep . && fallas=$((fallas + 1))

# Unpacked into a temporary root, as dpkg would install it.
raiz="$tmp/raiz"
dpkg -x "$deb" "$raiz" || falla "dpkg -x no desempaqueta el paquete"

for programa in "${programas[@]}"; do
  ejecutable="$raiz/usr/bin/$programa"
  [ -f "$ejecutable" ] || continue
  [ -x "$ejecutable" ] || falla "usr/bin/$programa no es ejecutable"
  file -b "$ejecutable" | grep -q '^ELF' || falla "usr/bin/$programa no es un ELF: $(file -b "$ejecutable")"
  if ldd "$ejecutable" | grep -q 'not found'; then
    falla "usr/bin/$programa tiene bibliotecas sin resolver: $(ldd "$ejecutable" | grep 'not found' | tr '\n' ' ')"
  fi
done
# The installed tool works on its own, away from the build folder.
if [ -x "$raiz/usr/bin/liquidar-haberes" ]; then
  salida="$(echo '{"Docente":"Perez Ana","categoria":"cargo","codigo":"604","antig":30,"zona":2}' \
    | "$raiz/usr/bin/liquidar-haberes" --separador , 2>&1)"
  grep -q '"liquidacion"' <<<"$salida" || falla "liquidar-haberes instalado no liquida un recibo; dijo: $salida"
  # The scale the package installs is a scale file the tool reads.
  escala="$raiz/usr/share/$nombre/escalas/escala-referencia.toml"
  salida="$(echo '{"categoria":"cargo","codigo":"604"}' \
    | "$raiz/usr/bin/liquidar-haberes" --separador , --escala "$escala" 2>&1)"
  grep -q '"escala":"Escala de referencia' <<<"$salida" \
    || falla "liquidar-haberes no liquida con la escala instalada; dijo: $salida"
fi

# Each program answers --version and --help by itself, without a display, and
# its manual page reads without a warning from man and names every option that
# --help lists.
for programa in "${programas[@]}"; do
  ejecutable="$raiz/usr/bin/$programa"
  [ -x "$ejecutable" ] || continue
  version_dicha="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ejecutable" --version 2>&1 | head -n 1)"
  [ "$version_dicha" = "$programa $version" ] \
    || falla "$programa --version dice '$version_dicha', se esperaba '$programa $version'"
  ayuda="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ejecutable" --help 2>&1)" \
    || falla "$programa --help no termina con 0: $ayuda"
  pagina="$raiz/usr/share/man/man1/$programa.1.gz"
  [ -f "$pagina" ] || continue
  gzip -t "$pagina" || falla "man1/$programa.1.gz no es un gzip válido"
  if command -v man >/dev/null; then
    texto="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>"$tmp/man.err")" \
      || falla "man no muestra la página de $programa"
    [ -s "$tmp/man.err" ] && falla "man advierte sobre la página de $programa: $(cat "$tmp/man.err")"
    grep -q '^NOMBRE' <<<"$texto" || falla "la página de $programa no tiene la sección NOMBRE"
    for opcion in $(grep -oE '(^|[ ,[])--[a-z]+' <<<"$ayuda" | grep -oE -- '--[a-z]+' | sort -u); do
      grep -qF -- "$opcion" <<<"$texto" || falla "la página de $programa no nombra $opcion, que --help lista"
    done
  fi
done

# The menu entry: valid, and what it names is in the package.
escritorio="$raiz/usr/share/applications/$id.desktop"
if [ -f "$escritorio" ]; then
  echo "== desktop-file-validate"
  desktop-file-validate "$escritorio" || falla "desktop-file-validate rechaza $id.desktop"
  exec_programa="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$escritorio")"
  [ -x "$raiz/usr/bin/$exec_programa" ] || falla "Exec=$exec_programa no está en usr/bin del paquete"
  icono="$(sed -n 's/^Icon=//p' "$escritorio")"
  [ "$icono" = "$id" ] || falla "Icon=$icono, se esperaba $id (el icono instalado)"
fi

# The AppStream metadata: valid, its release is this version, its launchable exists.
metainfo="$raiz/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$metainfo" ]; then
  echo "== appstreamcli validate --no-net"
  appstreamcli validate --no-net "$metainfo" || falla "appstreamcli validate rechaza $id.metainfo.xml"
  # The whole tree: the metadata together with the desktop entry and the icons it names.
  appstreamcli validate-tree --no-net "$raiz" || falla "appstreamcli validate-tree rechaza el árbol instalado"
  ultima="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
  [ "$ultima" = "$version" ] || falla "la última versión en $id.metainfo.xml es '$ultima', el paquete es '$version'"
  lanzable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
  [ -f "$raiz/usr/share/applications/$lanzable" ] || falla "launchable $lanzable no está en usr/share/applications"
fi

# The icon at each size.
for lado in "${tamanos_png[@]}"; do
  png="$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
  [ -f "$png" ] || continue
  file -b "$png" | grep -q "PNG image data, $lado x $lado," || falla "icono ${lado}x${lado}: $(file -b "$png")"
done

# Debian's own package checker, with every tag it knows: an error or a warning
# fails; the informational and pedantic notes are shown.
if command -v lintian >/dev/null; then
  echo "== lintian -I -E --pedantic"
  lintian -I -E --pedantic --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err"
  estado_lintian=$?
  cat "$tmp/lintian"
  grep -v 'running with root privileges' "$tmp/lintian.err" >&2
  if grep -E '^[EW]: ' "$tmp/lintian" >/dev/null; then
    falla "lintian informa errores o advertencias"
  elif [ "$estado_lintian" -ne 0 ]; then
    falla "lintian terminó con $estado_lintian sin informar errores: no revisó el paquete"
  fi
else
  echo "== lintian no está instalado (paquete lintian): no se corre"
fi

if [ "$fallas" -ne 0 ]; then
  echo "paquete $(basename "$deb"): $fallas fallas"
  exit 1
fi
echo "paquete $(basename "$deb"): correcto"
