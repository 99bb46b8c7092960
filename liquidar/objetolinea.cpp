// The line's JSON read event by event (nlohmann's SAX interface): nothing is
// built but the top object's own values and the paid amounts of "cobrado", so no line, however nested or long
// its arrays, takes more memory than a few times its length.
#include "objetolinea.h"

#include <cstdint>
#include <string>

#include "comparar.h"
#include "entrada.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// nlohmann's error for a number beyond a double.
constexpr int numerodesbordadoid = 406;

struct lectorobjeto {
    json objeto = json::object();
    // 0 before the object, 1 inside it, more inside a value passed over.
    int profundidad = 0;
    std::string campo;  // the field whose value comes next
    bool noesobjeto = false;
    bool desbordado = false;
    bool malformado = false;
    std::size_t posicion = 0;
    std::string escrito;  // the number that overflowed, as written

    std::string clavecobrada;  // the code whose paid amount comes next

    // Directly inside the object of paid amounts.
    bool encobrado() { return profundidad == 2 && campo == campocobrado && objeto[campo].is_object(); }

    bool valor(json v) {
        if (profundidad == 0) {
            noesobjeto = true;
            return false;
        }
        if (profundidad == 1) objeto[campo] = std::move(v);
        else if (encobrado()) objeto[campo][clavecobrada] = std::move(v);
        return true;
    }
    bool abrir(json vacio) {
        if (profundidad == 1) objeto[campo] = std::move(vacio);
        else if (encobrado()) objeto[campo][clavecobrada] = std::move(vacio);
        ++profundidad;
        return true;
    }

    bool null() { return valor(nullptr); }
    bool boolean(bool v) { return valor(v); }
    bool number_integer(std::int64_t v) { return valor(v); }
    bool number_unsigned(std::uint64_t v) { return valor(v); }
    bool number_float(double v, const std::string&) { return valor(v); }
    bool string(std::string& v) { return valor(std::move(v)); }
    bool binary(json::binary_t&) { return valor(nullptr); }
    bool start_object(std::size_t) { return abrir(json::object()); }
    bool start_array(std::size_t) {
        if (profundidad == 0) {
            noesobjeto = true;
            return false;
        }
        return abrir(json::array());
    }
    bool end_object() {
        --profundidad;
        return true;
    }
    bool end_array() {
        --profundidad;
        return true;
    }
    bool key(std::string& nombre) {
        if (encobrado()) {
            if (objeto[campo].contains(nombre)) camporepetido(std::string(campocobrado) + "." + nombre);
            clavecobrada = std::move(nombre);
        }
        if (profundidad != 1) return true;
        if (!escampo(nombre)) noescampo(nombre);
        if (objeto.contains(nombre)) camporepetido(nombre);
        campo = std::move(nombre);
        return true;
    }
    bool parse_error(std::size_t donde, const std::string& token, const json::exception& e) {
        posicion = donde;
        if (e.id != numerodesbordadoid) malformado = true;
        else if (profundidad == 0) noesobjeto = true;
        else {
            desbordado = true;
            escrito = token;
        }
        return false;
    }
};

}  // namespace

json leerobjeto(std::string_view linea, const escalasalarial& escala) {
    if (const std::size_t nulo = linea.find('\0'); nulo != std::string_view::npos)
        throw errorlinea("la línea tiene un carácter nulo (byte 0) en la posición " + std::to_string(nulo + 1));
    lectorobjeto lector;
    json::sax_parse(linea.begin(), linea.end(), &lector);
    if (lector.desbordado) numerodesbordado(lector.campo, lector.escrito, escala);
    if (lector.malformado)
        throw errorlinea("la línea no es JSON válido (error cerca del carácter " +
                         std::to_string(lector.posicion) + ")");
    if (lector.noesobjeto) throw errorlinea("la línea debe ser un objeto JSON {...}");
    return std::move(lector.objeto);
}

}  // namespace haberes
