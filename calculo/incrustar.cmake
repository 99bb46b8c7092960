# Writes a C++ source that holds the bytes of a file: -DENTRADA=file -DSALIDA=source -DNOMBRE=name.
file(READ "${ENTRADA}" contenido HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${contenido}")
file(WRITE "${SALIDA}.tmp"
"// Generated from ${NOMBRE} at build time; do not edit.
#include \"escalaincluida.h\"

namespace haberes {
namespace {
constexpr char bytes[] = {${bytes}};
}  // namespace

std::string_view textoescalaincluida() { return {bytes, sizeof bytes}; }
std::string_view nombreescalaincluida() { return \"${NOMBRE}\"; }

}  // namespace haberes
")
file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.tmp")
