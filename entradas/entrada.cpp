// The facts of one slip from a JSON object, as the windows would hand them on.
#include "entrada.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo.h"
#include "escala.h"
#include "cita.h"

namespace haberes {
namespace {

// Fields with a reading of their own.
constexpr std::string_view campocategoria = "categoria";
constexpr std::string_view campocodigo = "codigo";
constexpr std::string_view campoantig = "antig";
constexpr std::string_view campozona = "zona";
constexpr std::string_view campoporcantig = "porcantig";
constexpr std::string_view campopunbas = "punbas";
// "cobrado" and "escala" (entrada.h) are read apart from the facts.

// Texts are taken as typed: the calculation reads and checks those it uses
// for the slip's category and ticks, as it does for the windows, and leaves
// the others alone.
struct campotexto {
    std::string_view nombre;
    std::string datosdocente::*campo;
};

struct campomarca {
    std::string_view nombre;
    bool datosdocente::*campo;
};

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
    return "un número entero de " + std::to_string(escala::sinzona) + " a " + std::to_string(escala::ultimazona);
}

[[noreturn]] void fallar(std::string_view campo, std::string_view problema) {
    throw errorcampo("el campo " + citar(campo) + " " + std::string(problema));
}

[[noreturn]] void noacepta(std::string_view campo, std::string_view acepta, std::string_view escrito) {
    fallar(campo, "debe ser " + std::string(acepta) + ", no " + citar(escrito));
}

// A field's value refused, quoted as it stands in the line; a number beyond
// 64 bits is called too large.
[[noreturn]] void rechazar(std::string_view campo, std::string_view acepta, const valorleido& valor);

const std::string& texto(const valorleido& valor, std::string_view campo) {
    if (valor.clase != clasevalor::texto) rechazar(campo, aceptatexto, valor);
    return valor.texto;
}

// A number written with neither point nor exponent.
bool esentero(const valorleido& valor) {
    return valor.clase == clasevalor::numero && valor.texto.find_first_of(".eE") == std::string::npos;
}

// A JSON whole number from `desde` to `hasta`; nothing for anything else: a
// fraction, a number beyond the range whatever its size, or another kind.
std::optional<int> enteroentre(const valorleido& valor, int desde, int hasta) {
    if (!esentero(valor)) return std::nullopt;
    std::int64_t n = 0;
    const char* fin = valor.texto.data() + valor.texto.size();
    const auto [donde, error] = std::from_chars(valor.texto.data(), fin, n);
    if (error != std::errc() || donde != fin || n < desde || n > hasta) return std::nullopt;
    return static_cast<int>(n);
}

// A whole number that does not fit 64 bits, or any number beyond a double.
bool demasiadogrande(const valorleido& valor) {
    if (valor.clase != clasevalor::numero) return false;
    const char* inicio = valor.texto.data();
    const char* fin = inicio + valor.texto.size();
    if (esentero(valor)) {
        std::int64_t n = 0;
        return std::from_chars(inicio, fin, n).ec == std::errc::result_out_of_range;
    }
    double d = 0;
    return std::from_chars(inicio, fin, d).ec == std::errc::result_out_of_range && std::abs(d) >= 1;
}

void rechazar(std::string_view campo, std::string_view acepta, const valorleido& valor) {
    if (demasiadogrande(valor)) fallar(campo, "debe ser " + std::string(acepta) + ", no " + citar(valor.escrito) +
                                                  ", un número demasiado grande");
    noacepta(campo, acepta, valor.escrito);
}

void leercategoria(const valorleido& valor, datosdocente& datos) {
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
void leercodigo(const valorleido& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocodigo);
    const int indice = buscarcodigo(leido);
    if (indice < 0) fallar(campocodigo, "no es un código del catálogo de cargos: " + citar(leido));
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
void leerantig(const valorleido& valor, const escalasalarial& e, datosdocente& datos) {
    const std::optional<int> percent = enteroentre(valor, 0, std::numeric_limits<std::uint8_t>::max());
    if (!percent || escala::bandade(e, static_cast<std::uint8_t>(*percent)) == nullptr)
        rechazar(campoantig, aceptaantig(e), valor);
    datos.antig = static_cast<std::uint8_t>(*percent);
    datos.porcantig = escala::porciento(*percent);
}

void leerzona(const valorleido& valor, datosdocente& datos) {
    const std::optional<int> zona = enteroentre(valor, escala::sinzona, escala::ultimazona);
    if (!zona) rechazar(campozona, aceptazona(), valor);
    datos.zona = static_cast<std::int16_t>(*zona);
}

void leermarca(const valorleido& valor, std::string_view nombre, bool datosdocente::*campo, datosdocente& datos) {
    if (valor.clase != clasevalor::marca) rechazar(nombre, aceptamarca, valor);
    datos.*campo = valor.marca;
}

// Every field by its kind, found by its name in one search.
enum class clasecampo : std::uint8_t { texto, marca, categoria, codigo, antig, zona, cobrado, escala };

struct descriptorcampo {
    std::string_view nombre;
    clasecampo clase;
    std::string datosdocente::*texto = nullptr;  // for clasecampo::texto
    bool datosdocente::*marca = nullptr;         // for clasecampo::marca
};

// The tables above, sorted by name.
std::vector<descriptorcampo> ordenarcampos() {
    std::vector<descriptorcampo> todos;
    for (const campotexto& campo : camposdetexto) todos.push_back({campo.nombre, clasecampo::texto, campo.campo});
    for (const campomarca& campo : camposdemarca)
        todos.push_back({campo.nombre, clasecampo::marca, nullptr, campo.campo});
    todos.push_back({campocategoria, clasecampo::categoria});
    todos.push_back({campocodigo, clasecampo::codigo});
    todos.push_back({campoantig, clasecampo::antig});
    todos.push_back({campozona, clasecampo::zona});
    todos.push_back({campocobrado, clasecampo::cobrado});
    todos.push_back({campoescala, clasecampo::escala});
    std::sort(todos.begin(), todos.end(), [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
    return todos;
}

static_assert(std::size(camposdetexto) + std::size(camposdemarca) + 6 <=
                  cantidadcamposdedatos,
              "the reader of a line marks each field in a set of cantidadcamposdedatos");

const std::vector<descriptorcampo>& todosloscampos() {
    static const std::vector<descriptorcampo> campos = ordenarcampos();
    return campos;
}

const descriptorcampo* buscarcampo(std::string_view nombre) {
    const int indice = indicecampo(nombre);
    return indice < 0 ? nullptr : &todosloscampos()[static_cast<std::size_t>(indice)];
}

const valorleido* busca(const objetoleido& objeto, std::string_view nombre) {
    return objeto.busca(indicecampo(nombre));
}

void leercampo(const descriptorcampo& campo, const valorleido& valor, const escalasalarial& e,
               datosdocente& datos) {
    switch (campo.clase) {
        case clasecampo::texto: datos.*campo.texto = texto(valor, campo.nombre); break;
        case clasecampo::marca: leermarca(valor, campo.nombre, campo.marca, datos); break;
        case clasecampo::categoria: leercategoria(valor, datos); break;
        case clasecampo::antig: leerantig(valor, e, datos); break;
        case clasecampo::zona: leerzona(valor, datos); break;
        case clasecampo::codigo: break;  // read before every other field
        case clasecampo::cobrado:
        case clasecampo::escala: break;  // read by the comparison
    }
}

// What a field accepts; nothing for a name that is no field.
std::optional<std::string> loqueacepta(std::string_view nombre, const escalasalarial& e) {
    const descriptorcampo* campo = buscarcampo(nombre);
    if (campo == nullptr) return std::nullopt;
    switch (campo->clase) {
        case clasecampo::marca: return std::string(aceptamarca);
        case clasecampo::antig: return aceptaantig(e);
        case clasecampo::zona: return aceptazona();
        case clasecampo::cobrado: return std::string(aceptacobrado);
        case clasecampo::escala:
        case clasecampo::texto:
        case clasecampo::categoria:
        case clasecampo::codigo: break;
    }
    return std::string(aceptatexto);
}

}  // namespace

std::string_view nombrecampo(int indice) { return todosloscampos().at(static_cast<std::size_t>(indice)).nombre; }

namespace {

// The fields' places by a hash of their names, for finding a name in one or
// two steps: most names of a line are fields, and every one is looked up.
constexpr std::size_t casillasdecampos = 256;

std::size_t dispersion(std::string_view nombre) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : nombre) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % casillasdecampos;
}

std::array<std::int8_t, casillasdecampos> casillas() {
    std::array<std::int8_t, casillasdecampos> t;
    t.fill(-1);
    const std::vector<descriptorcampo>& campos = todosloscampos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        std::size_t k = dispersion(campos[i].nombre);
        while (t[k] >= 0) k = (k + 1) % casillasdecampos;
        t[k] = static_cast<std::int8_t>(i);
    }
    return t;
}

}  // namespace

int indicecampo(std::string_view nombre) {
    static const std::array<std::int8_t, casillasdecampos> tabla = casillas();
    static const std::vector<descriptorcampo>& campos = todosloscampos();
    for (std::size_t k = dispersion(nombre); tabla[k] >= 0; k = (k + 1) % casillasdecampos)
        if (campos[static_cast<std::size_t>(tabla[k])].nombre == nombre) return tabla[k];
    return -1;
}

void noescampo(std::string_view nombre) { throw errorcampo("campo desconocido " + citar(nombre)); }

void camporepetido(std::string_view nombre) { fallar(nombre, "aparece más de una vez"); }

void numerodesbordado(std::string_view campo, std::string_view escrito, const escalasalarial& escala) {
    const std::optional<std::string> acepta = loqueacepta(campo, escala);
    if (!acepta) noescampo(campo);
    fallar(campo, "debe ser " + *acepta + ", no " + citar(escrito) + ", un número demasiado grande");
}

void valorrechazado(std::string_view campo, const valorleido& valor, const escalasalarial& escala) {
    const std::optional<std::string> acepta = loqueacepta(campo, escala);
    if (!acepta) noescampo(campo);
    rechazar(campo, *acepta, valor);
}

std::string mensajedelcalculo(const errorentrada& e) {
    return "el campo " + citar(e.campo) + ": " + e.what();
}

void escribirdatos(const datosdocente& datos, escritorjson& salida) {
    for (const nombrecategoria& c : categorias)
        if (datos.categoria == c.valor) salida.clavetexto(campocategoria, c.nombre);
    for (const campotexto& campo : camposdetexto) salida.clavetexto(campo.nombre, datos.*campo.campo);
    salida.clave(campoantig);
    salida.entero(datos.antig);
    salida.clave(campozona);
    salida.entero(datos.zona);
    for (const campomarca& campo : camposdemarca) {
        salida.clave(campo.nombre);
        salida.marca(datos.*campo.campo);
    }
}

std::vector<std::string_view> nombresdemarcas() {
    std::vector<std::string_view> nombres;
    for (const campomarca& c : camposdemarca) nombres.push_back(c.nombre);
    return nombres;
}

datosdocente leerdatos(const objetoleido& objeto, const escalasalarial& escala) {
    datosdocente datos;
    if (const valorleido* codigo = busca(objeto, campocodigo)) leercodigo(*codigo, datos);
    // In the byte order of the names (the order of their places), so that of
    // two wrong fields the same one is named whatever their order in the line.
    std::array<const campoleido*, cantidadcamposdedatos> enorden{};
    for (const campoleido& campo : objeto.campos) {
        if (campo.indice < 0 || campo.indice >= static_cast<int>(todosloscampos().size())) noescampo(campo.nombre);
        enorden[static_cast<std::size_t>(campo.indice)] = &campo;
    }
    // "antig" writes its percent text; an explicit "porcantig" must win, so it
    // is read last.
    const int porcantig = indicecampo(campoporcantig);
    for (const campoleido* campo : enorden)
        if (campo != nullptr && campo->indice != porcantig)
            leercampo(todosloscampos()[static_cast<std::size_t>(campo->indice)], campo->valor, escala, datos);
    if (const valorleido* valor = objeto.busca(porcantig))
        leercampo(*buscarcampo(campoporcantig), *valor, escala, datos);
    if (datos.categoria == categoria::cargo && !busca(objeto, campocodigo) && !busca(objeto, campopunbas))
        throw errorcampo("falta el campo «codigo», el código del catálogo de cargos (o «punbas» con sus puntos)");
    return datos;
}

cobrado leercobrados(const valorleido& valor, char separador, bool legibles) {
    if (valor.clase != clasevalor::objeto)
        throw errorcampo("el campo " + citar(campocobrado) +
                         " debe ser un objeto con los importes cobrados por código, como {\"001\": \"1557,27\"}");
    cobrado leidos;
    for (const parleido& par : leerpares(valor.escrito)) {
        const std::string campo = std::string(campocobrado) + "." + par.nombre;
        if (par.nombre.empty()) throw errorcampo("el campo " + citar(campocobrado) + " tiene un código vacío");
        for (const importecobrado& antes : leidos)
            if (antes.cod == par.nombre) camporepetido(campo);
        if (par.valor.clase != clasevalor::texto)
            throw errorcampo("el campo " + citar(campo) + " debe ser el importe entre comillas, como \"1557" +
                             separador + "27\"");
        const std::string& texto = par.valor.texto;
        if (legibles && !leercobrado(texto, separador))
            throw errorcampo("el campo " + citar(campo) + " no es un importe (" + citar(texto) +
                             "): escriba pesos con " + std::string(1, separador) +
                             " como separador decimal y sin separador de miles, como \"1557" + separador + "27\"");
        leidos.push_back({par.nombre, texto});
    }
    return leidos;
}

}  // namespace haberes
