#pragma once
// One input line read as the JSON object of a slip's facts, holding no more
// than that object: each field once, each value a text, number, mark or null.
// An array or object given as a field's value is passed over, kept only as
// its text in the line, for the field's own check to refuse. A name that is no
// field is refused, unless the line is of a later format (below).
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

// The format of the slip lines and files this program reads and writes, as
// their field "formato" gives it (a line without it is of the first format,
// as every file saved before the field existed). A field added to the table
// of entries comes with the next format: a line of a later format may hold
// fields this program does not know, which are passed over and named in a
// notice; in a line of this format or an earlier one an unknown field is
// refused, as a typing error must not pass.
#ifndef HABERES_PRUEBA_FORMATO_NUEVO
inline constexpr int formatoentradas = 1;
#else
inline constexpr int formatoentradas = 2;  // the test of the next format (pruebas_formatonuevo)
#endif

// The fields of the line's object, in their order. Its `escrito` views point
// into the line, which must outlive it.
struct objetoleido {
    std::vector<campoleido> campos;
    int formato = 1;  // the line's "formato", when it is a whole number
    // Fields of a later format, passed over, in their order.
    std::vector<std::string> desconocidos = {};

    const valorleido* busca(int indice) const {
        for (const campoleido& c : campos)
            if (c.indice == indice) return &c.valor;
        return nullptr;
    }
};

// Throws errorlinea when the line is not JSON, not an object, holds a NUL
// byte or a byte that is not UTF-8; errorcampo (camposlinea.h) for a name that is
// no field in a line that is not of a later format, a field given twice, or a
// number too large to read given to a field (what the field accepts comes from
// the scale in use).
objetoleido leerobjeto(std::string_view linea, const escalasalarial& escala);

// What the notice of a line of a later format says after naming the line or
// file: "es de un formato más nuevo (2) que el que lee este programa (1): no
// se usa su campo «Escuela», que este programa no conoce." Empty when no field
// was passed over.
std::string avisoformato(const objetoleido& objeto);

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
