// The page's door to the ground floor: plain C functions that take and give
// JSON text, called from the page's script. A slip's entries arrive as the
// JSON object of a slip line (the command line's field names, read by the
// entries' library as the tool and the windows read them), so a slip travels
// between the page, its address and a slip file as one text; the receipt goes
// back with its texts exactly as the ground floor wrote them.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "archivorecibo.h"
#include "cadena.h"
#include "catalogo.h"
#include "causas.h"
#include "comparacion.h"
#include "datosdocente.h"
#include "camposlinea.h"
#include "escala.h"
#include "escalas.h"
#include "escritorjson.h"
#include "leerescala.h"
#include "objetolinea.h"
#include "periodo.h"
#include "recibo.h"
#include "recibojson.h"
#include "tablaentradas.h"

namespace {

using namespace haberes;

// The page is in Spanish: amounts and typed numbers with a decimal comma.
constexpr char separador = ',';

// The scale in use: the built-in one until the teacher opens a scale file.
std::optional<escalasalarial> abierta;
const escalasalarial& escalaenuso() { return abierta ? *abierta : escalaincluida(); }

// Every answer lives here until the next call; the page copies it at once.
std::string respuesta;

const char* fallar(std::string_view mensaje) {
    respuesta.clear();
    {
        escritorjson json(respuesta);
        json.abrirobjeto();
        json.clave("error");
        json.texto(mensaje);
        json.cerrarobjeto();
    }
    return respuesta.c_str();
}

// The entries of a line, read as the tool and the windows read them, and its
// paid slip: "cobrado" (amounts as typed, null for a row not on the paid
// slip) and "completo". A line of a later format gives in `aviso` what its
// notice says after naming it.
reciboguardado leerlinea(std::string_view linea) {
    const objetoleido objeto = leerobjeto(linea, escalaenuso());
    reciboguardado leido{leerdatos(objeto, escalaenuso()), {}, nombrecompleto(escalaenuso())};
    pagadoleido pagado = leerpagado(objeto, separador, false);
    leido.cobrado = std::move(pagado.cobrado);
    leido.completo = pagado.completo;
    leido.aviso = avisoformato(objeto);
    return leido;
}

// Runs `hacer` (which writes the answer's object into the writer) and turns
// every error of the entries, the slip file or the scale into {"error": ...}.
template <typename Hacer>
const char* responder(Hacer hacer) {
    try {
        respuesta.clear();
        {
            escritorjson json(respuesta);
            json.abrirobjeto();
            hacer(json);
            json.cerrarobjeto();
        }
        return respuesta.c_str();
    } catch (const errorlinea& e) {
        return fallar(e.what());
    } catch (const errorcampo& e) {
        return fallar(e.what());
    } catch (const errorentrada& e) {
        return fallar(mensajedelcalculo(e));
    } catch (const errorarchivorecibo& e) {
        return fallar(e.what());
    } catch (const errorescala& e) {
        return fallar(e.what());
    } catch (const std::bad_alloc&) {
        return fallar("No hubo memoria suficiente.");
    }
}

// Every entry as a field, as a slip file holds it.
void escribirentradas(const datosdocente& datos, escritorjson& json) {
    json.abrirobjeto();
    escribirdatos(datos, json);
    json.cerrarobjeto();
}

void escribiropciones(escritorjson& json) {
    const escalasalarial& e = escalaenuso();
    json.clavetexto("escala", nombrecompleto(e));
    json.clave("bandas");
    json.abrirarreglo();
    for (const escala::banda& b : e.bandas) {
        json.abrirobjeto();
        json.clavetexto("leyenda", b.leyenda);
        json.clave("antig");
        json.entero(b.antig);
        json.cerrarobjeto();
    }
    json.cerrararreglo();
    json.clave("zonas");
    json.abrirarreglo();
    for (const escala::zona& z : e.zonas) json.texto(z.nombre);
    json.cerrararreglo();
    // The categories of work, as every form offers them.
    json.clave("categorias");
    json.abrirarreglo();
    for (const descripcioncategoria& c : categorias) {
        json.abrirobjeto();
        json.clavetexto("nombre", c.nombre);
        json.clavetexto("leyenda", c.leyenda);
        json.clavetexto("ayuda", c.ayuda);
        json.cerrarobjeto();
    }
    json.cerrararreglo();
    // The captions of the entries, by field, from the one table of entries.
    json.clave("leyendas");
    json.abrirobjeto();
    for (const descripcionentrada& d : entradas)
        if (d.leyenda != nullptr) json.clavetexto(d.campo, d.leyenda);
    json.cerrarobjeto();
    json.clave("descuentos");
    json.abrirarreglo();
    for (const escala::descuento& d : escala::descuentos)
        if (const descripcionentrada* marca = entradademarca(d.marca)) json.texto(marca->campo);
    json.cerrararreglo();
    json.clave("totales");
    json.abrirarreglo();
    for (const descripciontotal& t : totalesrecibo) {
        json.abrirobjeto();
        json.clavetexto("clave", t.clave);
        json.clavetexto("leyenda", t.leyenda);
        json.cerrarobjeto();
    }
    json.cerrararreglo();
    // The entries as the windows have them at start.
    json.clave("inicial");
    escribirentradas(datosdocente{}, json);
    // The page starts on the month of today, as the windows do.
    json.clavetexto("periododehoy", periododehoy());
    json.clave("cargos");
    json.abrirarreglo();
    for (const itemcargo& c : catalogocargos) {
        json.abrirobjeto();
        json.clavetexto("codigo", c.codigocargo);
        json.clavetexto("nombre", c.cargox);
        json.clave("puntos");
        json.entero(c.puntosbasicos);
        json.clave("proljor");
        json.entero(c.proljornada);
        json.clave("jorcom");
        json.entero(c.jorcompleta);
        json.clave("tardif");
        json.entero(c.tareadif);
        json.cerrarobjeto();
    }
    json.cerrararreglo();
}

}  // namespace

extern "C" {

// What the page offers to choose on the scale in use: its name, its seniority
// bands and zones, the entries' captions, the deductions, the entries at
// start and the catalogue of positions.
EMSCRIPTEN_KEEPALIVE const char* haberes_opciones() {
    return responder([](escritorjson& json) { escribiropciones(json); });
}

// The receipt of the slip in `linea` (a JSON object of its entries), on the
// scale in use: {"recibo": {...}, "escala": "..."}, or {"error": "..."} in
// Spanish. With
// `explicar` (not 0), every row and total says how it was obtained.
EMSCRIPTEN_KEEPALIVE const char* haberes_liquidar(const char* linea, int explicar) {
    return responder([=](escritorjson& json) {
        const reciboguardado leido = leerlinea(linea);
        datosdocente datos = leido.datos;
        // A slip without its month is one of this month, as the tool takes it.
        if (datos.periodo.empty()) datos.periodo = periododehoy();
        if (datos.categoria == categoria::ninguna) throw errorcampo(sincategoria);
        const liquidado hecho = liquidar(datos, escalaenuso(), separador, explicar != 0);
        json.clave("recibo");
        escribirrecibo(hecho.hecho, explicar != 0, json);
        json.clavetexto("escala", hecho.hecho.escala);
        json.clave("vista");
        escribirvista(hecho.hecho, json);
        // With a paid slip, the comparison as the tool makes it.
        const bool tecleado = leido.completo || std::any_of(leido.cobrado.begin(), leido.cobrado.end(),
            [](const importecobrado& c) { return c.ausente || !c.texto.empty(); });
        if (tecleado) {
            const comparacion filas = comparar(hecho.hecho, hecho.liq, leido.cobrado, separador, leido.completo);
            const diagnostico causas = buscarcausas(hecho.leidos, escalaenuso(), filas, separador);
            json.clave("comparacion");
            const propuestas conpropuestas{datos, separador};
            escribircomparacion(filas, causas, json, &conpropuestas);
        }
    });
}

// Every entry of the slip in `linea`, as a slip file holds them:
// {"datos": {...}} or {"error": "..."}. The page fills its form with them.
EMSCRIPTEN_KEEPALIVE const char* haberes_leerdatos(const char* linea) {
    return responder([linea](escritorjson& json) {
        const reciboguardado leido = leerlinea(linea);
        json.clave("datos");
        escribirentradas(leido.datos, json);
        escribirpagado(leido.cobrado, leido.completo, json);
        if (!leido.aviso.empty()) json.clavetexto("aviso", "el enlace " + leido.aviso);
    });
}

// The slip file's text for the slip in `linea`, as the windows save it:
// {"texto": "..."} or {"error": "..."}.
EMSCRIPTEN_KEEPALIVE const char* haberes_guardarrecibo(const char* linea) {
    return responder([linea](escritorjson& json) {
        const reciboguardado guardado = leerlinea(linea);
        json.clavetexto("texto", escribirreciboguardado(guardado));
    });
}

// The slip in the `largo` bytes of the file `archivo`, as the windows open
// it: {"datos": {...}, "aviso": "..."} (the notice when it was kept with
// another scale) or {"error": "..."}.
EMSCRIPTEN_KEEPALIVE const char* haberes_abrirrecibo(const char* texto, std::size_t largo, const char* archivo) {
    return responder([=](escritorjson& json) {
        const reciboguardado leido = leerreciboguardado({texto, largo}, escalaenuso(), archivo);
        json.clave("datos");
        escribirentradas(leido.datos, json);
        escribirpagado(leido.cobrado, leido.completo, json);
        // Kept with another scale, or of a later format: the fields passed over, named.
        std::string avisos = avisootraescala(leido, nombrecompleto(escalaenuso()));
        if (!leido.aviso.empty()) avisos += (avisos.empty() ? "" : " ") + leido.aviso;
        if (!avisos.empty()) json.clavetexto("aviso", avisos);
    });
}

// A scale file of `largo` bytes, checked whole as the windows check it: on
// success it becomes the scale in use and the answer is haberes_opciones'
// for it; otherwise {"error": "..."} and the scale in use stays.
EMSCRIPTEN_KEEPALIVE const char* haberes_abrirescala(const char* texto, std::size_t largo, const char* archivo) {
    return responder([=](escritorjson& json) {
        if (largo > mayorarchivoescala)
            throw errorescala("El archivo de escala «" + std::string(archivo) +
                             "»: es demasiado grande para ser una escala.");
        abierta = leerescala({texto, largo}, archivo);
        escribiropciones(json);
        // A file of a later format: the keys passed over, named.
        if (!abierta->aviso.empty()) json.clavetexto("aviso", abierta->aviso);
    });
}

// Back to the built-in scale.
EMSCRIPTEN_KEEPALIVE const char* haberes_escalaincluida() {
    abierta.reset();
    return haberes_opciones();
}

}  // extern "C"
