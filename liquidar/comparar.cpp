// The scale a line with a paid slip names.
#include "comparar.h"

#include "camposlinea.h"
#include "cita.h"
#include "escalas.h"

namespace haberes {

// The value must be a quoted text equal to the full name of the scale in use; a number or another
// name throws errorcampo, the second naming both scales.
void revisarescala(const valorleido& valor, const escalasalarial& escala) {
    if (valor.clase != clasevalor::texto)
        throw errorcampo("el campo " + citar(campoescala) + " debe ser el nombre de la escala entre comillas");
    if (valor.texto != nombrecompleto(escala))
        throw errorcampo("el campo " + citar(campoescala) + " nombra la escala " + citar(valor.texto) +
                         ", pero se liquida con " + citar(nombrecompleto(escala)) +
                         ": elija esa escala con --escala o quite el campo");
}

}  // namespace haberes
