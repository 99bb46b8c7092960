// The calculation chain: entries read, amounts calculated, receipt built.
#include "cadena.h"

#include <optional>

#include "registro.h"

namespace haberes {

liquidado liquidar(const datosdocente& datos, const escalasalarial& escala, char separador, bool explicar) {
    liquidado l;
    l.leidos = leerentradas(datos, escala, separador);
    // The record of how each amount was obtained, only when it is to be told.
    std::optional<registro> traza;
    if (explicar) traza.emplace();
    registro* registrado = traza ? &*traza : nullptr;
    l.liq = calcular(l.leidos, escala, registrado);
    l.hecho = armarrecibo(datos, l.leidos, l.liq, escala, separador, registrado);
    return l;
}

}  // namespace haberes
