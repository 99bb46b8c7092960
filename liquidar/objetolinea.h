#pragma once
// One input line read as the JSON object of a slip's facts, holding no more
// than that object: each field once, each value a text, number, mark or null.
// An array or object given as a field's value is passed over and kept as an
// empty one, for the field's own check to refuse; reading stops at the first
// name that is no field. The one object kept whole is "cobrado", the paid
// amounts by code (comparar.h).
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "escala.h"

namespace haberes {

// A line that is not one JSON object. what() is a Spanish message.
struct errorlinea : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws errorlinea when the line is not JSON, not an object, or holds a NUL
// byte; errorcampo (entrada.h) for a name that is no field, a field given
// twice, or a number too large to read given to a field (what the field
// accepts comes from the scale in use).
nlohmann::json leerobjeto(std::string_view linea, const escalasalarial& escala);

}  // namespace haberes
