#pragma once
// Why the TOML parser refused a scale file, in the words of a teacher who
// edits one: each description toml++ gives is recognised here, once, and said
// in Spanish; the key it names, when it names one, is given apart, to stand
// with the line.
#include <string>
#include <string_view>

namespace haberes {

struct razonparser {
    std::string que;    // a sentence that follows «El archivo … (línea N):»
    std::string clave;  // the key the description names, or empty
};

// `descripcion` is toml++'s own (parse_error::description()), `linea` the
// line of the file it gives and `columna` the column of the fault on it.
razonparser razontoml(std::string_view descripcion, std::string_view linea, int columna);

// The key written before '=' on a line of the file: «conyuge» in «conyuge =
// 1e309». Empty on a line that is not a key and its value.
std::string claveenlinea(std::string_view linea);

}  // namespace haberes
