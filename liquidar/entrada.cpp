// The facts of one slip from a JSON object, as the windows would hand them on.
#include "entrada.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "catalogo.h"
#include "escala.h"
#include "lectura.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// How a text entry is read by the calculation.
enum class clase { libre, entero16, byte, real, importe };

// Fields with a reading of their own.
constexpr std::string_view campocategoria = "categoria";
constexpr std::string_view campocodigo = "codigo";
constexpr std::string_view campoantig = "antig";
constexpr std::string_view campozona = "zona";
constexpr std::string_view campoporcantig = "porcantig";

struct campotexto {
    std::string_view nombre;
    std::string datosdocente::*campo;
    clase lectura;
};

struct campomarca {
    std::string_view nombre;
    bool datosdocente::*campo;
};

constexpr campotexto camposdetexto[] = {
    {"Docente", &datosdocente::Docente, clase::libre},
    {"codigocargo", &datosdocente::codigocargo, clase::libre},
    {"cargox", &datosdocente::cargox, clase::libre},
    {"puntosbasicos", &datosdocente::puntosbasicos, clase::libre},
    {"punbas", &datosdocente::punbas, clase::entero16},
    {"jorcom", &datosdocente::jorcom, clase::entero16},
    {"proljor", &datosdocente::proljor, clase::entero16},
    {"tardif", &datosdocente::tardif, clase::importe},
    {"numerohorasmed", &datosdocente::numerohorasmed, clase::real},
    {"numerohorassup", &datosdocente::numerohorassup, clase::real},
    {"numhorascod06", &datosdocente::numhorascod06, clase::real},
    {"numhorasincen", &datosdocente::numhorasincen, clase::real},
    {"numhorascod113", &datosdocente::numhorascod113, clase::real},
    {campoporcantig, &datosdocente::porcantig, clase::libre},
    {"cantkm", &datosdocente::cantkm, clase::entero16},
    {"cantidadhijos", &datosdocente::cantidadhijos, clase::byte},
    {"cantidadhijosdisc", &datosdocente::cantidadhijosdisc, clase::byte},
    {"dinasist", &datosdocente::dinasist, clase::real},
};

constexpr campomarca camposdemarca[] = {
    {"opincentivo", &datosdocente::opincentivo},
    {"transporte", &datosdocente::transporte},
    {"hijos", &datosdocente::hijos},
    {"hijosdisc", &datosdocente::hijosdisc},
    {"conyuge", &datosdocente::conyuge},
};

struct nombrecategoria {
    std::string_view nombre;
    categoria valor;
};
constexpr nombrecategoria categorias[] = {
    {"cargo", categoria::cargo},
    {"horasmedio", categoria::horasmedio},
    {"horassup", categoria::horassup},
};


std::string entrecomillas(std::string_view texto) {
    return "«" + std::string(texto) + "»";
}

[[noreturn]] void fallar(std::string_view campo, std::string_view problema) {
    throw errorcampo("el campo " + entrecomillas(campo) + " " + std::string(problema));
}

const std::string& texto(const json& valor, std::string_view campo) {
    if (!valor.is_string()) fallar(campo, "debe ser un texto entre comillas");
    return valor.get_ref<const std::string&>();
}

// A JSON whole number no smaller than `desde` and no larger than `hasta`;
// anything else is reported with `fuera`.
int enteroentre(const json& valor, std::string_view campo, int desde, int hasta,
                std::string_view fuera) {
    if (!valor.is_number_integer()) fallar(campo, "debe ser un número entero");
    const bool dentro = valor.is_number_unsigned()
                            ? valor.get<std::uint64_t>() <= static_cast<std::uint64_t>(hasta)
                            : valor.get<std::int64_t>() >= desde && valor.get<std::int64_t>() <= hasta;
    if (!dentro) fallar(campo, std::string(fuera) + ", no " + valor.dump());
    return static_cast<int>(valor.get<std::int64_t>());
}

bool legible(const std::string& valor, clase lectura, char separador) {
    switch (lectura) {
        case clase::libre: return true;
        case clase::entero16: return leerentero16(valor, separador).has_value();
        case clase::byte: return leerbyte(valor, separador).has_value();
        case clase::real: return leerreal(valor, separador).has_value();
        case clase::importe: return leerimporte(valor, separador).has_value();
    }
    return false;
}

std::string loqueesperaba(clase lectura, char separador) {
    const std::string coma = std::string("separador decimal ") + entrecomillas(std::string(1, separador));
    switch (lectura) {
        case clase::entero16: return "un número entero de -32768 a 32767";
        case clase::byte: return "un número entero de 0 a 255";
        case clase::real:
        case clase::importe: return "un número (" + coma + ")";
        case clase::libre: break;
    }
    return "un texto";
}

void leertexto(const json& valor, const campotexto& campo, char separador, datosdocente& datos) {
    const std::string& leido = texto(valor, campo.nombre);
    if (!legible(leido, campo.lectura, separador))
        fallar(campo.nombre, "debe ser " + loqueesperaba(campo.lectura, separador) + ", no " +
                                 entrecomillas(leido));
    datos.*campo.campo = leido;
}

void leercategoria(const json& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocategoria);
    for (const nombrecategoria& c : categorias)
        if (leido == c.nombre) {
            datos.categoria = c.valor;
            return;
        }
    fallar(campocategoria, "debe ser «cargo», «horasmedio» o «horassup», no " + entrecomillas(leido));
}

// The position as the position dialog hands it on: code, name, listed points
// and the three supplement points.
void leercodigo(const json& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocodigo);
    const int indice = buscarcodigo(leido);
    if (indice < 0) fallar(campocodigo, "no es un código del catálogo de cargos: " + entrecomillas(leido));
    const itemcargo& cargo = catalogocargos[indice];
    datos.codigocargo = cargo.codigocargo;
    datos.cargox = cargo.cargox;
    datos.puntosbasicos = std::to_string(cargo.puntosbasicos);
    datos.punbas = std::to_string(cargo.puntosbasicos);
    datos.proljor = std::to_string(cargo.proljornada);
    datos.jorcom = std::to_string(cargo.jorcompleta);
    datos.tardif = std::to_string(cargo.tareadif);
}

// The seniority band; its percent text is the one the window shows for it
// unless given explicitly.
void leerantig(const json& valor, datosdocente& datos) {
    const std::string bandas = "debe ser uno de " + escala::listabandas();
    const int percent = enteroentre(valor, campoantig, 0, std::numeric_limits<std::uint8_t>::max(), bandas);
    if (escala::bandade(static_cast<std::uint8_t>(percent)) == nullptr)
        fallar(campoantig, bandas + ", no " + valor.dump());
    datos.antig = static_cast<std::uint8_t>(percent);
    datos.porcantig = escala::porciento(percent);
}

void leerzona(const json& valor, datosdocente& datos) {
    const int zona = enteroentre(valor, campozona, escala::sinzona, escala::ultimazona,
                                 "debe estar entre " + std::to_string(escala::sinzona) + " y " +
                                     std::to_string(escala::ultimazona));
    datos.zona = static_cast<std::int16_t>(zona);
}

void leermarca(const json& valor, std::string_view nombre, bool datosdocente::*campo, datosdocente& datos) {
    if (!valor.is_boolean()) fallar(nombre, "debe ser true o false");
    datos.*campo = valor.get<bool>();
}

bool leercampo(std::string_view nombre, const json& valor, char separador, datosdocente& datos) {
    for (const campotexto& campo : camposdetexto)
        if (nombre == campo.nombre) {
            leertexto(valor, campo, separador, datos);
            return true;
        }
    for (const campomarca& campo : camposdemarca)
        if (nombre == campo.nombre) {
            leermarca(valor, campo.nombre, campo.campo, datos);
            return true;
        }
    // The deductions are named after their tick boxes.
    if (const escala::descuento* descuento = escala::descuentode(nombre)) {
        leermarca(valor, nombre, descuento->marca, datos);
        return true;
    }
    if (nombre == campocategoria) leercategoria(valor, datos);
    else if (nombre == campoantig) leerantig(valor, datos);
    else if (nombre == campozona) leerzona(valor, datos);
    else return nombre == campocodigo;  // read before every other field
    return true;
}

}  // namespace

datosdocente leerdatos(const json& objeto, char separador) {
    datosdocente datos;
    if (const auto codigo = objeto.find(campocodigo); codigo != objeto.end())
        leercodigo(*codigo, datos);
    // "antig" writes its percent text; an explicit "porcantig" must win, so it
    // is read last.
    for (const auto& [nombre, valor] : objeto.items())
        if (nombre != campoporcantig && !leercampo(nombre, valor, separador, datos))
            throw errorcampo("campo desconocido " + entrecomillas(nombre));
    if (const auto porcantig = objeto.find(campoporcantig); porcantig != objeto.end())
        leercampo(campoporcantig, *porcantig, separador, datos);
    return datos;
}

}  // namespace haberes
