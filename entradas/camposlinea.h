#pragma once
// Reading one slip's facts from a JSON object, field by field.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calcular.h"
#include "datosdocente.h"
#include "escritorjson.h"
#include "importecobrado.h"
#include "objetolinea.h"
#include "tablaentradas.h"

namespace haberes {

// A field that is missing its kind, holds a value out of its set, or is not a
// field of the facts at all. what() is a Spanish message naming the field and
// what it accepts; a value is quoted as it stands in the line, by its start
// when long.
struct errorcampo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fields of a line that are no fact: the paid slip, by receipt code, and
// the name of the scale the slip was kept with.
inline constexpr std::string_view campocobrado = entradade("cobrado").campo;
inline constexpr std::string_view campoescala = entradade("escala").campo;
inline constexpr std::string_view campocompleto = entradade("completo").campo;
inline constexpr std::string_view campoperiodo = entradade("periodo").campo;
inline constexpr std::string_view campootraescala = entradade("comparar_escala").campo;
inline constexpr std::string_view campoformato = entradade("formato").campo;

// The format a "formato" value gives: a whole number from 1; nothing for any
// other value, which leerdatos refuses.
std::optional<int> leerformato(const valorleido& valor);

// The month of a line's "periodo", read before its other fields (it chooses
// the scale they are read with); empty when the line gives none. Throws
// errorcampo for a value that is no month.
std::string leerperiodo(const objetoleido& objeto);

// Fields left out keep the values the windows have at start. "codigo" fills the
// position fields from the catalogue first; fields given explicitly win over it.
// Texts are taken as typed: the calculation checks those it reads. The
// seniority percents and zones accepted are those of the scale in use.
datosdocente leerdatos(const objetoleido& objeto, const escalasalarial& escala);

// Every fact as a field, in the form leerdatos reads back to the same facts,
// into an object the writer has open.
void escribirdatos(const datosdocente& datos, escritorjson& salida);
// Only the facts that differ from what leerdatos gives for a field left out
// (the values the windows have at start), which it reads back to the same
// facts: a slip file's form.
void escribirdistintos(const datosdocente& datos, escritorjson& salida);

// A receipt holds a few dozen rows at most and its totals: more paid codes
// than this are no paid slip, and are refused before any is read.
constexpr std::size_t maximocobrados = 100;

// The paid amounts of a "cobrado" object, in the order written; each must be
// a text, or null for a row that is not on the paid slip; each code given
// once and at most maximocobrados of them. With `legibles`, each text must
// also be an amount under `separador`. Throws errorcampo naming the field
// and code.
cobrado leercobrados(const valorleido& valor, char separador, bool legibles);

// Whether the line says its paid slip has no rows besides those in "cobrado"
// ("completo": true); false when the field is missing. Throws errorcampo when
// it is no tick.
bool leercompleto(const objetoleido& objeto);

// The paid slip of a line or a slip file, read in one place for every front
// end: "completo" first, then "cobrado" (leercobrados, with `separador` and
// `legibles`).
struct pagadoleido {
    haberes::cobrado cobrado;
    bool completo = false;
    bool concobrado = false;  // the line gives "cobrado", even an empty one
};
pagadoleido leerpagado(const objetoleido& objeto, char separador, bool legibles);

// The paid slip as a slip file holds it, into an object the writer has open:
// "cobrado" with the amounts as typed (null for a row not on the paid slip)
// unless there are none, and "completo" only when true.
void escribirpagado(const cobrado& pagado, bool completo, escritorjson& salida);

// For the reader of a line, which meets these before any object is whole:
// the place of a name among the fields of the facts in the byte order of their
// names (below cantidadcamposdedatos), or -1 when it is no field; and the
// errors of a name that is no field, of a field given twice, and of a number
// too large for any reading (as written) given to a field.
int indicecampo(std::string_view nombre);
// The name of the field at that place.
std::string_view nombrecampo(int indice);
[[noreturn]] void noescampo(std::string_view nombre);
[[noreturn]] void camporepetido(std::string_view nombre);
[[noreturn]] void numerodesbordado(std::string_view campo, std::string_view escrito, const escalasalarial& escala);
// The error of a value of a kind no field takes (an array or an object), met
// before it is read whole.
[[noreturn]] void valorrechazado(std::string_view campo, const valorleido& valor, const escalasalarial& escala);

// The names of the mark fields (true or false), the deductions among them.
std::vector<std::string_view> nombresdemarcas();

// A line with no "categoria": the field and its values named, for the tool's
// users, who write the field.
std::string faltacategoria();

// The calculation's message about an entry, led by the field it comes from.
std::string mensajedelcalculo(const errorentrada& e);

}  // namespace haberes
