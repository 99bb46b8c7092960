#pragma once
// Reading one slip's facts from a JSON object, field by field.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calcular.h"
#include "datosdocente.h"

namespace haberes {

// A field that is missing its kind, holds a value out of its set, or is not a
// field of the facts at all. what() is a Spanish message naming the field and
// what it accepts; a value is quoted only by its start.
struct errorcampo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fields left out keep the values the windows have at start. "codigo" fills the
// position fields from the catalogue first; fields given explicitly win over it.
// Texts are taken as typed: the calculation checks those it reads. The
// seniority percents and zones accepted are those of the scale in use.
datosdocente leerdatos(const nlohmann::json& objeto, const escalasalarial& escala);

// Every fact as a field, in the form leerdatos reads back to the same facts.
nlohmann::json escribirdatos(const datosdocente& datos);

// For the reader of a line, which meets these before any object is whole:
// whether a name is a field of the facts, and the errors of a name that is no
// field, of a field given twice, and of a number too large for any reading (as
// written) given to a field.
bool escampo(std::string_view nombre);
[[noreturn]] void noescampo(std::string_view nombre);
[[noreturn]] void camporepetido(std::string_view nombre);
[[noreturn]] void numerodesbordado(std::string_view campo, std::string_view escrito, const escalasalarial& escala);

// The names of the mark fields (true or false), the deductions among them.
std::vector<std::string_view> nombresdemarcas();

// The calculation's message about an entry, led by the field it comes from.
std::string mensajedelcalculo(const errorentrada& e);

}  // namespace haberes
