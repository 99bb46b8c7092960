// One slip per line: read the facts, calculate, build the receipt, write it.
#include "liquidarlinea.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "calcular.h"
#include "entrada.h"
#include "recibo.h"
#include "salida.h"

namespace haberes {
namespace {

using json = nlohmann::json;

constexpr std::string_view campoerror = "error";

// Names are written as UTF-8, not escaped; a byte that is not UTF-8 (it cannot
// come from a parsed line) would be replaced rather than stop the tool.
std::string texto(const nlohmann::ordered_json& objeto) {
    return objeto.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string fallo(const std::string& mensaje, bool& ok) {
    ok = false;
    return texto(nlohmann::ordered_json{{campoerror, mensaje}});
}

}  // namespace

std::string liquidarlinea(std::string_view linea, char separador, bool& ok, bool explicar) {
    json objeto;
    try {
        objeto = json::parse(linea);
    } catch (const json::parse_error& e) {
        return fallo("la línea no es JSON válido (error cerca del carácter " +
                         std::to_string(e.byte) + ")",
                     ok);
    } catch (const json::out_of_range&) {
        return fallo("la línea no es JSON válido (un número demasiado grande)", ok);
    }
    if (!objeto.is_object()) return fallo("la línea debe ser un objeto JSON {...}", ok);
    try {
        const datosdocente datos = leerdatos(objeto, separador);
        if (datos.categoria == categoria::ninguna)
            return fallo("falta el campo «categoria» («cargo», «horasmedio» o «horassup»)", ok);
        const datosleidos leidos = leerentradas(datos, separador);
        std::optional<registro> traza;
        if (explicar) traza.emplace();
        registro* registrado = traza ? &*traza : nullptr;
        const liquidacion liq = calcular(leidos, registrado);
        const recibo hecho = armarrecibo(datos, leidos, liq, separador, registrado);
        ok = true;
        return texto(nlohmann::ordered_json{
            {"liquidacion", escribirliquidacion(liq)},
            {"recibo", escribirrecibo(hecho, explicar)},
        });
    } catch (const errorcampo& e) {
        return fallo(e.what(), ok);
    } catch (const errorentrada& e) {
        return fallo(e.what(), ok);
    }
}

}  // namespace haberes
