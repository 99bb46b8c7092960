#include "escritura.h"

#include <unistd.h>

#include <cerrno>

namespace haberes {

bool vaciar(escritura& salida) {
    if (salida.error != 0) return false;
    std::size_t hecho = 0;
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

namespace {

struct razonerror {
    int error;
    std::string_view texto;
};

constexpr razonerror razones[] = {
    {EPIPE, "el programa que leía la salida la cerró"},
    {ENOSPC, "no queda lugar en el dispositivo"},
    {EDQUOT, "se agotó la cuota de disco"},
    {EFBIG, "el archivo llegó a su tamaño máximo"},
    {EBADF, "el descriptor no está abierto para esta operación"},
    {EIO, "error de entrada y salida del dispositivo"},
    {EISDIR, "es un directorio"},
    {EINVAL, "el descriptor no admite esta operación"},
    {EAGAIN, "el descriptor no bloquea y no está listo"},
    {EACCES, "permiso denegado"},
    {EPERM, "operación no permitida"},
    {ECONNRESET, "la conexión se cortó"},
    {ENXIO, "el dispositivo no existe"},
    {ENOMEM, "no hay memoria suficiente"},
};

}  // namespace

std::string razon(int error) {
    for (const razonerror& r : razones)
        if (r.error == error) return std::string(r.texto);
    return "error del sistema número " + std::to_string(error);
}

}  // namespace haberes
