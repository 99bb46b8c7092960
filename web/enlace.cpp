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

#include "archivorecibo.h"
#include "cadena.h"
#include "cambios.h"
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
#include "tablaentradas.h"

namespace {

using namespace haberes;

// The page is in Spanish: amounts and typed numbers with a decimal comma.
constexpr char separador = ',';

constexpr const char* sincategoria = "Elija una categoría: «Cargo», «Hs. N. Medio» o «Hs. N. Superior».";
constexpr const char* otraescala = "Los datos se guardaron con la escala «%1»; se calcularán con la escala en uso, «%2».";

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
// slip) and "completo".
reciboguardado leerpagado(std::string_view linea) {
    const objetoleido objeto = leerobjeto(linea, escalaenuso());
    reciboguardado leido{leerdatos(objeto, escalaenuso()), {}, nombrecompleto(escalaenuso()), leercompleto(objeto)};
    if (const valorleido* pagado = objeto.busca(indicecampo(campocobrado)))
        leido.cobrado = leercobrados(*pagado, separador, false);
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

void celda(escritorjson& json, std::string_view clave, const std::optional<std::string>& valor) {
    json.clave(clave);
    if (valor)
        json.texto(*valor);
    else
        json.nulo();
}

// The receipt as the tool writes it, with every explanation.
void escribirrecibo(const recibo& r, escritorjson& json) {
    json.abrirobjeto();
    json.clave("renglones");
    json.abrirarreglo();
    for (int i = 0; i < r.usados; ++i) {
        const renglon& f = r.renglones[static_cast<std::size_t>(i)];
        json.abrirobjeto();
        json.clavetexto("cod", f.cod);
        celda(json, "cantidad", f.cantidad);
        json.clavetexto("descripcion", f.descripcion);
        celda(json, "haber", f.haber);
        celda(json, "descuento", f.descuento);
        json.clavetexto("explicacion", f.explicacion);
        json.cerrarobjeto();
    }
    json.cerrararreglo();
    json.clave("usados");
    json.entero(r.usados);
    json.clavetexto("docente", r.docente);
    if (!r.periodo.empty()) json.clavetexto("periodo", r.periodo);
    json.clavetexto("titulonumcargo", r.titulonumcargo);
    json.clavetexto("numcargo", r.numcargo);
    json.clavetexto("punbasicos", r.punbasicos);
    json.clavetexto("carsel", r.carsel);
    json.clave("muestrapuntos");
    json.marca(r.muestrapuntos);
    json.clavetexto("thaberes", r.thaberes);
    json.clavetexto("tdescuentos", r.tdescuentos);
    json.clavetexto("liquido", r.liquido);
    json.clave("explicacion");
    json.abrirobjeto();
    json.clavetexto("thaberes", r.explicacionthaberes);
    json.clavetexto("tdescuentos", r.explicaciontdescuentos);
    json.clavetexto("liquido", r.explicacionliquido);
    json.clavetexto("remunerativo", r.explicacionremunerativo);
    json.cerrarobjeto();
    json.cerrarobjeto();
}

// Every entry as a field, as a slip file holds it.
void escribirentradas(const datosdocente& datos, escritorjson& json) {
    json.abrirobjeto();
    escribirdatos(datos, json);
    json.cerrarobjeto();
}

void escribircobrado(const cobrado& pagado, bool completo, escritorjson& json) {
    json.clave("cobrado");
    json.abrirobjeto();
    for (const importecobrado& c : pagado) {
        json.clave(c.cod);
        if (c.ausente)
            json.nulo();
        else
            json.texto(c.texto);
    }
    json.cerrarobjeto();
    json.clave("completo");
    json.marca(completo);
}

// A cause: its text and the entries with its change made, for the page to use them.
void escribircausa(const causa& c, const datosdocente& datos, escritorjson& json) {
    datosdocente cambiados = aplicar(datos, c.cambio, separador);
    if (c.segundo) cambiados = aplicar(cambiados, *c.segundo, separador);
    json.abrirobjeto();
    json.clavetexto("texto", c.texto);
    json.clave("datos");
    escribirentradas(cambiados, json);
    json.cerrarobjeto();
}

void escribirfila(const filacomparada& f, const diagnostico& causas, const datosdocente& datos, escritorjson& json) {
    json.abrirobjeto();
    json.clavetexto("cod", f.cod);
    json.clavetexto("descripcion", f.descripcion);
    json.clave("diferencia");
    if (f.cobro)
        json.texto(f.diferencia.texto(separador));
    else
        json.nulo();
    json.clavetexto("estado", nombrede(f.estado).clave);
    json.clavetexto("textoestado", nombrede(f.estado).texto);
    json.clave("causas");
    json.abrirarreglo();
    for (const causasfila& suyas : causas.filas) {
        if (suyas.cod != f.cod) continue;
        for (const causa& c : suyas.causas) escribircausa(c, datos, json);
        if (!suyas.sincausa.empty()) {
            json.abrirobjeto();
            json.clavetexto("texto", suyas.sincausa);
            json.cerrarobjeto();
        }
    }
    json.cerrararreglo();
    json.cerrarobjeto();
}

// The receipt beside the paid slip, with what would explain each difference.
void escribircomparacion(const comparacion& filas, const diagnostico& causas, const datosdocente& datos,
                         escritorjson& json) {
    json.abrirobjeto();
    json.clavetexto("resumen", causas.resumen);
    json.clave("todas");
    if (causas.todas)
        escribircausa(*causas.todas, datos, json);
    else
        json.nulo();
    json.clave("renglones");
    json.abrirarreglo();
    for (const filacomparada& f : filas.filas) escribirfila(f, causas, datos, json);
    json.cerrararreglo();
    json.clave("totales");
    json.abrirarreglo();
    for (const filacomparada& t : filas.totales) escribirfila(t, causas, datos, json);
    json.cerrararreglo();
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
        const reciboguardado leido = leerpagado(linea);
        datosdocente datos = leido.datos;
        // A slip without its month is one of this month, as the tool takes it.
        if (datos.periodo.empty()) datos.periodo = periododehoy();
        if (datos.categoria == categoria::ninguna) throw errorcampo(sincategoria);
        const liquidado hecho = liquidar(datos, escalaenuso(), separador, explicar != 0);
        json.clave("recibo");
        escribirrecibo(hecho.hecho, json);
        json.clavetexto("escala", hecho.hecho.escala);
        // With a paid slip, the comparison as the tool makes it.
        const bool tecleado = leido.completo || std::any_of(leido.cobrado.begin(), leido.cobrado.end(),
            [](const importecobrado& c) { return c.ausente || !c.texto.empty(); });
        if (tecleado) {
            const comparacion filas = comparar(hecho.hecho, hecho.liq, leido.cobrado, separador, leido.completo);
            const diagnostico causas = buscarcausas(hecho.leidos, escalaenuso(), filas, separador);
            json.clave("comparacion");
            escribircomparacion(filas, causas, datos, json);
        }
    });
}

// Every entry of the slip in `linea`, as a slip file holds them:
// {"datos": {...}} or {"error": "..."}. The page fills its form with them.
EMSCRIPTEN_KEEPALIVE const char* haberes_leerdatos(const char* linea) {
    return responder([linea](escritorjson& json) {
        const reciboguardado leido = leerpagado(linea);
        json.clave("datos");
        escribirentradas(leido.datos, json);
        escribircobrado(leido.cobrado, leido.completo, json);
    });
}

// The slip file's text for the slip in `linea`, as the windows save it:
// {"texto": "..."} or {"error": "..."}.
EMSCRIPTEN_KEEPALIVE const char* haberes_guardarrecibo(const char* linea) {
    return responder([linea](escritorjson& json) {
        const reciboguardado guardado = leerpagado(linea);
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
        escribircobrado(leido.cobrado, leido.completo, json);
        const std::string enuso = nombrecompleto(escalaenuso());
        if (!leido.escala.empty() && leido.escala != enuso) {
            std::string aviso = otraescala;
            aviso.replace(aviso.find("%2"), 2, enuso);
            aviso.replace(aviso.find("%1"), 2, leido.escala);
            json.clavetexto("aviso", aviso);
        }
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
    });
}

// Back to the built-in scale.
EMSCRIPTEN_KEEPALIVE const char* haberes_escalaincluida() {
    abierta.reset();
    return haberes_opciones();
}

}  // extern "C"
