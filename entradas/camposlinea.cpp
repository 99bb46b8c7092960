// The facts of one slip from a JSON object, as the windows would hand them on.
#include "camposlinea.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogo.h"
#include "cita.h"
#include "escala.h"
#include "invisibles.h"
#include "numeros.h"
#include "periodo.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

// Fields with a reading of their own.
constexpr std::string_view campocategoria = entradade("categoria").campo;
// The names are taken from the entry table by entradade in constant expressions, so the messages
// and the lookups below use the table's own spelling.
constexpr std::string_view campocodigo = entradade("codigo").campo;
constexpr std::string_view campoporcantig = entradade("porcantig").campo;
constexpr std::string_view campopunbas = entradade("punbas").campo;
constexpr std::string_view campodocente = entradade("Docente").campo;

// The values of "categoria" as the messages list them: «cargo», «horasmedio» o «horassup».
std::string nombrescategorias() {
    std::string lista;
    for (std::size_t i = 0; i < std::size(categorias); ++i) {
        // A comma goes before each name but the last, which gets " o ". With three categories: i=1
        // gives ", " (2 < 3) and i=2 gives " o " (3 < 3 is false). A single category gets no
        // separator.
        if (i > 0) lista += i + 1 < std::size(categorias) ? ", " : " o ";
        lista += citar(categorias[i].nombre);
    }
    return lista;
}

// What each kind of field accepts, as the messages say it.
constexpr std::string_view aceptatexto = "un texto entre comillas";
constexpr std::string_view aceptamarca = "true o false";
constexpr std::string_view aceptaperiodo = "un mes entre comillas, año y mes como \"2026-10\"";
constexpr std::string_view aceptacobrado = "un objeto {\"001\": \"1557,27\", ...}";
// No format of slip files will come near it.
constexpr int mayorformato = 1000;
// This is built when the program starts, because std::to_string is not constexpr. Its range comes
// from mayorformato, the same bound leerformato checks.
const std::string aceptaformato = "un número entero de 1 a " + std::to_string(mayorformato);
// The seniority percents and zone indexes come from the scale's tables.
std::string aceptaantig(const escalasalarial& e) { return "un número entero, uno de " + escala::listabandas(e); }
std::string aceptazona() {
    // The wording uses the same bounds that leerzona passes to enteroentre, so the message and the
    // check agree.
    return "un número entero de " + std::to_string(escala::sinzona) + " a " + std::to_string(escala::ultimazona);
}

[[noreturn]] void fallar(std::string_view campo, std::string_view problema) {
    // Most refusals in this file end here as errorcampo. archivorecibo catches that type and adds
    // the file's name in front.
    throw errorcampo("el campo " + citar(campo) + " " + std::string(problema));
}

[[noreturn]] void noacepta(std::string_view campo, std::string_view acepta, std::string_view escrito) {
    // The refused value is quoted as it was written in the line, not as it was parsed.
    fallar(campo, "debe ser " + std::string(acepta) + ", no " + citar(escrito));
}

// A field's value refused, quoted as it stands in the line; a number beyond
// 64 bits is called too large.
[[noreturn]] void rechazar(std::string_view campo, std::string_view acepta, const valorleido& valor);

const std::string& texto(const valorleido& valor, std::string_view campo) {
    if (valor.clase != clasevalor::texto) rechazar(campo, aceptatexto, valor);
    // The reference points into `valor`, so it is only valid while the parsed value exists.
    return valor.texto;
}

// A number written with neither point nor exponent.
bool esentero(const valorleido& valor) {
    // Only the text is inspected: "-5" is whole, but "5.0" and "1e2" are not, although they have
    // whole values.
    return valor.clase == clasevalor::numero && valor.texto.find_first_of(".eE") == std::string::npos;
}

// A JSON whole number from `desde` to `hasta`; nothing for anything else: a
// fraction, a number beyond the range whatever its size, or another kind.
std::optional<int> enteroentre(const valorleido& valor, int desde, int hasta) {
    if (!esentero(valor)) return std::nullopt;
    // The text is parsed into 64 bits before the range is checked. For the 0..255 seniority range,
    // "256" is then refused by the bound instead of wrapping to 0 when narrowed.
    std::int64_t n = 0;
    const char* fin = valor.texto.data() + valor.texto.size();
    const auto [donde, error] = std::from_chars(valor.texto.data(), fin, n);
    // `donde != fin` refuses any text that from_chars does not consume completely. A whole number
    // beyond 64 bits gives result_out_of_range and also ends up here as nothing.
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
        // "99999999999999999999" is whole and does not fit 64 bits, so it is reported as too
        // large.
        return std::from_chars(inicio, fin, n).ec == std::errc::result_out_of_range;
    }
    // Out of range is too large unless the exponent is negative (a value too
    // close to zero); the value read says nothing either way.
    double d = 0;
    if (leerdoble(inicio, fin, d).ec != std::errc::result_out_of_range) return false;
    const std::size_t e = valor.texto.find_first_of("eE");
    // "1e400" is out of range with no '-' after the 'e', so it is too large. "1e-400" is out of
    // range only because it is near zero, so it is not. An out-of-range number without an exponent
    // counts as large.
    return e == std::string::npos || e + 1 >= valor.texto.size() || valor.texto[e + 1] != '-';
}

void rechazar(std::string_view campo, std::string_view acepta, const valorleido& valor) {
    // The "too large" wording is tried first. fallar never returns, so noacepta runs only for an
    // ordinary wrong value.
    if (demasiadogrande(valor)) fallar(campo, "debe ser " + std::string(acepta) + ", no " + citar(valor.escrito) +
                                                  ", un número demasiado grande");
    noacepta(campo, acepta, valor.escrito);
}

void leercategoria(const valorleido& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocategoria);
    // The comparison is exact byte by byte, so case and spacing must match a category name.
    for (const descripcioncategoria& c : categorias)
        if (leido == c.nombre) {
            datos.categoria = c.valor;
            return;
        }
    noacepta(campocategoria, nombrescategorias(), leido);
}

// The position as the position dialog hands it on: code, name, listed points
// and the three supplement points.
void leercodigo(const valorleido& valor, datosdocente& datos) {
    const std::string& leido = texto(valor, campocodigo);
    // A negative index means the code is not in the catalog.
    const int indice = buscarcodigo(leido);
    if (indice < 0) fallar(campocodigo, "no es un código del catálogo de cargos: " + citar(leido));
    const itemcargo& cargo = catalogocargos[indice];
    datos.codigocargo = cargo.codigocargo;
    datos.cargox = cargo.cargox;
    datos.puntosbasicos = std::to_string(cargo.puntosbasicos);
    // Both point fields get the catalog's points. leerdatos reads "codigo" before every other
    // field, so an explicit "punbas" or "porcantig" in the same line overrides these values.
    datos.punbas = std::to_string(cargo.puntosbasicos);
    datos.proljor = std::to_string(cargo.proljornada);
    datos.jorcom = std::to_string(cargo.jorcompleta);
    datos.tardif = std::to_string(cargo.tareadif);
}

// The seniority band; its percent text is the one the window shows for it
// unless given explicitly.
void leerantig(std::string_view campo, const valorleido& valor, const escalasalarial& e, datosdocente& datos) {
    // The range 0..255 makes the later cast to std::uint8_t lossless. The percent must still name
    // a band of this scale.
    const std::optional<int> percent = enteroentre(valor, 0, std::numeric_limits<std::uint8_t>::max());
    if (!percent || escala::bandade(e, static_cast<std::uint8_t>(*percent)) == nullptr)
        rechazar(campo, aceptaantig(e), valor);
    datos.antig = static_cast<std::uint8_t>(*percent);
    // The percent text is derived from the band. An explicit "porcantig" is read after this and
    // replaces it.
    datos.porcantig = escala::porciento(*percent);
}

void leerzona(std::string_view campo, const valorleido& valor, datosdocente& datos) {
    // Both bounds are inclusive: escala::sinzona and escala::ultimazona are valid zones.
    const std::optional<int> zona = enteroentre(valor, escala::sinzona, escala::ultimazona);
    if (!zona) rechazar(campo, aceptazona(), valor);
    datos.zona = static_cast<std::int16_t>(*zona);
}

void leerperiododecampo(std::string_view campo, const valorleido& valor, datosdocente& datos) {
    if (valor.clase != clasevalor::texto || !periodovalido(valor.texto)) rechazar(campo, aceptaperiodo, valor);
    // The month is kept as typed, once periodovalido has accepted it.
    datos.periodo = valor.texto;
}

void leermarca(const valorleido& valor, std::string_view nombre, bool datosdocente::*campo, datosdocente& datos) {
    if (valor.clase != clasevalor::marca) rechazar(nombre, aceptamarca, valor);
    // The member pointer lets this one function fill every true/false field listed in the table.
    datos.*campo = valor.marca;
}

// The table's rows sorted by the bytes of their names, when the program is
// built: a field's place among them is its index.
constexpr auto camposordenados = [] {
    std::array<const descripcionentrada*, std::size(entradas)> ordenados{};
    for (std::size_t i = 0; i < ordenados.size(); ++i) ordenados[i] = &entradas[i];
    // Comparing string_views orders the names by their bytes. The position in this array is a
    // field's index everywhere in this file: indicecampo, campoleido::indice and
    // objetoleido::busca all use it.
    std::sort(ordenados.begin(), ordenados.end(), [](const auto* a, const auto* b) { return a->campo < b->campo; });
    return ordenados;
}();

const descripcionentrada* buscarcampo(std::string_view nombre) {
    const int indice = indicecampo(nombre);
    // This returns nullptr for a name that is not in the table.
    return indice < 0 ? nullptr : camposordenados[static_cast<std::size_t>(indice)];
}

const valorleido* busca(const objetoleido& objeto, std::string_view nombre) {
    return objeto.busca(indicecampo(nombre));
}

void leercampo(const descripcionentrada& campo, const valorleido& valor, const escalasalarial& e,
               datosdocente& datos) {
    switch (campo.clase) {
        // A plain text field is copied through the table's member pointer with no check beyond its
        // kind.
        case claseentrada::texto: datos.*campo.texto = texto(valor, campo.campo); break;
        case claseentrada::marca: leermarca(valor, campo.campo, campo.marca, datos); break;
        case claseentrada::categoria: leercategoria(valor, datos); break;
        case claseentrada::antig: leerantig(campo.campo, valor, e, datos); break;
        case claseentrada::zona: leerzona(campo.campo, valor, datos); break;
        case claseentrada::periodo: leerperiododecampo(campo.campo, valor, datos); break;
        // leerdatos reads the position from "codigo" before this loop, so that the other fields
        // can override what it filled in.
        case claseentrada::codigo: break;  // read before every other field
        case claseentrada::formato:
            // The format is only checked, not stored in the facts.
            if (!leerformato(valor)) rechazar(campo.campo, aceptaformato, valor);
            break;
        case claseentrada::cobrado:
        case claseentrada::completo:
        case claseentrada::escala:
        // These fields are not facts. leerpagado and the slip file read them separately.
        case claseentrada::otraescala: break;  // not facts: read apart
    }
}

// What a field accepts; nothing for a name that is no field.
std::optional<std::string> loqueacepta(std::string_view nombre, const escalasalarial& e) {
    const descripcionentrada* campo = buscarcampo(nombre);
    if (campo == nullptr) return std::nullopt;
    switch (campo->clase) {
        case claseentrada::marca:
        // "completo" is a true/false field, so it is described like the other flags.
        case claseentrada::completo: return std::string(aceptamarca);
        case claseentrada::antig: return aceptaantig(e);
        case claseentrada::zona: return aceptazona();
        case claseentrada::cobrado: return std::string(aceptacobrado);
        case claseentrada::periodo: return std::string(aceptaperiodo);
        case claseentrada::formato: return aceptaformato;
        case claseentrada::escala:
        case claseentrada::otraescala:
        case claseentrada::texto:
        case claseentrada::categoria:
        case claseentrada::codigo: break;
    }
    // Text fields, the category, the position code and the scale names all fall through to the
    // text wording.
    return std::string(aceptatexto);
}

}  // namespace

// .at() throws std::out_of_range when the index is past the table's end.
std::string_view nombrecampo(int indice) { return camposordenados.at(static_cast<std::size_t>(indice))->campo; }

// Most names of a line are fields, and every one is looked up, by the
// standard library's hash table: halving the sorted names instead made reading
// a line about 17 % slower (bench_liquidar, sololeerjson).
int indicecampo(std::string_view nombre) {
    // The map is built once, on the first call. Its keys view the table's own names, so no names
    // are copied.
    static const std::unordered_map<std::string_view, int> indices = [] {
        std::unordered_map<std::string_view, int> m;
        for (std::size_t i = 0; i < camposordenados.size(); ++i) m.emplace(camposordenados[i]->campo, static_cast<int>(i));
        return m;
    }();
    const auto donde = indices.find(nombre);
    // An unknown name gives -1. leerdatos treats that index as "not a field".
    return donde == indices.end() ? -1 : donde->second;
}

void noescampo(std::string_view nombre) { throw errorcampo("campo desconocido " + citar(nombre)); }

void camporepetido(std::string_view nombre) { fallar(nombre, "aparece más de una vez"); }

void numerodesbordado(std::string_view campo, std::string_view escrito, const escalasalarial& escala) {
    const std::optional<std::string> acepta = loqueacepta(campo, escala);
    // A name outside the table is reported as unknown, not as an overflowing number.
    if (!acepta) noescampo(campo);
    fallar(campo, "debe ser " + *acepta + ", no " + citar(escrito) + ", un número demasiado grande");
}

void valorrechazado(std::string_view campo, const valorleido& valor, const escalasalarial& escala) {
    const std::optional<std::string> acepta = loqueacepta(campo, escala);
    if (!acepta) noescampo(campo);
    rechazar(campo, *acepta, valor);
}

// This returns the message instead of throwing it, so the caller chooses how to report the missing
// category.
std::string faltacategoria() { return "falta el campo " + citar(campocategoria) + " (" + nombrescategorias() + ")"; }

std::string mensajedelcalculo(const errorentrada& e) {
    return "el campo " + citar(e.campo) + ": " + e.what();
}

void escribirdatos(const datosdocente& datos, escritorjson& salida) {
    for (const descripcionentrada& e : entradas) {
        switch (e.clase) {
            case claseentrada::categoria:
                for (const descripcioncategoria& c : categorias)
                    if (datos.categoria == c.valor) salida.clavetexto(e.campo, c.nombre);
                break;
            case claseentrada::texto: salida.clavetexto(e.campo, datos.*e.texto); break;
            case claseentrada::periodo:
                // An empty month is left out of the output.
                if (!datos.periodo.empty()) salida.clavetexto(e.campo, datos.periodo);
                break;
            case claseentrada::antig:
                salida.clave(e.campo);
                salida.entero(datos.antig);
                break;
            case claseentrada::zona:
                salida.clave(e.campo);
                salida.entero(datos.zona);
                break;
            case claseentrada::marca:
                salida.clave(e.campo);
                salida.marca(datos.*e.marca);
                break;
            // The position's points and names are written as separate fields, so the code itself
            // is not written.
            case claseentrada::codigo:  // the position's fields stand for it
            case claseentrada::cobrado:
            case claseentrada::completo:
            case claseentrada::escala:
            case claseentrada::otraescala:
            case claseentrada::formato: break;
        }
    }
}

void escribirdistintos(const datosdocente& datos, escritorjson& salida) {
    // A freshly constructed datosdocente stands for the values at start. Only fields that differ
    // from it are written.
    const datosdocente alempezar;
    for (const descripcionentrada& e : entradas) {
        switch (e.clase) {
            case claseentrada::categoria:
                for (const descripcioncategoria& c : categorias)
                    if (datos.categoria == c.valor) salida.clavetexto(e.campo, c.nombre);
                break;
            case claseentrada::texto:
            case claseentrada::periodo: {
                // "antig" writes its percent text on reading; a position's
                // points are asked for when the field is missing.
                std::string leido = alempezar.*e.texto;
                if (e.texto == &datosdocente::porcantig && datos.antig != alempezar.antig)
                    leido = escala::porciento(datos.antig);
                // For category cargo, "punbas" is always written. leerdatos refuses a cargo
                // without "codigo" or "punbas", and "codigo" itself is never written.
                const bool pedido = e.texto == &datosdocente::punbas && datos.categoria == categoria::cargo;
                if (datos.*e.texto != leido || pedido) salida.clavetexto(e.campo, datos.*e.texto);
                break;
            }
            case claseentrada::antig:
                // A value equal to the one at start is skipped, just as for the texts.
                if (datos.antig == alempezar.antig) break;
                salida.clave(e.campo);
                salida.entero(datos.antig);
                break;
            case claseentrada::zona:
                if (datos.zona == alempezar.zona) break;
                salida.clave(e.campo);
                salida.entero(datos.zona);
                break;
            case claseentrada::marca:
                if (datos.*e.marca == alempezar.*e.marca) break;
                salida.clave(e.campo);
                salida.marca(datos.*e.marca);
                break;
            case claseentrada::codigo:  // the position's fields stand for it
            case claseentrada::cobrado:
            case claseentrada::completo:
            case claseentrada::escala:
            case claseentrada::otraescala:
            case claseentrada::formato: break;
        }
    }
}

// A valid format is a whole number from 1 to mayorformato. Fractions, other kinds of value and
// out-of-range numbers give nothing.
std::optional<int> leerformato(const valorleido& valor) { return enteroentre(valor, 1, mayorformato); }

std::string leerperiodo(const objetoleido& objeto) {
    datosdocente datos;
    // With no "periodo" field, the month of a fresh datosdocente is returned. A month that is
    // present but invalid throws.
    if (const valorleido* valor = busca(objeto, campoperiodo)) leerperiododecampo(campoperiodo, *valor, datos);
    return datos.periodo;
}

std::vector<std::string_view> nombresdemarcas() {
    std::vector<std::string_view> nombres;
    // The flag names are listed in the table's order, not in sorted order.
    for (const descripcionentrada& e : entradas)
        if (e.clase == claseentrada::marca) nombres.push_back(e.campo);
    return nombres;
}

datosdocente leerdatos(const objetoleido& objeto, const escalasalarial& escala) {
    datosdocente datos;
    // The position is read first, so explicit fields later in the loop override the values it
    // filled in.
    if (const valorleido* codigo = busca(objeto, campocodigo)) leercodigo(*codigo, datos);
    // In the byte order of the names (the order of their places), so that of
    // two wrong fields the same one is named whatever their order in the line.
    std::array<const campoleido*, cantidadcamposdedatos> enorden{};
    for (const campoleido& campo : objeto.campos) {
        // An index outside the sorted table means the name is not a field of the facts.
        if (campo.indice < 0 || campo.indice >= static_cast<int>(camposordenados.size())) noescampo(campo.nombre);
        enorden[static_cast<std::size_t>(campo.indice)] = &campo;
    }
    // "antig" writes its percent text; an explicit "porcantig" must win, so it
    // is read last.
    const int porcantig = indicecampo(campoporcantig);
    // The fields are read in byte order of their names, so the first wrong field named in an error
    // does not depend on the order of the line. "porcantig" is skipped here.
    for (const campoleido* campo : enorden)
        if (campo != nullptr && campo->indice != porcantig)
            leercampo(*camposordenados[static_cast<std::size_t>(campo->indice)], campo->valor, escala, datos);
    if (const valorleido* valor = objeto.busca(porcantig))
        leercampo(*buscarcampo(campoporcantig), *valor, escala, datos);
    // The name is checked after all fields are read. The message gives the kind of invisible
    // character and its position in the name.
    if (const std::optional<invisible> c = primerinvisible(datos.Docente))
        fallar(campodocente, "tiene " + nombreinvisible(c->codigo) + " en el carácter " + std::to_string(c->caracter) +
                                 ": escriba el nombre con letras, números, espacios y signos comunes");
    // A cargo needs its points from somewhere: either from the catalog through "codigo", or given
    // directly in "punbas".
    if (datos.categoria == categoria::cargo && !busca(objeto, campocodigo) && !busca(objeto, campopunbas))
        throw errorcampo("falta el campo «codigo», el código del catálogo de cargos (o «punbas» con sus puntos)");
    return datos;
}

cobrado leercobrados(const valorleido& valor, char separador, bool legibles) {
    if (valor.clase != clasevalor::objeto)
        throw errorcampo("el campo " + citar(campocobrado) +
                         " debe ser un objeto con los importes cobrados por código, como {\"001\": \"1557,27\"}");
    // The pairs are parsed again from the object's text as it was written.
    const std::vector<parleido> pares = leerpares(valor.escrito);
    // Too many codes are refused before any pair is checked.
    if (pares.size() > maximocobrados)
        throw errorcampo("el campo " + citar(campocobrado) + " tiene " + std::to_string(pares.size()) +
                         " códigos, y un recibo tiene muchos menos (no más de " + std::to_string(maximocobrados) +
                         " se leen): deje solo los códigos del recibo cobrado");
    cobrado leidos;
    leidos.reserve(pares.size());
    std::unordered_set<std::string_view> vistos;
    vistos.reserve(pares.size());
    for (const parleido& par : pares) {
        const std::string campo = std::string(campocobrado) + "." + par.nombre;
        if (par.nombre.empty()) throw errorcampo("el campo " + citar(campocobrado) + " tiene un código vacío");
        // The set holds views of the names stored in `pares`, which lives until the function
        // returns. A second use of the same code is refused.
        if (!vistos.insert(par.nombre).second) camporepetido(campo);
        if (par.valor.clase == clasevalor::nulo) {
            // null marks a row that is absent from the paid slip. It is kept with an empty text.
            leidos.push_back({par.nombre, std::string(), true});
            continue;
        }
        if (par.valor.clase != clasevalor::texto)
            throw errorcampo("el campo " + citar(campo) + " debe ser el importe entre comillas, como \"1557" +
                             separador + "27\", o null si el renglón no está en el recibo cobrado");
        const std::string& texto = par.valor.texto;
        // This check applies only when `legibles` is set. After skipping spaces, tabs and '$', a
        // leading '-' gets its own message about negative amounts. archivorecibo passes false, so
        // its texts are kept as typed.
        if (legibles && !leercobrado(texto, separador) && texto.find_first_not_of(" \t$") != std::string::npos &&
            texto[texto.find_first_not_of(" \t$")] == '-')
            throw errorcampo("el campo " + citar(campo) + " es negativo (" + citar(texto) +
                             "): escriba el importe sin signo, como figura en el recibo");
        if (legibles && !leercobrado(texto, separador))
            throw errorcampo("el campo " + citar(campo) + " no es un importe (" + citar(texto) +
                             "): escriba pesos con " + std::string(1, separador) +
                             " como separador decimal y sin separador de miles, como \"1557" + separador + "27\"");
        // An accepted amount is stored exactly as typed.
        leidos.push_back({par.nombre, texto});
    }
    return leidos;
}

bool leercompleto(const objetoleido& objeto) {
    const valorleido* valor = objeto.busca(indicecampo(campocompleto));
    // A missing "completo" means false.
    if (valor == nullptr) return false;
    if (valor->clase != clasevalor::marca) rechazar(campocompleto, aceptamarca, *valor);
    return valor->marca;
}

pagadoleido leerpagado(const objetoleido& objeto, char separador, bool legibles) {
    pagadoleido leido;
    leido.completo = leercompleto(objeto);
    if (const valorleido* pagado = objeto.busca(indicecampo(campocobrado))) {
        leido.cobrado = leercobrados(*pagado, separador, legibles);
        // concobrado is set whenever the field is present, even when it holds an empty object.
        leido.concobrado = true;
    }
    return leido;
}

void escribirpagado(const cobrado& pagado, bool completo, escritorjson& salida) {
    // An empty list writes no "cobrado" field, so reading the output back gives concobrado false.
    if (!pagado.empty()) {
        salida.clave(campocobrado);
        salida.abrirobjeto();
        // The codes are typed by the teacher: written as texts are.
        for (const importecobrado& c : pagado) {
            salida.clave(c.cod);
            if (c.ausente) salida.nulo();
            else salida.texto(c.texto);
        }
        salida.cerrarobjeto();
    }
    // Only a true "completo" is written, which matches leercompleto's default of false when the
    // field is missing.
    if (completo) {
        salida.clave(campocompleto);
        salida.marca(true);
    }
}

}  // namespace haberes
