// A slip's answer as JSON: the calculation, the receipt, its view, the
// comparison and the slip on another scale.
#include "recibojson.h"

#include <optional>
#include <string>
#include <string_view>

#include "cambios.h"
#include "campos.h"
#include "camposlinea.h"
#include "numeros.h"
#include "renglones.h"

namespace haberes {
namespace {

// Amounts and real figures in the JSON are written with this point whatever the regional setting,
// so a reader parses one format; only textoestado uses the caller's separator.
constexpr char puntodecimal = '.';
// Shared by each row's explanation and by the receipt's object of total explanations, so both use
// the same key.
constexpr std::string_view campoexplicacion = "explicacion";

// The points figure as the receipt shows it (at most 15 significant digits),
// so 7.5 hours give 485.25 rather than the last bits of the product.
double puntosmostrados(double puntos) {
    // The figure is rounded through its printed text and read back, so the JSON number equals what
    // the receipt prints; leido starts at puntos, so that value stands if leerdoble leaves it
    // unchanged.
    const std::string mostrado = textoreal(puntos, puntodecimal);
    double leido = puntos;
    leerdoble(mostrado.data(), mostrado.data() + mostrado.size(), leido);
    return leido;
}

// A cell of a row after its name: its text, or null when it is not shown.
void celda(std::string_view nombre, const std::optional<std::string>& texto, escritorjson& salida) {
    // The key is always written: a hidden cell gives null, while a shown but empty cell gives "".
    if (texto) {
        salida.clavetexto(nombre, *texto);
        return;
    }
    salida.clave(nombre);
    salida.nulo();
}

// A deduction row has no earnings amount, so its "haber" is null, and an earnings row has a null
// "descuento"; "explicacion" appears only when asked for.
void escribirrenglon(const renglon& fila, bool explicacion, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("cod", fila.cod);
    celda("cantidad", fila.cantidad, salida);
    salida.clavetexto("descripcion", fila.descripcion);
    celda("haber", fila.haber, salida);
    celda("descuento", fila.descuento, salida);
    if (explicacion) salida.clavetexto(campoexplicacion, fila.explicacion);
    salida.cerrarobjeto();
}

// An amount with a point, or null.
void importeonulo(const std::optional<importe>& monto, escritorjson& salida) {
    if (monto) salida.texto(monto->texto(puntodecimal));
    else salida.nulo();
}

// A row's state as the teacher reads it, with the difference where both
// sides have an amount that differs: «Difiere en $ 10».
std::string textoestado(const filacomparada& f, char separador) {
    // The amount is added only to a differing row that has a paid amount; every other state keeps
    // its bare text.
    std::string texto(nombrede(f.estado).texto);
    if (f.estado == estado::difiere && f.cobro) texto += " en " + pesos(f.diferencia, separador);
    return texto;
}

// The facts a cause's change (or pair of changes) gives.
void escribirpropuesta(const causa& c, const propuestas& con, escritorjson& salida) {
    // The change is applied to a copy of the compared facts, and a second change is applied on top
    // of the first one's result.
    datosdocente cambiados = aplicar(con.datos, c.cambio, con.separador);
    if (c.segundo) cambiados = aplicar(cambiados, *c.segundo, con.separador);
    salida.abrirobjeto();
    escribirdatos(cambiados, salida);
    salida.cerrarobjeto();
}

void escribirfila(const filacomparada& f, const causasfila* causas, const propuestas* con, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("cod", f.cod);
    salida.clavetexto("descripcion", f.descripcion);
    salida.clave("calculado");
    importeonulo(f.calculado, salida);
    // A row missing from the paid slip counts as paid zero; otherwise the text as typed comes
    // before the parsed amount, and null is written when neither exists.
    salida.clave("cobrado");
    if (f.ausente) salida.texto(importe().texto(puntodecimal));  // not on the paid slip: paid 0
    else if (!f.textocobrado.empty()) salida.texto(f.textocobrado);
    else if (f.cobro) salida.texto(f.cobro->monto.texto(puntodecimal));
    else salida.nulo();
    salida.clave("diferencia");
    // The difference needs a paid amount; a row with none writes null here and not zero.
    if (f.cobro) salida.texto(f.diferencia.texto(puntodecimal));
    else salida.nulo();
    salida.clavetexto("estado", nombrede(f.estado).clave);
    if (con != nullptr) salida.clavetexto("textoestado", textoestado(f, con->separador));
    salida.clave("explicaciones");
    salida.abrirarreglo();
    // The cause texts come first and the text with no cause comes last, so that order matches the
    // "propuestas" array below.
    if (causas != nullptr) {
        for (const causa& c : causas->causas) salida.texto(c.texto);
        if (!causas->sincausa.empty()) salida.texto(causas->sincausa);
    }
    salida.cerrararreglo();
    if (con != nullptr) {
        salida.clave("propuestas");
        salida.abrirarreglo();
        // One object per cause and a null where the text with no cause stands keep "propuestas"[i]
        // beside "explicaciones"[i].
        if (causas != nullptr) {
            for (const causa& c : causas->causas) escribirpropuesta(c, *con, salida);
            if (!causas->sincausa.empty()) salida.nulo();
        }
        salida.cerrararreglo();
    }
    salida.cerrarobjeto();
}

// The scan keeps the last entry with the code, so a later duplicate wins; nullptr when no entry
// matches, and the pointer lives as long as causas.
const causasfila* causasde(const diagnostico& causas, const std::string& cod) {
    const causasfila* suyas = nullptr;
    for (const causasfila& c : causas.filas)
        if (c.cod == cod) suyas = &c;
    return suyas;
}

// Either side's amount may be absent and is then null; the difference is always written.
void escribirfilasentreescalas(std::string_view nombre, const std::vector<filaentreescalas>& filas,
                               escritorjson& salida) {
    salida.clave(nombre);
    salida.abrirarreglo();
    for (const filaentreescalas& f : filas) {
        salida.abrirobjeto();
        salida.clavetexto("cod", f.cod);
        salida.clavetexto("descripcion", f.descripcion);
        salida.clave("enuso");
        importeonulo(f.enuso, salida);
        salida.clave("otra");
        importeonulo(f.otra, salida);
        salida.clavetexto("diferencia", f.diferencia.texto(puntodecimal));
        salida.cerrarobjeto();
    }
    salida.cerrararreglo();
}

}  // namespace

void escribirliquidacion(const liquidacion& liq, escritorjson& salida) {
    salida.abrirobjeto();
    // escribir returns the end of its text, which has no terminator, so the view is built from its
    // length.
    char cifras[importe::textomaximo];
    // Every amount of the calculation under its key, in the order of the record.
    for (const descripcioncampo& campo : campos) {
        const char* fin = monto(liq, campo.id).escribir(cifras, puntodecimal);
        salida.clavetexto(campo.clave, {cifras, static_cast<std::size_t>(fin - cifras)});
    }
    salida.clave("zonapct");
    salida.entero(liq.zonapct);
    salida.clave("conminimo");
    salida.marca(liq.conminimo);
    salida.clave("puntoshoras");
    // 7.5 hours are written as 485.25, as the receipt prints them.
    salida.real(puntosmostrados(liq.puntoshoras));
    salida.cerrarobjeto();
}

void escribirrecibo(const recibo& hecho, bool explicaciones, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clave("renglones");
    salida.abrirarreglo();
    // Only the first usados rows of the grid are filled; later slots are not written.
    for (int i = 0; i < hecho.usados; ++i) escribirrenglon(hecho.renglones[i], explicaciones, salida);
    salida.cerrararreglo();
    salida.clave("usados");
    salida.entero(hecho.usados);
    salida.clavetexto("docente", hecho.docente);
    // Unlike the other texts, an empty period leaves out its key entirely.
    if (!hecho.periodo.empty()) salida.clavetexto("periodo", hecho.periodo);
    salida.clavetexto("titulonumcargo", hecho.titulonumcargo);
    salida.clavetexto("numcargo", hecho.numcargo);
    salida.clavetexto("punbasicos", hecho.punbasicos);
    salida.clavetexto("carsel", hecho.carsel);
    salida.clave("muestrapuntos");
    salida.marca(hecho.muestrapuntos);
    salida.clavetexto("thaberes", hecho.thaberes);
    salida.clavetexto("tdescuentos", hecho.tdescuentos);
    salida.clavetexto("liquido", hecho.liquido);
    // With explanations, the totals and the remunerative base get their texts under the same key
    // that the rows use.
    if (explicaciones) {
        salida.clave(campoexplicacion);
        salida.abrirobjeto();
        salida.clavetexto("thaberes", hecho.explicacionthaberes);
        salida.clavetexto("tdescuentos", hecho.explicaciontdescuentos);
        salida.clavetexto("liquido", hecho.explicacionliquido);
        salida.clavetexto("remunerativo", hecho.explicacionremunerativo);
        salida.cerrarobjeto();
    }
    salida.cerrarobjeto();
}

void escribirvista(const recibo& hecho, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("titular", rotulodocente);
    salida.clave("lateral");
    salida.abrirarreglo();
    // Each side item writes its key, caption and text in the order datoslaterales gives them.
    for (const datolateral& d : datoslaterales(hecho)) {
        salida.abrirobjeto();
        salida.clavetexto("clave", d.clave);
        salida.clavetexto("leyenda", d.leyenda);
        salida.clavetexto("texto", d.texto);
        salida.cerrarobjeto();
    }
    salida.cerrararreglo();
    salida.clavetexto("escala", lineaescala(hecho));
    salida.cerrarobjeto();
}

void escribircomparacion(const comparacion& comparada, const diagnostico& causas, escritorjson& salida,
                         const propuestas* conpropuestas) {
    salida.abrirobjeto();
    salida.clavetexto("resumen", causas.resumen);
    // "todas" exists only with propuestas; it is null when no single change explains everything.
    if (conpropuestas != nullptr) {
        salida.clave("todas");
        if (causas.todas) {
            salida.abrirobjeto();
            salida.clavetexto("texto", causas.todas->texto);
            salida.clave("datos");
            escribirpropuesta(*causas.todas, *conpropuestas, salida);
            salida.cerrarobjeto();
        } else {
            salida.nulo();
        }
    }
    salida.clave("renglones");
    salida.abrirarreglo();
    // Rows and totals share one writer, and each looks up its causes by its code.
    for (const filacomparada& f : comparada.filas) escribirfila(f, causasde(causas, f.cod), conpropuestas, salida);
    salida.cerrararreglo();
    salida.clave("totales");
    salida.abrirarreglo();
    for (const filacomparada& t : comparada.totales) escribirfila(t, causasde(causas, t.cod), conpropuestas, salida);
    salida.cerrararreglo();
    salida.cerrarobjeto();
}

void escribirentreescalas(const entreescalas& e, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("escala", e.escalaenuso);
    salida.clavetexto("otra", e.escalaotra);
    // Rows and totals use the same layout, each under its own key.
    escribirfilasentreescalas("renglones", e.filas, salida);
    escribirfilasentreescalas("totales", e.totales, salida);
    salida.cerrarobjeto();
}

}  // namespace haberes
