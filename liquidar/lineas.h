#pragma once
// Lines from a file descriptor, each held only up to a fixed length: a longer
// line is passed over to its end, never held whole, and reported as such.
#include <array>
#include <cstddef>
#include <string>

namespace haberes {

enum class leida {
    linea,   // a line, in `linea`, without its newline
    larga,   // a line longer than the limit, passed over; `linea` is empty
    fin,     // no more input
    fallo,   // the input could not be read (lectorlineas::error tells why)
};

struct lectorlineas {
    int descriptor = 0;
    std::size_t largomaximo = 0;
    std::array<char, 64 * 1024> bloque{};
    std::size_t inicio = 0;  // the unread bytes of `bloque` are [inicio, fin)
    std::size_t fin = 0;
    bool terminado = false;  // the descriptor reached its end
    int error = 0;           // errno of the read that failed
};

// The next line. The last line needs no newline at its end. `linea` never
// grows beyond lector.largomaximo bytes.
leida leerlinea(lectorlineas& lector, std::string& linea);

// True when input already read is waiting: the next line needs no wait.
bool hayesperando(const lectorlineas& lector);

}  // namespace haberes
