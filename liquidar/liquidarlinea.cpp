// One slip per line: read the facts, calculate, build the receipt, write it.
#include "liquidarlinea.h"

#include <new>
#include <optional>

#include "calcular.h"
#include "entrada.h"
#include "escritorjson.h"
#include "objetolinea.h"
#include "recibo.h"
#include "salida.h"

namespace haberes {
namespace {

constexpr std::string_view campoerror = "error";

void fallo(std::string_view mensaje, std::string& salida) {
    salida.clear();
    escritorjson json(salida);  // done with the line when it goes
    json.abrirobjeto();
    json.clave(campoerror);
    json.texto(mensaje);
    json.cerrarobjeto();
}

void escribir(const liquidacion& liq, const recibo& hecho, bool explicar, std::string& salida) {
    escritorjson json(salida);
    json.abrirobjeto();
    json.clave("liquidacion");
    escribirliquidacion(liq, json);
    json.clave("recibo");
    escribirrecibo(hecho, explicar, json);
    json.cerrarobjeto();
}

}  // namespace

std::string lineademasiadolarga() {
    std::string salida;
    fallo("la línea pasa de " + std::to_string(largomaximolinea) +
              " bytes, mucho más de lo que ocupan los datos de un recibo: no se lee",
          salida);
    return salida;
}

bool liquidarlinea(std::string_view linea, char separador, bool explicar, std::string& salida) {
    salida.clear();
    try {
        if (linea.size() > largomaximolinea) {
            salida = lineademasiadolarga();
            return false;
        }
        try {
            const datosdocente datos = leerdatos(leerobjeto(linea));
            if (datos.categoria == categoria::ninguna) {
                fallo("falta el campo «categoria» («cargo», «horasmedio» o «horassup»)", salida);
                return false;
            }
            const datosleidos leidos = leerentradas(datos, separador);
            std::optional<registro> traza;
            if (explicar) traza.emplace();
            registro* registrado = traza ? &*traza : nullptr;
            const liquidacion liq = calcular(leidos, registrado);
            const recibo hecho = armarrecibo(datos, leidos, liq, separador, registrado);
            escribir(liq, hecho, explicar, salida);
            return true;
        } catch (const errorlinea& e) {
            fallo(e.what(), salida);
        } catch (const errorcampo& e) {
            fallo(e.what(), salida);
        } catch (const errorentrada& e) {
            fallo(mensajedelcalculo(e), salida);
        }
    } catch (const std::bad_alloc&) {
        salida.assign(sinmemoria);
    }
    return false;
}

std::string liquidarlinea(std::string_view linea, char separador, bool& ok, bool explicar) {
    std::string salida;
    ok = liquidarlinea(linea, separador, explicar, salida);
    return salida;
}

}  // namespace haberes
