/*
 * Tries each scale of the history, other than the one in use, as a single cause of the
 * differences. The facts are computed again on that scale and compared with the paid slip. The
 * first scale on which no row or total differs is returned, with a Spanish sentence that names it
 * and the date it took effect.
 */
#include "escalacausa.h"

#include "cadena.h"
#include "comparacion.h"

namespace haberes {

std::optional<escalacausa> buscarescalacausa(const datosdocente& datos, const escalasalarial& enuso,
                                              const std::vector<escaladehistoria>& historia,
                                              const cobrado& pagado, char separador, bool completo) {
    if (pagado.empty()) return std::nullopt;
    for (const escaladehistoria& e : historia) {
        if (mismaescala(*e.escala, enuso)) continue;
        try {
            const liquidado otra = liquidar(datos, *e.escala, separador, false);
            if (haydiferencias(comparar(otra.hecho, otra.liq, pagado, separador, completo))) continue;
        } catch (const errorentrada&) {
            continue;
        }
        return escalacausa{e.escala, "Con la escala «" + e.escala->nombre + "» (vigente desde " +
                                         e.escala->vigentedesde + ") todos los renglones darían lo cobrado."};
    }
    return std::nullopt;
}

}  // namespace haberes
