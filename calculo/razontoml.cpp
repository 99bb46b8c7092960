/*
 * Turns toml++'s English error descriptions into Spanish sentences for someone editing a scale
 * file. citado pulls out the quoted word, esnumero says whether it looks like a number, and
 * razontoml first handles the unclosed-string and overlong-number cases. The remaining
 * descriptions go through the ordered razones table, falling back to a generic message with the
 * column. claveenlinea separately recovers the key before '=' on the offending line.
 */
#include "razontoml.h"

#include <array>

#include "cita.h"

namespace haberes {
namespace {

using namespace std::string_literals;

// The text between the first pair of single quotes of a description: the
// number, the key or the table it names.
std::string_view citado(std::string_view descripcion) {
    // When there is no first quote, desde + 1 wraps to 0; the check below discards that search.
    // E.g. "value 'abc' here" gives "abc", and a single quote gives empty.
    const std::size_t desde = descripcion.find('\'');
    const std::size_t hasta = descripcion.find('\'', desde + 1);
    if (desde == std::string_view::npos || hasta == std::string_view::npos) return {};
    return descripcion.substr(desde + 1, hasta - desde - 1);
}

// A decimal number as TOML writes one: digits, a sign, a point, an exponent.
bool esnumero(std::string_view t) {
    // Only the characters are checked, not their order, so "1e3" and "1_000" pass and so does
    // "e-". Empty text is not a number.
    if (t.empty()) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '_'))
            return false;
    return true;
}

// One description of toml++ 3.3, by a part of its text, and what it means.
struct razon {
    // A substring searched for in the description.
    std::string_view contiene;
    // The Spanish sentence returned when contiene matches.
    std::string_view que;
};

// In this order: the first that a description contains says what it means.
constexpr std::array razones{
    razon{"as dotted key-value pair",
          "una clave con puntos vuelve a escribir un dato que ya está antes en el archivo: está repetido."},
    razon{"cannot redefine existing table", "esa tabla ya está escrita antes en el archivo: está repetida."},
    razon{"cannot redefine existing", "esa clave ya tiene un valor antes en el archivo: está repetida."},
    razon{"into existing inline table",
          "una tabla escrita entre llaves { } se completa en su línea: no se le pueden agregar claves después."},
    razon{"[[array-of-table]] brackets must be contiguous", "los corchetes dobles [[ ]] se escriben juntos."},
    razon{"exceeded maximum nested value depth", "tiene listas o tablas anidadas a demasiados niveles."},
    razon{"in comments", "tiene un carácter de control (que no se ve) en un comentario: quítelo."},
    razon{"control character",
          "tiene un carácter de control (que no se ve) fuera de lugar; en un texto se escribe con su escape "
          "(\\t, \\n, \\u001B)."},
    razon{"surrogates", "tiene un escape \\u de un carácter que no existe (de U+D800 a U+DFFF)."},
    razon{"greater than U+10FFFF", "tiene un escape \\U de un carácter que no existe (más allá de U+10FFFF)."},
    razon{"escape sequence",
          "tiene una barra invertida (\\) que no forma un escape de TOML: \\\\, \\\", \\t, \\n o \\u seguido de "
          "cuatro cifras hexadecimales."},
    razon{"line-ending backslashes",
          "una barra invertida (\\) que sigue el texto en la línea siguiente debe ser lo último de su línea."},
    razon{"multi-line strings are prohibited in", "una clave no puede ser un texto de varias líneas."},
    razon{"encountered end-of-file",
          "el archivo termina antes de tiempo: falta cerrar un texto, una lista o una tabla, o el valor de una "
          "clave."},
    razon{"expected '\\n' after '\\r'",
          "tiene un retorno de carro (CR) sin salto de línea: guárdelo con fines de línea de Windows o de Linux."},
    razon{"vertical tabs", "tiene una tabulación vertical o un salto de página, que no separan líneas."},
    razon{"leading zeroes", "tiene un número que empieza con un cero (como 05): escríbalo sin él."},
    razon{"underscore", "tiene un número con un guion bajo (_) fuera de lugar: escríbalo sin él."},
    razon{"hexadecimal floating-point", "tiene un número hexadecimal con decimales, que TOML no admite."},
    razon{"year", "tiene una fecha que no es válida: se escribe como 2008-01-01."},
    razon{"month", "tiene una fecha que no es válida: se escribe como 2008-01-01."},
    razon{"day", "tiene una fecha que no es válida: se escribe como 2008-01-01."},
    razon{"hour", "tiene una hora que no es válida."},
    razon{"minute", "tiene una hora que no es válida."},
    razon{"second", "tiene una hora que no es válida."},
    razon{"fractional", "tiene una hora que no es válida."},
    razon{"expected comma or closing",
          "falta una coma entre dos valores, o el cierre (] o }) de una lista o de una tabla escrita entre llaves."},
    razon{"closing '}'", "falta cerrar con } una tabla escrita entre llaves, que va entera en su línea."},
    razon{"expected '=', saw", "falta el signo = entre la clave y su valor."},
    razon{"expected value, saw", "falta el valor después del signo =."},
    razon{"blank bare keys", "tiene un encabezado de tabla [ ] sin nombre."},
    razon{"expected bare key starting character",
          "tiene una clave que empieza con un signo que no puede ir en una clave (escríbala entre comillas)."},
    razon{"expected ']'", "falta cerrar el encabezado de una tabla con ]."},
    razon{"expected a comment or whitespace",
          "después de un valor o de un encabezado [tabla] solo puede haber un comentario en la misma línea."},
    razon{"value-terminator",
          "tiene algo pegado a un valor: después de él solo puede haber una coma, un cierre o un comentario."},
    razon{"expected keys, tables",
          "una línea empieza con una clave, un encabezado [tabla] o un comentario (#), y esta no."},
    razon{"could not determine value type",
          "tiene un valor que no se puede leer: un número, un texto entre comillas, una fecha, true o false, o "
          "una lista."},
    razon{"hex digit",
          "tiene un escape \\u o \\U que no sigue con sus cifras hexadecimales (como \\u00E1 para «á»)."},
    razon{"digit",
          "tiene un número mal escrito: cifras, a lo sumo un punto decimal y un exponente (como 12.5 o 1e3)."},
    razon{"expected", "tiene algo que no corresponde en ese lugar."},
};

}  // namespace

razonparser razontoml(std::string_view descripcion, std::string_view linea, int columna) {
    // The quoted text is taken once and serves every branch: the overflow message, the unreadable
    // value and the named key.
    const std::string_view numero = citado(descripcion);
    // The line break is the control character a text between quotes meets
    // when it is not closed on its line.
    if (descripcion.find("control characters") != std::string_view::npos && columna > static_cast<int>(linea.size()))
        return {"falta la comilla que cierra un texto en esta línea (un texto de varias líneas va entre tres "
                "comillas).",
                {}};
    // A number too large for the computer, or of more digits than the parser
    // reads: a typing error that no scale holds.
    if (descripcion.ends_with("is not representable in 64 bits") ||
        (descripcion.ends_with("could not be interpreted as a value") && esnumero(numero)))
        return {"tiene un número demasiado grande para la computadora (" + citarnumero(numero) +
                    "); ningún valor de una escala llega a tanto.",
                {}};
    // Overlong numbers are caught before the generic unreadable-value branch, which would
    // otherwise take them too.
    if (descripcion.find("exceeds length limit") != std::string_view::npos ||
        descripcion.find("numeric value too long") != std::string_view::npos)
        return {"tiene un número de más de 100 cifras; ningún valor de una escala lleva tantas.", {}};
    // Reached only when the quoted text is not numeric, since numeric ones were taken above.
    if (descripcion.ends_with("could not be interpreted as a value"))
        return {"tiene un valor que no se puede leer (" + citar(numero) + ").", {}};
    // Order matters: the longer "cannot redefine existing table" precedes "cannot redefine
    // existing", and "hex digit" precedes "digit". The final entry, "expected", catches any
    // remaining description containing it.
    for (const razon& r : razones) {
        if (descripcion.find(r.contiene) == std::string_view::npos) continue;
        // Only "cannot …" descriptions name a key, except the dotted key-value ones. E.g. "cannot
        // redefine existing table 'datos'" gives clave "datos".
        const bool nombra =
            descripcion.find("cannot ") != std::string_view::npos && !descripcion.ends_with("key-value pair");
        return {std::string(r.que), nombra ? std::string(numero) : std::string()};
    }
    // Nothing matched: the message keeps only the column.
    return {"no es un archivo TOML válido (columna " + std::to_string(columna) + ").", {}};
}

std::string claveenlinea(std::string_view linea) {
    const std::size_t igual = linea.find('=');
    // A line without '=' is a header, a comment or something else, never a key with its value.
    if (igual == std::string_view::npos) return {};
    std::string_view clave = linea.substr(0, igual);
    while (!clave.empty() && (clave.front() == ' ' || clave.front() == '\t')) clave.remove_prefix(1);
    while (!clave.empty() && (clave.back() == ' ' || clave.back() == '\t')) clave.remove_suffix(1);
    // Only bare-key characters are accepted, dots included, so a quoted key such as "a b" = 1
    // gives empty.
    for (char c : clave)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.'))
            return {};
    // E.g. "  conyuge = 1e309" gives "conyuge".
    return std::string(clave);
}

}  // namespace haberes
