// One slip per line: read the facts, calculate, build the receipt, write it.
#include "liquidarlinea.h"

#include <new>
#include <optional>

#include "cadena.h"
#include "comparar.h"
#include "entrada.h"
#include "escalas.h"
#include "escritorjson.h"
#include "objetolinea.h"
#include "recibo.h"
#include "salida.h"

namespace haberes {
namespace {

constexpr std::string_view campoerror = "error";

void fallo(std::string_view mensaje, const escalasalarial& escala, std::string& salida) {
    salida.clear();
    escritorjson json(salida);  // done with the line when it goes
    json.abrirobjeto();
    json.clave(campoerror);
    json.texto(mensaje);
    json.clave(campoescala);
    json.texto(nombrecompleto(escala));
    json.cerrarobjeto();
}

// With the paid slip, the comparison goes after the scale's name.
struct comparada {
    comparacion filas;
    diagnostico causas;
};

void escribir(const liquidacion& liq, const recibo& hecho, bool explicar, const std::optional<comparada>& conpagado,
              std::string& salida) {
    escritorjson json(salida);
    json.abrirobjeto();
    json.clave("liquidacion");
    escribirliquidacion(liq, json);
    json.clave("recibo");
    escribirrecibo(hecho, explicar, json);
    json.clave(campoescala);
    json.texto(hecho.escala);
    if (conpagado) {
        json.clave("comparacion");
        escribircomparacion(conpagado->filas, conpagado->causas, json);
    }
    json.cerrarobjeto();
}

}  // namespace

std::string lineademasiadolarga(const escalasalarial& escala) {
    std::string salida;
    fallo("la línea pasa de " + std::to_string(largomaximolinea) +
              " bytes, mucho más de lo que ocupan los datos de un recibo: no se lee",
          escala, salida);
    return salida;
}

bool liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool explicar,
                   std::string& salida) {
    salida.clear();
    try {
        if (linea.size() > largomaximolinea) {
            salida = lineademasiadolarga(escala);
            return false;
        }
        try {
            const objetoleido objeto = leerobjeto(linea, escala);
            const datosdocente datos = leerdatos(objeto, escala);
            if (datos.categoria == categoria::ninguna) {
                fallo("falta el campo «categoria» («cargo», «horasmedio» o «horassup»)", escala, salida);
                return false;
            }
            const liquidado hecho = liquidar(datos, escala, separador, explicar);
            if (const valorleido* nombrada = objeto.busca(indicecampo(campoescala))) revisarescala(*nombrada, escala);
            const bool completo = leercompleto(objeto);
            std::optional<comparada> conpagado;
            if (const valorleido* pagado = objeto.busca(indicecampo(campocobrado))) {
                comparacion filas =
                    comparar(hecho.hecho, hecho.liq, leercobrados(*pagado, separador, true), separador, completo);
                diagnostico causas = buscarcausas(hecho.leidos, escala, filas, separador);
                conpagado = comparada{std::move(filas), std::move(causas)};
            }
            escribir(hecho.liq, hecho.hecho, explicar, conpagado, salida);
            return true;
        } catch (const errorlinea& e) {
            fallo(e.what(), escala, salida);
        } catch (const errorcampo& e) {
            fallo(e.what(), escala, salida);
        } catch (const errorentrada& e) {
            fallo(mensajedelcalculo(e), escala, salida);
        }
    } catch (const std::bad_alloc&) {
        salida.assign(sinmemoria);
    }
    return false;
}

std::string liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool& ok,
                          bool explicar) {
    std::string salida;
    ok = liquidarlinea(linea, escala, separador, explicar, salida);
    return salida;
}

}  // namespace haberes
