// The line's JSON read event by event (RapidJSON's SAX reader, iterative, so
// nesting takes no stack): nothing is built but the top object's own values,
// so no line, however nested or long its arrays, takes more memory than a few
// times its length.
#include "objetolinea.h"
#include "utf8.h"

#include <rapidjson/error/error.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <bitset>
#include <cstdio>
#include <cstring>
#include <optional>

#include "camposlinea.h"
#include "cita.h"

namespace haberes {
namespace {

// Lines up to this length are a usual slip's facts.
constexpr std::size_t lineacorriente = 64 * 1024;
// Room for the fields of a usual line, made once.
constexpr std::size_t camposdeunalinea = 24;

// UTF-8 is checked before, over the whole line, to say where it fails.
constexpr unsigned lectura = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

// What stopped the reading before the line's end, to be said once the reader
// has let go of it.
enum class tropiezo : std::uint8_t { ninguno, noesobjeto, camporepetido, anidado, sustituto };

// No field takes an array or an object; one nested deeper than this is
// refused without reading on, so the reader's stack stays small.
constexpr int anidamientomaximo = 64;

// Where the first byte that is not UTF-8 stands; nothing when all are. ASCII
// goes eight bytes at a time.
std::optional<std::size_t> primernoutf8(std::string_view linea) {
    constexpr std::uint64_t altos = 0x8080808080808080;
    for (std::size_t i = 0; i < linea.size();) {
        std::uint64_t ocho = 0;
        if (i + 8 <= linea.size() && (std::memcpy(&ocho, linea.data() + i, 8), (ocho & altos) == 0)) {
            i += 8;
            continue;
        }
        const std::size_t largo = secuenciautf8(linea.substr(i));
        if (largo == 0) return i;
        i += largo;
    }
    return std::nullopt;
}

struct lectorobjeto : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, lectorobjeto> {
    lectorobjeto(std::string_view l, const rapidjson::MemoryStream& f) : linea(l), flujo(f) {}

    std::string_view linea;
    const rapidjson::MemoryStream& flujo;
    objetoleido objeto;
    // 0 before the object, 1 inside it, more inside a value passed over.
    int profundidad = 0;
    std::size_t trasclave = 0;  // where the text after the last name begins
    std::bitset<cantidadcamposdedatos> vistos;  // the fields met so far
    tropiezo problema = tropiezo::ninguno;
    std::string nombre;  // the name that came twice
    bool pasando = false;  // in the value of a name that is no field, which is passed over

    // The current field's value as written: from its name's end to here (and
    // `mas` bytes on), without the colon and the blanks around it.
    std::string_view escrito(std::size_t mas = 0) const {
        std::string_view t = linea.substr(trasclave, flujo.Tell() + mas - trasclave);
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n' ||
                              t.front() == ':'))
            t.remove_prefix(1);
        return t;
    }
    valorleido* actual() { return profundidad == 1 && !pasando ? &objeto.campos.back().valor : nullptr; }

    bool escalar(clasevalor clase) {
        if (profundidad == 0) {
            problema = tropiezo::noesobjeto;
            return false;
        }
        if (valorleido* v = actual()) {
            v->clase = clase;
            v->escrito = escrito();
        }
        return true;
    }
    bool abrir(clasevalor clase) {
        if (valorleido* v = actual()) {
            v->clase = clase;
            v->escrito = linea.substr(flujo.Tell());  // until it closes: the rest of the line
        }
        if (++profundidad > anidamientomaximo) {
            problema = tropiezo::anidado;
            return false;
        }
        return true;
    }
    // The reader calls this with its closing bracket still ahead.
    bool cerrar() {
        --profundidad;
        if (valorleido* v = actual()) v->escrito = escrito(1);
        return true;
    }

    bool Null() { return escalar(clasevalor::nulo); }
    bool Bool(bool b) {
        if (!escalar(clasevalor::marca)) return false;
        if (valorleido* v = actual()) v->marca = b;
        return true;
    }
    bool RawNumber(const char* cifras, rapidjson::SizeType largo, bool) {
        if (!escalar(clasevalor::numero)) return false;
        if (valorleido* v = actual()) v->texto.assign(cifras, largo);
        return true;
    }
    bool String(const char* texto, rapidjson::SizeType largo, bool) {
        // A \u escape of half a surrogate pair reads as bytes that are no character.
        if (primernoutf8({texto, largo})) {
            problema = tropiezo::sustituto;
            return false;
        }
        if (!escalar(clasevalor::texto)) return false;
        if (valorleido* v = actual()) v->texto.assign(texto, largo);
        return true;
    }
    bool StartObject() { return abrir(clasevalor::objeto); }
    bool EndObject(rapidjson::SizeType) { return cerrar(); }
    bool StartArray() {
        if (profundidad == 0) {
            problema = tropiezo::noesobjeto;
            return false;
        }
        return abrir(clasevalor::arreglo);
    }
    bool EndArray(rapidjson::SizeType) { return cerrar(); }
    bool Key(const char* texto, rapidjson::SizeType largo, bool) {
        if (profundidad != 1) return true;
        const std::string_view leido(texto, largo);
        const int indice = indicecampo(leido);
        // A name that is no field: passed over, and said once the line's
        // format is known.
        pasando = indice < 0;
        if (pasando) {
            objeto.desconocidos.emplace_back(leido);
            return true;
        }
        if (vistos.test(static_cast<std::size_t>(indice))) {
            problema = tropiezo::camporepetido;
            nombre = leido;
            return false;
        }
        vistos.set(static_cast<std::size_t>(indice));
        objeto.campos.push_back({nombrecampo(indice), indice, {}});
        trasclave = flujo.Tell();
        return true;
    }
};

[[noreturn]] void noutf8(std::string_view linea, std::size_t donde) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(linea[donde])));
    throw errorlinea("la línea no es texto UTF-8: el byte " + std::string(byte) + " de la posición " +
                     std::to_string(donde + 1) + " no forma un carácter");
}

// A number as the reader met it: the digits, point, exponent and signs from `desde`.
std::string_view numeroen(std::string_view linea, std::size_t desde) {
    const std::size_t fin = linea.find_first_not_of("0123456789+-.eE", desde);
    return linea.substr(desde, fin == std::string_view::npos ? std::string_view::npos : fin - desde);
}

// The line's format, from its "formato" when that was read and is a whole number.
int formatode(const objetoleido& objeto) {
    const valorleido* valor = objeto.busca(indicecampo(campoformato));
    return valor != nullptr ? leerformato(*valor).value_or(1) : 1;
}

// What a reading that stopped early means; returns only when it was no error.
// In a line of this format or an earlier one the first name that is no field
// is the error, as it was met before anything later could go wrong.
void interpretar(lectorobjeto& lector, const rapidjson::ParseResult& resultado, std::string_view linea,
                 const escalasalarial& escala) {
    lector.objeto.formato = formatode(lector.objeto);
    if (!lector.objeto.desconocidos.empty() && lector.objeto.formato <= formatoentradas)
        noescampo(lector.objeto.desconocidos.front());
    switch (lector.problema) {
        case tropiezo::camporepetido: camporepetido(lector.nombre);
        case tropiezo::noesobjeto: throw errorlinea("la línea debe ser un objeto JSON {...}");
        case tropiezo::sustituto:
            throw errorlinea("la línea no es JSON válido: un texto tiene un \\u de medio par sustituto, que no forma "
                             "un carácter (cerca del carácter " + std::to_string(resultado.Offset() + 1) + ")");
        case tropiezo::anidado:
            if (lector.pasando)
                throw errorcampo("el campo " + citar(lector.objeto.desconocidos.back()) +
                                 ", que este programa no conoce, tiene un valor anidado a más de " +
                                 std::to_string(anidamientomaximo) + " niveles");
            valorrechazado(lector.objeto.campos.back().nombre, lector.objeto.campos.back().valor, escala);
        case tropiezo::ninguno: break;
    }
    if (!resultado) {
        const std::size_t donde = resultado.Offset();
        if (resultado.Code() == rapidjson::kParseErrorNumberTooBig) {
            if (lector.profundidad == 0) throw errorlinea("la línea debe ser un objeto JSON {...}");
            if (lector.pasando) noescampo(lector.objeto.desconocidos.back());
            numerodesbordado(lector.objeto.campos.back().nombre, numeroen(linea, donde), escala);
        }
        throw errorlinea("la línea no es JSON válido (error cerca del carácter " + std::to_string(donde + 1) +
                         ")");
    }
}

}  // namespace

objetoleido leerobjeto(std::string_view linea, const escalasalarial& escala) {
    if (const std::size_t nulo = linea.find('\0'); nulo != std::string_view::npos)
        throw errorlinea("la línea tiene un carácter nulo (byte 0) en la posición " + std::to_string(nulo + 1));
    if (const std::optional<std::size_t> noutf = primernoutf8(linea)) noutf8(linea, *noutf);
    // The stream gives a NUL at the line's end, which holds none of its own.
    rapidjson::MemoryStream flujo(linea.data(), linea.size());
    lectorobjeto lector(linea, flujo);
    lector.objeto.campos.reserve(camposdeunalinea);
    // The reader keeps its room from line to line; after a long line it is
    // made anew, so that room never stays large.
    thread_local std::optional<rapidjson::Reader> lectorjson;
    if (!lectorjson || linea.size() > lineacorriente) lectorjson.emplace();
    const rapidjson::ParseResult resultado = lectorjson->Parse<lectura>(flujo, lector);
    if (linea.size() > lineacorriente) lectorjson.reset();
    interpretar(lector, resultado, linea, escala);
    return std::move(lector.objeto);
}

std::string avisoformato(const objetoleido& objeto) {
    const std::vector<std::string>& campos = objeto.desconocidos;
    if (campos.empty()) return {};
    std::string nombres;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) nombres += i + 1 == campos.size() ? " y " : ", ";
        nombres += citar(campos[i]);
    }
    const bool uno = campos.size() == 1;
    return "es de un formato más nuevo (" + std::to_string(objeto.formato) + ") que el que lee este programa (" +
           std::to_string(formatoentradas) + "): no se usa" + (uno ? " su campo " : "n sus campos ") + nombres +
           ", que este programa no conoce.";
}

namespace {

// The pairs of one object, read event by event; what lies deeper than its
// values is passed over.
struct lectorpares : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, lectorpares> {
    std::vector<parleido> pares;
    int profundidad = 0;

    bool valor(clasevalor clase, std::string_view texto = {}, bool marca = false) {
        if (profundidad == 0) return false;
        if (profundidad == 1) {
            pares.back().valor.clase = clase;
            pares.back().valor.texto.assign(texto);
            pares.back().valor.marca = marca;
        }
        return true;
    }
    bool abrir(clasevalor clase) {
        if (profundidad == 1) pares.back().valor.clase = clase;
        return ++profundidad <= anidamientomaximo;
    }
    bool Null() { return valor(clasevalor::nulo); }
    bool Bool(bool b) { return valor(clasevalor::marca, {}, b); }
    bool RawNumber(const char* cifras, rapidjson::SizeType largo, bool) {
        return valor(clasevalor::numero, {cifras, largo});
    }
    bool String(const char* texto, rapidjson::SizeType largo, bool) {
        return !primernoutf8({texto, largo}) && valor(clasevalor::texto, {texto, largo});
    }
    bool StartObject() { return profundidad == 0 ? (++profundidad, true) : abrir(clasevalor::objeto); }
    bool EndObject(rapidjson::SizeType) { return --profundidad >= 0; }
    bool StartArray() { return profundidad > 0 && abrir(clasevalor::arreglo); }
    bool EndArray(rapidjson::SizeType) { return --profundidad >= 0; }
    bool Key(const char* texto, rapidjson::SizeType largo, bool) {
        if (profundidad == 1) pares.push_back({std::string(texto, largo), {}});
        return true;
    }
};

}  // namespace

std::vector<parleido> leerpares(std::string_view objeto) {
    rapidjson::MemoryStream flujo(objeto.data(), objeto.size());
    lectorpares lector;
    rapidjson::Reader lectorjson;
    if (!lectorjson.Parse<lectura>(flujo, lector)) throw errorlinea("el objeto no es JSON válido");
    for (parleido& par : lector.pares) par.valor.escrito = {};
    return std::move(lector.pares);
}

}  // namespace haberes
