// One slip per line: read the facts, calculate, build the receipt, write it.
#include "liquidarlinea.h"

#include <new>
#include <nlohmann/json.hpp>
#include <optional>

#include "calcular.h"
#include "comparar.h"
#include "entrada.h"
#include "escalas.h"
#include "objetolinea.h"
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

std::string fallo(const std::string& mensaje, const escalasalarial& escala, bool& ok) {
    ok = false;
    return texto(nlohmann::ordered_json{{campoerror, mensaje}, {campoescala, nombrecompleto(escala)}});
}

}  // namespace

std::string lineademasiadolarga(const escalasalarial& escala) {
    bool ok = false;
    return fallo("la línea pasa de " + std::to_string(largomaximolinea) +
                     " bytes, mucho más de lo que ocupan los datos de un recibo: no se lee",
                 escala, ok);
}

std::string liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool& ok,
                          bool explicar) {
    ok = false;
    try {
        if (linea.size() > largomaximolinea) return lineademasiadolarga(escala);
        try {
            const nlohmann::json objeto = leerobjeto(linea, escala);
            const datosdocente datos = leerdatos(objeto, escala);
            if (datos.categoria == categoria::ninguna)
                return fallo("falta el campo «categoria» («cargo», «horasmedio» o «horassup»)", escala, ok);
            const datosleidos leidos = leerentradas(datos, escala, separador);
            std::optional<registro> traza;
            if (explicar) traza.emplace();
            registro* registrado = traza ? &*traza : nullptr;
            const liquidacion liq = calcular(leidos, escala, registrado);
            const recibo hecho = armarrecibo(datos, leidos, liq, escala, separador, registrado);
            nlohmann::ordered_json respuesta{
                {"liquidacion", escribirliquidacion(liq)},
                {"recibo", escribirrecibo(hecho, explicar)},
                {campoescala, hecho.escala},
            };
            if (const auto nombrada = objeto.find(campoescala); nombrada != objeto.end())
                revisarescala(*nombrada, escala);
            if (const auto pagado = objeto.find(campocobrado); pagado != objeto.end()) {
                const comparacion comparada = comparar(hecho, liq, leercobrados(*pagado, separador, true), separador);
                respuesta["comparacion"] = escribircomparacion(comparada, buscarcausas(leidos, escala, comparada, separador));
            }
            std::string salida = texto(respuesta);
            ok = true;
            return salida;
        } catch (const errorlinea& e) {
            return fallo(e.what(), escala, ok);
        } catch (const errorcampo& e) {
            return fallo(e.what(), escala, ok);
        } catch (const errorentrada& e) {
            return fallo(mensajedelcalculo(e), escala, ok);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        return std::string(sinmemoria);
    }
}

}  // namespace haberes
