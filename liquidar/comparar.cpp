// The paid slip of a line and the comparison written beside the receipt.
#include "comparar.h"

#include "cita.h"
#include "escalas.h"

namespace haberes {
namespace {

constexpr char puntodecimal = '.';

void importeonulo(const std::optional<importe>& monto, escritorjson& salida) {
    if (monto) salida.texto(monto->texto(puntodecimal));
    else salida.nulo();
}

void escribirfila(const filacomparada& f, const causasfila* causas, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("cod", f.cod);
    salida.clavetexto("descripcion", f.descripcion);
    salida.clave("calculado");
    importeonulo(f.calculado, salida);
    salida.clave("cobrado");
    if (f.ausente) salida.texto(importe().texto(puntodecimal));  // not on the paid slip: paid 0
    else if (!f.textocobrado.empty()) salida.texto(f.textocobrado);
    else if (f.cobro) salida.texto(f.cobro->monto.texto(puntodecimal));
    else salida.nulo();
    salida.clave("diferencia");
    if (f.cobro) salida.texto(f.diferencia.texto(puntodecimal));
    else salida.nulo();
    salida.clavetexto("estado", nombrede(f.estado).clave);
    salida.clave("explicaciones");
    salida.abrirarreglo();
    if (causas != nullptr) {
        for (const causa& c : causas->causas) salida.texto(c.texto);
        if (!causas->sincausa.empty()) salida.texto(causas->sincausa);
    }
    salida.cerrararreglo();
    salida.cerrarobjeto();
}

}  // namespace

void revisarescala(const valorleido& valor, const escalasalarial& escala) {
    if (valor.clase != clasevalor::texto)
        throw errorcampo("el campo " + citar(campoescala) + " debe ser el nombre de la escala entre comillas");
    if (valor.texto != nombrecompleto(escala))
        throw errorcampo("el campo " + citar(campoescala) + " nombra la escala " + citar(valor.texto) +
                         ", pero se liquida con " + citar(nombrecompleto(escala)) +
                         ": elija esa escala con --escala o quite el campo");
}

void escribircomparacion(const comparacion& comparada, const diagnostico& causas, escritorjson& salida) {
    salida.abrirobjeto();
    salida.clavetexto("resumen", causas.resumen);
    salida.clave("renglones");
    salida.abrirarreglo();
    for (const filacomparada& f : comparada.filas) {
        const causasfila* suyas = nullptr;
        for (const causasfila& c : causas.filas)
            if (c.cod == f.cod) suyas = &c;
        escribirfila(f, suyas, salida);
    }
    salida.cerrararreglo();
    salida.clave("totales");
    salida.abrirarreglo();
    for (const filacomparada& t : comparada.totales) {
        const causasfila* suyas = nullptr;
        for (const causasfila& c : causas.filas)
            if (c.cod == t.cod) suyas = &c;
        escribirfila(t, suyas, salida);
    }
    salida.cerrararreglo();
    salida.cerrarobjeto();
}

}  // namespace haberes
