// The facts of one slip from a JSON object, as the windows would hand them on.
#include "entrada.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "catalogo.h"
#include "comparar.h"
#include "escala.h"
#include "cita.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// Fields with a reading of their own.
constexpr std::string_view campocategoria = "categoria";
// "codigo" fills several text fields from the catalog and is read before the other fields in
// leerdatos.
constexpr std::string_view campocodigo = "codigo";
constexpr std::string_view campoantig = "antig";
constexpr std::string_view campozona = "zona";
// Deferred by leerdatos so that an explicit value overrides the one "antig" writes.
constexpr std::string_view campoporcantig = "porcantig";
// Also a plain text field; its presence lets a cargo line do without "codigo".
constexpr std::string_view campopunbas = "punbas";
// "cobrado" and "escala" (comparar.h) are read there, passed over here.

// Texts are taken as typed: the calculation reads and checks those it uses
// for the slip's category and ticks, as it does for the windows, and leaves
// the others alone.
struct campotexto {
    std::string_view nombre;
    // A member pointer lets one table drive reading, writing and the name lookups in escampo and
    // loqueacepta.
    std::string datosdocente::*campo;
};

struct campomarca {
    std::string_view nombre;
    bool datosdocente::*campo;
};

// Each key here is copied as a string with no check of its content.
constexpr campotexto camposdetexto[] = {
    {"Docente", &datosdocente::Docente},
    {"codigocargo", &datosdocente::codigocargo},
    {"cargox", &datosdocente::cargox},
    {"puntosbasicos", &datosdocente::puntosbasicos},
    {campopunbas, &datosdocente::punbas},
    {"jorcom", &datosdocente::jorcom},
    {"proljor", &datosdocente::proljor},
    {"tardif", &datosdocente::tardif},
    {"numerohorasmed", &datosdocente::numerohorasmed},
    {"numerohorassup", &datosdocente::numerohorassup},
    {"numhorascod06", &datosdocente::numhorascod06},
    {"numhorasincen", &datosdocente::numhorasincen},
    {"numhorascod113", &datosdocente::numhorascod113},
    {campoporcantig, &datosdocente::porcantig},
    {"cantkm", &datosdocente::cantkm},
    {"cantidadhijos", &datosdocente::cantidadhijos},
    {"cantidadhijosdisc", &datosdocente::cantidadhijosdisc},
    {"dinasist", &datosdocente::dinasist},
};

// Boolean fields; this table also feeds nombresdemarcas and the compile-time deduction check.
constexpr campomarca camposdemarca[] = {
    {"opincentivo", &datosdocente::opincentivo},
    {"transporte", &datosdocente::transporte},
    {"hijos", &datosdocente::hijos},
    {"hijosdisc", &datosdocente::hijosdisc},
    {"conyuge", &datosdocente::conyuge},
    // The deductions, under the names of their facts.
    {"Iosper", &datosdocente::Iosper},
    {"Osplad", &datosdocente::Osplad},
    {"APORTEJUB", &datosdocente::APORTEJUB},
    {"Ley4035", &datosdocente::Ley4035},
    {"ULDEP", &datosdocente::ULDEP},
    {"cajacomp", &datosdocente::cajacomp},
    {"Seguro3011", &datosdocente::Seguro3011},
};

// Every deduction of the scale can be ticked in a line.
constexpr bool cadadescuentoesuncampo() {
    // For each deduction of the scale, its marca member pointer must appear in camposdemarca; a
    // deduction without a row here stops the build at the static_assert.
    for (const escala::descuento& d : escala::descuentos) {
        bool esta = false;
        for (const campomarca& c : camposdemarca) esta = esta || c.campo == d.marca;
        if (!esta) return false;
    }
    return true;
}
static_assert(cadadescuentoesuncampo(), "falta en camposdemarca un campo para un descuento de la escala");

struct nombrecategoria {
    std::string_view nombre;
    categoria valor;
};
// categoria::ninguna has no name, so no line can choose it and escribirdatos writes no "categoria"
// for it.
constexpr nombrecategoria categorias[] = {
    {"cargo", categoria::cargo},
    {"horasmedio", categoria::horasmedio},
    {"horassup", categoria::horassup},
};


// What each kind of field accepts, as the messages say it.
constexpr std::string_view aceptatexto = "un texto entre comillas";
constexpr std::string_view aceptamarca = "true o false";
constexpr std::string_view aceptacobrado = "un objeto {\"001\": \"1557,27\", ...}";
// The seniority percents and zone indexes come from the scale's tables.
std::string aceptaantig(const escalasalarial& e) { return "un número entero, uno de " + escala::listabandas(e); }
std::string aceptazona() {
    // The same bounds that leerzona checks.
    return "un número entero de " + std::to_string(escala::sinzona) + " a " + std::to_string(escala::ultimazona);
}

[[noreturn]] void fallar(std::string_view campo, std::string_view problema) {
    // Every field error goes through here as errorcampo, naming the quoted field.
    throw errorcampo("el campo " + citar(campo) + " " + std::string(problema));
}

[[noreturn]] void noacepta(std::string_view campo, std::string_view acepta, std::string_view escrito) {
    // Produces messages of the form "debe ser <acepta>, no <escrito>".
    fallar(campo, "debe ser " + std::string(acepta) + ", no " + citar(escrito));
}

// A value as written in JSON, for quoting it.
std::string escrito(const json& valor) { return valor.dump(-1, ' ', false, json::error_handler_t::replace); }

const std::string& texto(const json& valor, std::string_view campo) {
    // Numbers, booleans, null and objects are refused; the reference points into valor, so it
    // lives only as long as that JSON.
    if (!valor.is_string()) noacepta(campo, aceptatexto, escrito(valor));
    return valor.get_ref<const std::string&>();
}

// A JSON whole number from `desde` to `hasta`; nothing for anything else: a
// fraction, a number beyond the range whatever its size, or another kind.
std::optional<int> enteroentre(const json& valor, int desde, int hasta) {
    // A non-negative JSON integer is stored as unsigned and checked only against hasta; a huge
    // value such as 2^64-1 is refused before the int cast.
    if (valor.is_number_unsigned()) {
        const auto n = valor.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(hasta)) return std::nullopt;
        return static_cast<int>(n);
    }
    if (valor.is_number_integer()) {
        const auto n = valor.get<std::int64_t>();
        if (n < desde || n > hasta) return std::nullopt;
        return static_cast<int>(n);
    }
    // Floats fall through to nothing, even whole ones such as 5.0.
    return std::nullopt;
}

void leertexto(const json& valor, const campotexto& campo, datosdocente& datos) {
    datos.*campo.campo = texto(valor, campo.nombre);
}

void leercategoria(const json& valor, datosdocente& datos) {
    // The match is exact and case-sensitive; anything else lists the three accepted names.
    const std::string& leido = texto(valor, campocategoria);
    for (const nombrecategoria& c : categorias)
        if (leido == c.nombre) {
            datos.categoria = c.valor;
            return;
        }
    noacepta(campocategoria, "«cargo», «horasmedio» o «horassup»", leido);
}

// The position as the position dialog hands it on: code, name, listed points
// and the three supplement points.
void leercodigo(const json& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocodigo);
    // A negative index means the code is not in the catalog.
    const int indice = buscarcodigo(leido);
    if (indice < 0) fallar(campocodigo, "no es un código del catálogo de cargos: " + citar(leido));
    const itemcargo& cargo = catalogocargos[indice];
    datos.codigocargo = cargo.codigocargo;
    datos.cargox = cargo.cargox;
    // Catalog numbers become decimal text, so the calculation reads them as if they had been
    // typed; both point fields get the listed points.
    datos.puntosbasicos = std::to_string(cargo.puntosbasicos);
    datos.punbas = std::to_string(cargo.puntosbasicos);
    datos.proljor = std::to_string(cargo.proljornada);
    datos.jorcom = std::to_string(cargo.jorcompleta);
    datos.tardif = std::to_string(cargo.tareadif);
}

// The seniority band; its percent text is the one the window shows for it
// unless given explicitly.
void leerantig(const json& valor, const escalasalarial& e, datosdocente& datos) {
    // First the range 0 to 255, then the scale must have a band for that exact percent: 300 fails
    // the range, an in-range percent without a band fails the lookup, and both list the bands.
    const std::optional<int> percent = enteroentre(valor, 0, std::numeric_limits<std::uint8_t>::max());
    if (!percent || escala::bandade(e, static_cast<std::uint8_t>(*percent)) == nullptr)
        noacepta(campoantig, aceptaantig(e), escrito(valor));
    datos.antig = static_cast<std::uint8_t>(*percent);
    // The derived percent text; an explicit "porcantig" read later replaces it.
    datos.porcantig = escala::porciento(*percent);
}

void leerzona(const json& valor, datosdocente& datos) {
    const std::optional<int> zona = enteroentre(valor, escala::sinzona, escala::ultimazona);
    if (!zona) noacepta(campozona, aceptazona(), escrito(valor));
    datos.zona = static_cast<std::int16_t>(*zona);
}

void leermarca(const json& valor, std::string_view nombre, bool datosdocente::*campo, datosdocente& datos) {
    // Only JSON true or false; the text "true" or the number 1 is refused.
    if (!valor.is_boolean()) noacepta(nombre, aceptamarca, escrito(valor));
    datos.*campo = valor.get<bool>();
}

// Text fields are searched first, then boolean fields, then the special ones; it returns false
// only for a name that is no field.
bool leercampo(std::string_view nombre, const json& valor, const escalasalarial& e, datosdocente& datos) {
    for (const campotexto& campo : camposdetexto)
        if (nombre == campo.nombre) {
            leertexto(valor, campo, datos);
            return true;
        }
    for (const campomarca& campo : camposdemarca)
        if (nombre == campo.nombre) {
            leermarca(valor, campo.nombre, campo.campo, datos);
            return true;
        }
    if (nombre == campocategoria) leercategoria(valor, datos);
    else if (nombre == campoantig) leerantig(valor, e, datos);
    else if (nombre == campozona) leerzona(valor, datos);
    else return nombre == campocodigo || nombre == campocobrado || nombre == campoescala;  // read elsewhere
    return true;
}

// What a field accepts; nothing for a name that is no field.
std::optional<std::string> loqueacepta(std::string_view nombre, const escalasalarial& e) {
    // Mirrors leercampo's kinds, so a message says what the named field takes.
    for (const campotexto& campo : camposdetexto)
        if (nombre == campo.nombre) return std::string(aceptatexto);
    for (const campomarca& campo : camposdemarca)
        if (nombre == campo.nombre) return std::string(aceptamarca);
    if (nombre == campocategoria || nombre == campocodigo || nombre == campoescala) return std::string(aceptatexto);
    if (nombre == campocobrado) return std::string(aceptacobrado);
    if (nombre == campoantig) return aceptaantig(e);
    if (nombre == campozona) return aceptazona();
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> nombresdemarcas() {
    std::vector<std::string_view> nombres;
    // Names in table order.
    for (const campomarca& c : camposdemarca) nombres.push_back(c.nombre);
    return nombres;
}

bool escampo(std::string_view nombre) {
    // The same set of names leercampo accepts and loqueacepta describes.
    if (nombre == campocategoria || nombre == campocodigo || nombre == campoantig || nombre == campozona ||
        nombre == campocobrado || nombre == campoescala)
        return true;
    for (const campotexto& campo : camposdetexto)
        if (nombre == campo.nombre) return true;
    for (const campomarca& campo : camposdemarca)
        if (nombre == campo.nombre) return true;
    return false;
}

void noescampo(std::string_view nombre) { throw errorcampo("campo desconocido " + citar(nombre)); }

// Always throws errorcampo.
void camporepetido(std::string_view nombre) { fallar(nombre, "aparece más de una vez"); }

// A number too large for JSON is reported as what the field accepts, or as an unknown field when
// the name is none; either way it throws.
void numerodesbordado(std::string_view campo, std::string_view escrito, const escalasalarial& escala) {
    const std::optional<std::string> acepta = loqueacepta(campo, escala);
    if (!acepta) noescampo(campo);
    noacepta(campo, *acepta, escrito);
}

// Writes texts, marks, "antig" and "zona" but not "codigo": the catalog values are already in the
// text fields, and "punbas" is always written, so a cargo read back passes leerdatos' last check.
json escribirdatos(const datosdocente& datos) {
    json objeto = json::object();
    for (const nombrecategoria& c : categorias)
        if (datos.categoria == c.valor) objeto[std::string(campocategoria)] = c.nombre;
    for (const campotexto& campo : camposdetexto) objeto[std::string(campo.nombre)] = datos.*campo.campo;
    objeto[std::string(campoantig)] = datos.antig;
    objeto[std::string(campozona)] = datos.zona;
    for (const campomarca& campo : camposdemarca) objeto[std::string(campo.nombre)] = datos.*campo.campo;
    return objeto;
}

std::string mensajedelcalculo(const errorentrada& e) {
    // A calculation error quotes the field it came from ahead of its message.
    return "el campo " + citar(e.campo) + ": " + e.what();
}

datosdocente leerdatos(const json& objeto, const escalasalarial& escala) {
    datosdocente datos;
    // "codigo" is read first so that fields given in the object override its catalog values.
    if (const auto codigo = objeto.find(campocodigo); codigo != objeto.end())
        leercodigo(*codigo, datos);
    // "antig" writes its percent text; an explicit "porcantig" must win, so it
    // is read last.
    for (const auto& [nombre, valor] : objeto.items())
        if (nombre != campoporcantig && !leercampo(nombre, valor, escala, datos)) noescampo(nombre);
    if (const auto porcantig = objeto.find(campoporcantig); porcantig != objeto.end())
        leercampo(campoporcantig, *porcantig, escala, datos);
    // A cargo needs its points either from the catalog or from "punbas".
    if (datos.categoria == categoria::cargo && !objeto.contains(campocodigo) && !objeto.contains(campopunbas))
        throw errorcampo("falta el campo «codigo», el código del catálogo de cargos (o «punbas» con sus puntos)");
    return datos;
}

}  // namespace haberes
