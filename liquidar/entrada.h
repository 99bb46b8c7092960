#pragma once
// Reading one slip's facts from a JSON object, field by field.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "datosdocente.h"

namespace haberes {

// A field that is missing its kind, holds a value out of its set, or is not a
// field of the facts at all. what() is a Spanish message naming the field.
struct errorcampo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fields left out keep the values the windows have at start. "codigo" fills the
// position fields from the catalogue first; fields given explicitly win over it.
// Numeric texts are checked with the regional `separador`.
datosdocente leerdatos(const nlohmann::json& objeto, char separador);

}  // namespace haberes
