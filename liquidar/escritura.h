#pragma once
// Output to a file descriptor, gathered into blocks and written with write(2):
// the first write that fails is known at once, with its errno
// (razonsistema says it in words).
#include <cstddef>
#include <string>
#include <string_view>

namespace haberes {

struct escritura {
    int descriptor = 1;
    std::string pendiente;  // written by the next vaciar
    int error = 0;          // errno of the write that failed; 0 while all went out
};

// Blocks of this size are written as soon as they are full.
constexpr std::size_t bloqueescritura = 64 * 1024;

// Adds to what is pending and writes it once a block is full; false when a
// write failed (then and on every later call).
bool escribir(escritura& salida, std::string_view texto);
// Writes all that is pending; false when a write failed.
bool vaciar(escritura& salida);

}  // namespace haberes
