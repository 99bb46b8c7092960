/*
 * Gathers output in salida.pendiente and sends it to the descriptor with write(2). The errno of
 * the first failed write is kept in salida.error; from then on both functions return false and
 * write nothing.
 */
#include "escritura.h"

#include <unistd.h>

#include <cerrno>

namespace haberes {

bool vaciar(escritura& salida) {
    if (salida.error != 0) return false;
    std::size_t hecho = 0;
    // Partial writes loop and EINTR retries. pendiente is cleared only once all of it went out.
    while (hecho < salida.pendiente.size()) {
        const ssize_t escritos =
            write(salida.descriptor, salida.pendiente.data() + hecho, salida.pendiente.size() - hecho);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            salida.error = errno;
            return false;
        }
        hecho += static_cast<std::size_t>(escritos);
    }
    salida.pendiente.clear();
    return true;
}

bool escribir(escritura& salida, std::string_view texto) {
    if (salida.error != 0) return false;
    salida.pendiente += texto;
    return salida.pendiente.size() < bloqueescritura || vaciar(salida);
}

}  // namespace haberes
