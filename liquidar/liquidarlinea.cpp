// One slip per line: read the facts, calculate, build the receipt, write it.
#include "liquidarlinea.h"

#include <new>
#include <optional>

#include "cadena.h"
#include "comparar.h"
#include "camposlinea.h"
#include "escalas.h"
#include "escritorjson.h"
#include "leerescala.h"
#include "objetolinea.h"
#include "otraescala.h"
#include "escalacausa.h"
#include "cita.h"
#include "periodo.h"
#include "recibo.h"
#include "recibojson.h"

namespace haberes {
namespace {

constexpr std::string_view campoerror = "error";

// salida is cleared first, so no part of a receipt stays. The object has two texts: the message
// under "error" and the full name of the scale in use.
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

// This appends without clearing, because liquidarlinea cleared salida at its start. The keys go
// liquidacion, recibo and escala, then comparacion and otraescala only when present.
void escribir(const liquidacion& liq, const recibo& hecho, bool explicar, const std::optional<comparada>& conpagado,
              const std::optional<entreescalas>& conotra, std::string& salida) {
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
    if (conotra) {
        json.clave("otraescala");
        escribirentreescalas(*conotra, json);
    }
    json.cerrarobjeto();
}

}  // namespace

// The same error object liquidarlinea writes for a line over largomaximolinea bytes.
std::string lineademasiadolarga(const escalasalarial& escala) {
    std::string salida;
    fallo("la línea pasa de " + std::to_string(largomaximolinea) +
              " bytes, mucho más de lo que ocupan los datos de un recibo: no se lee",
          escala, salida);
    return salida;
}

namespace {

// The scale of a line: see escalasdelinea. Throws errorcampo for an "escala"
// that is no text or names a scale that is not there. A line's "escala" that
// chose another scale than the one in force in its month is told in `aviso`.
const escalasalarial& escaladelinea(const objetoleido& objeto, const escalasdelinea& escalas,
                                    const std::string& periodo, std::string& aviso) {
    const valorleido* nombrada = objeto.busca(indicecampo(campoescala));
    // A scale fixed by the caller wins. The line's "escala" is then only checked against it by
    // revisarescala.
    if (escalas.pedida != nullptr) {
        if (nombrada != nullptr) revisarescala(*nombrada, *escalas.pedida);
        return *escalas.pedida;
    }
    // Otherwise the scale in force for the period applies. A text "escala" naming an installed
    // scale replaces it, and aviso is set only when that scale differs from the month's.
    const escalasalarial& delmes = escaladelperiodo(*escalas.instaladas, periodo);
    if (nombrada != nullptr) {
        if (nombrada->clase == clasevalor::texto)
            if (const escalasalarial* llamada = escalallamada(*escalas.instaladas, nombrada->texto)) {
                if (!mismaescala(*llamada, delmes))
                    aviso = "se guardó con la escala «" + nombrecompleto(*llamada) + "»; para " +
                            nombreperiodo(periodo) + " rige «" + nombrecompleto(delmes) + "»" +
                            ": se liquida con la que nombra su campo " + citar(campoescala) + ".";
                return *llamada;
            }
        // An "escala" that is not text, or names no installed scale, is checked by revisarescala
        // against the month's scale.
        revisarescala(*nombrada, delmes);
    }
    return delmes;
}

// The scale a line's "comparar_escala" names: one of the history by its name
// and date or by its name alone (the latest of that name), or else, for the
// tool, a scale file. Throws errorcampo when there is none such.
const escalasalarial& escalaacomparar(const valorleido& valor, const escalasdelinea& escalas,
                                      std::optional<escalasalarial>& leida) {
    // Lookup order: an exact match by escalallamada, then by name alone, then a scale file.
    if (valor.clase != clasevalor::texto)
        throw errorcampo("el campo " + citar(campootraescala) +
                         " debe ser el nombre de una escala o un archivo de escala, entre comillas");
    const escalasencontradas ninguna;
    const escalasencontradas& instaladas = escalas.instaladas != nullptr ? *escalas.instaladas : ninguna;
    if (const escalasalarial* llamada = escalallamada(instaladas, valor.texto)) return *llamada;
    const escalasalarial* pornombre = nullptr;
    // The loop keeps overwriting, so among scales of one name the last in historia is taken.
    for (const escaladehistoria& e : historia(instaladas))
        if (e.escala->nombre == valor.texto) pornombre = e.escala;
    if (pornombre != nullptr) return *pornombre;
    // With no installed scales no file is read; the name must match or the field fails.
    if (escalas.instaladas == nullptr)
        throw errorcampo("el campo " + citar(campootraescala) + " no nombra una escala: " + citar(valor.texto));
    try {
        // The file's scale is held in the caller's optional leida. The returned reference lasts
        // only as long as that optional.
        leida = leerarchivoescala(valor.texto);
    } catch (const errorescala& e) {
        throw errorcampo("el campo " + citar(campootraescala) + " no nombra una escala instalada ni un archivo de "
                         "escala que se pueda usar: " + e.what());
    }
    return *leida;
}

}  // namespace

bool liquidarlinea(std::string_view linea, const escalasdelinea& escalas, char separador, bool explicar,
                   std::string& salida, std::string* aviso) {
    // Both outputs are cleared, so a failed line leaves nothing of the previous one.
    salida.clear();
    if (aviso != nullptr) aviso->clear();
    try {
        // Until the line's scale is known, its errors name the scale of today.
        const escalasalarial* enuso = escalas.pedida;
        if (enuso == nullptr)
            enuso = escalas.periododehoy.empty() ? &escalaincluida()
                                                 : &escaladelperiodo(*escalas.instaladas, escalas.periododehoy);
        // Length is checked before parsing, so the message names the today scale.
        if (linea.size() > largomaximolinea) {
            salida = lineademasiadolarga(*enuso);
            return false;
        }
        try {
            const objetoleido objeto = leerobjeto(linea, *enuso);
            std::string avisos = avisoformato(objeto);
            std::string periodo = leerperiodo(objeto);
            // A line with no period takes periododehoy from escalas. If both are empty, the scale
            // is chosen by periododehoy(), yet datos.periodo stays empty.
            if (periodo.empty()) periodo = escalas.periododehoy;
            std::string avisoescala;
            // enuso moves to the line's scale, so every error from here on names that scale.
            enuso = &escaladelinea(objeto, escalas, periodo.empty() ? periododehoy() : periodo, avisoescala);
            if (!avisoescala.empty()) avisos += (avisos.empty() ? "" : "\n") + avisoescala;
            if (aviso != nullptr) *aviso = std::move(avisos);
            const escalasalarial& escala = *enuso;
            datosdocente datos = leerdatos(objeto, escala);
            datos.periodo = periodo;
            // A missing category is reported before any calculation is tried.
            if (datos.categoria == categoria::ninguna) {
                fallo(faltacategoria(), escala, salida);
                return false;
            }
            const liquidado hecho = liquidar(datos, escala, separador, explicar);
            const pagadoleido pagado = leerpagado(objeto, separador, true);
            std::optional<comparada> conpagado;
            // The comparison is built only when the line carried paid amounts.
            if (pagado.concobrado) {
                comparacion filas = comparar(hecho.hecho, hecho.liq, pagado.cobrado, separador, pagado.completo);
                diagnostico causas = buscarcausas(hecho.leidos, escala, filas, separador);
                // With no entry to explain it all, the scale may: the slip was
                // paid on another one.
                if (!causas.todas && haydiferencias(filas) && escalas.instaladas != nullptr)
                    if (const auto porescala = buscarescalacausa(datos, escala, historia(*escalas.instaladas),
                                                                 pagado.cobrado, separador, pagado.completo))
                        causas.resumen = porescala->texto;
                conpagado = comparada{std::move(filas), std::move(causas)};
            }
            std::optional<entreescalas> conotra;
            // The same datos are liquidated again with the scale "comparar_escala" names. A
            // calculation error there becomes an errorcampo naming that scale, so it reads apart
            // from errors of the line's own scale.
            if (const valorleido* otra = objeto.busca(indicecampo(campootraescala))) {
                std::optional<escalasalarial> leida;
                const escalasalarial& comparada = escalaacomparar(*otra, escalas, leida);
                liquidado enotra;
                try {
                    enotra = liquidar(datos, comparada, separador, explicar);
                } catch (const errorentrada& e) {
                    throw errorcampo("con la escala " + citar(nombrecompleto(comparada)) + ", " +
                                     mensajedelcalculo(e));
                }
                conotra = compararescalas(hecho, enotra);
            }
            escribir(hecho.liq, hecho.hecho, explicar, conpagado, conotra, salida);
            return true;
        } catch (const errorlinea& e) {
            fallo(e.what(), *enuso, salida);
        } catch (const errorcampo& e) {
            fallo(e.what(), *enuso, salida);
        } catch (const errorentrada& e) {
            fallo(mensajedelcalculo(e), *enuso, salida);
        }
    } catch (const std::bad_alloc&) {
        // Out of memory, a fixed text is copied instead of building an error object.
        salida.assign(sinmemoria);
    }
    return false;
}

bool liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool explicar,
                   std::string& salida) {
    // The scale is fixed, with no installed scales and no periododehoy, so no scale file is read
    // for "comparar_escala".
    return liquidarlinea(linea, escalasdelinea{&escala, nullptr, {}}, separador, explicar, salida);
}

std::string liquidarlinea(std::string_view linea, const escalasalarial& escala, char separador, bool& ok,
                          bool explicar) {
    std::string salida;
    // ok is true only when a receipt, not an error object, was written.
    ok = liquidarlinea(linea, escala, separador, explicar, salida);
    return salida;
}

}  // namespace haberes
