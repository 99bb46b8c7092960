/*
 * Splits a descriptor's input into lines through the fixed block in lectorlineas. leerlinea
 * consumes [inicio, fin) and calls llenar only when that range is empty. The position and the end
 * and error state persist between calls, so one lectorlineas must serve all lines of a descriptor.
 */
#include "lineas.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace haberes {

namespace {

// Reads the next block; false at the end of the input or on an error.
bool llenar(lectorlineas& l, bool& error) {
    for (;;) {
        const ssize_t leidos = read(l.descriptor, l.bloque.data(), l.bloque.size());
        if (leidos > 0) {
            l.inicio = 0;
            l.fin = static_cast<std::size_t>(leidos);
            return true;
        }
        if (leidos == 0) {
            l.terminado = true;
            return false;
        }
        if (errno != EINTR) {
            error = true;
            l.error = errno;
            return false;
        }
    }
}

}  // namespace

leida leerlinea(lectorlineas& l, std::string& linea) {
    linea.clear();
    bool algo = false;   // some byte of this line was read
    bool larga = false;  // it passed the limit: its bytes are dropped
    for (;;) {
        if (l.inicio == l.fin) {
            bool error = false;
            // After terminado is set the descriptor is not read again. A last line without a
            // newline is still returned before fin.
            if (l.terminado || !llenar(l, error)) {
                if (error) return leida::fallo;
                if (!algo) return leida::fin;
                return larga ? leida::larga : leida::linea;
            }
        }
        const char* desde = l.bloque.data() + l.inicio;
        const std::size_t disponibles = l.fin - l.inicio;
        const auto* salto = static_cast<const char*>(std::memchr(desde, '\n', disponibles));
        const std::size_t tramo = salto ? static_cast<std::size_t>(salto - desde) : disponibles;
        algo = true;
        // Once the line would pass largomaximo, what was kept is dropped and the rest is skipped
        // to the newline. With a limit of 10, a 15-byte line returns larga and leaves linea empty.
        if (!larga && linea.size() + tramo > l.largomaximo) {
            larga = true;
            linea.clear();
        }
        if (!larga) linea.append(desde, tramo);
        l.inicio += tramo;
        if (salto) {
            ++l.inicio;
            return larga ? leida::larga : leida::linea;
        }
    }
}

// Only bytes already in the block count here; the descriptor is not polled.
bool hayesperando(const lectorlineas& l) { return l.inicio < l.fin; }

}  // namespace haberes
