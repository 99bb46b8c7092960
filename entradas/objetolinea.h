#pragma once
// One input line read as the JSON object of a slip's facts, holding no more
// than that object: each field once, each value a text, number, mark or null.
// An array or object given as a field's value is passed over, kept only as
// its text in the line, for the field's own check to refuse; reading stops at
// the first name that is no field.
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "escala.h"
#include "tablaentradas.h"

namespace haberes {

// A line that is not one JSON object. what() is a Spanish message.
struct errorlinea : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class clasevalor : std::uint8_t { nulo, marca, numero, texto, arreglo, objeto };

struct valorleido {
    clasevalor clase = clasevalor::nulo;
    bool marca = false;
    std::string texto;         // a text's characters; a number as written
    std::string_view escrito;  // the value as it stands in the line, for quoting it
};

struct campoleido {
    std::string_view nombre;  // the field's own name, as the fields' table holds it
    int indice = 0;  // its place among the fields, as indicecampo (camposlinea.h) gives it
    valorleido valor;
};

// The fields of a line: each can come once.
constexpr int cantidadcamposdedatos = static_cast<int>(std::size(entradas));

// The fields of the line's object, in their order. Its `escrito` views point
// into the line, which must outlive it.
struct objetoleido {
    std::vector<campoleido> campos;

    const valorleido* busca(int indice) const {
        for (const campoleido& c : campos)
            if (c.indice == indice) return &c.valor;
        return nullptr;
    }
};

// Throws errorlinea when the line is not JSON, not an object, holds a NUL
// byte or a byte that is not UTF-8; errorcampo (camposlinea.h) for a name that is
// no field, a field given twice, or a number too large to read given to a field
// (what the field accepts comes from the scale in use).
objetoleido leerobjeto(std::string_view linea, const escalasalarial& escala);

// One name and value of an object given as a field's value.
struct parleido {
    std::string nombre;
    valorleido valor;
};
// The names and values of an object as it stands in the line (a field's
// `escrito`), in their order; a value that is itself an array or an object
// comes with that kind and is not read into. Throws errorlinea when the text
// is not one object.
std::vector<parleido> leerpares(std::string_view objeto);

}  // namespace haberes
