/*
 * Turns a system error number into a Spanish sentence that says what went wrong and what to do.
 * The int overload scans the table in order and returns the first entry whose number matches. A
 * number with no entry gets the system's own text inside a sentence of the same shape. The
 * error_code overload sends codes of the generic and system categories through the int overload.
 * It describes any other category by that code's own message.
 */
#include "errorsistema.h"

#include <cerrno>
#include <string_view>

namespace haberes {
namespace {

// One entry of the table: an errno value and its text. Every text ends with no final period,
// because the caller's sentence goes on after it.
struct razon {
    int numero;
    std::string_view texto;
};

// Each reason says what happened and then what to do.
constexpr razon razones[] = {
    {ENOENT, "no existe. Revise el nombre y la carpeta"},
    {ENOTDIR, "una parte del camino no es una carpeta. Revise el camino"},
    {EISDIR, "es una carpeta, no un archivo. Elija un archivo de adentro"},
    {ELOOP, "hay un bucle de enlaces simbólicos (un enlace que lleva, directa o indirectamente, a sí mismo)."
            " Corrija o borre el enlace"},
    {EACCES, "no tiene permiso. Pida acceso a quien administra la computadora, o use una carpeta suya"},
    {EPERM, "el sistema no lo permite. Pida acceso a quien administra la computadora, o use una carpeta suya"},
    {EROFS, "el disco o la carpeta es de solo lectura. Use otra carpeta"},
    {ENOSPC, "el disco está lleno. Libere espacio y vuelva a intentarlo"},
    {EDQUOT, "se agotó el espacio de disco que tiene asignado. Libere espacio y vuelva a intentarlo"},
    {EFBIG, "el archivo es más grande de lo que ese disco o el sistema admiten. Use otro disco"},
    {ENAMETOOLONG, "el nombre o el camino es demasiado largo. Use un nombre más corto o una carpeta menos honda"},
    {EIO, "el disco no respondió bien al leer o escribir (¿está dañado, o se quitó un pendrive?)."
          " Vuelva a intentarlo o use otro disco"},
    {ENXIO, "el dispositivo no está disponible. Revise que esté conectado"},
    {ENODEV, "no es un archivo sino un dispositivo. Elija un archivo común"},
    {ETXTBSY, "el archivo está en uso por un programa. Ciérrelo y vuelva a intentarlo"},
    {EBUSY, "el archivo o el disco está en uso. Ciérrelo y vuelva a intentarlo"},
    {EMFILE, "el programa tiene demasiados archivos abiertos. Ciérrelo y vuelva a abrirlo"},
    {ENFILE, "la computadora tiene demasiados archivos abiertos. Cierre otros programas"},
    {ENOMEM, "falta memoria. Cierre otros programas y vuelva a intentarlo"},
    {EXDEV, "el archivo y su destino están en discos distintos. Use una carpeta del mismo disco"},
    {EEXIST, "ya existe un archivo con ese nombre. Use otro nombre"},
    {EOPNOTSUPP, "el disco o el sistema no admite esta operación con ese archivo (¿no es un archivo común?)."
                 " Use un archivo común en una carpeta suya"},
    {EAGAIN, "el archivo no está listo para leerse (¿un dispositivo o una tubería?). Elija un archivo común"},
    {EINVAL, "el sistema no admite esta operación con ese archivo. Use un archivo común en una carpeta suya"},
    // Standard input and output, which another program may hold.
    {EPIPE, "el programa que leía la salida la cerró antes del final. Revise ese programa"},
    {ECONNRESET, "la conexión se cortó. Vuelva a intentarlo"},
    {EBADF, "la entrada o la salida no está abierta (¿se cerró al iniciar el programa?). Ábrala al iniciarlo"},
};

}  // namespace

// The lookup is linear, and the first match wins. Where two errno macros share a value on a
// platform, the earlier entry is the one shown. For a number with no entry, the result becomes «el
// sistema respondió «…». Vuelva a intentarlo, o use otro archivo u otra carpeta».
std::string razonsistema(int numero) {
    for (const razon& r : razones)
        if (r.numero == numero) return std::string(r.texto);
    // The system's own text, in English, rather than a number nobody can read.
    return "el sistema respondió «" + std::generic_category().message(numero) +
           "». Vuelva a intentarlo, o use otro archivo u otra carpeta";
}

// The value is looked up in the errno table only when the category is generic or system. A code of
// any other category keeps its own message, because its value need not be an errno.
std::string razonsistema(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return razonsistema(error.value());
    return "el sistema respondió «" + error.message() + "». Vuelva a intentarlo, o use otro archivo u otra carpeta";
}

}  // namespace haberes
