// The search for what would explain each difference: one entry changed at a
// time over a bounded list of values (cambios.h), every candidate computed whole.
#include "causas.h"

#include <algorithm>
#include <cmath>

#include "calcular.h"
#include "explicacion.h"
#include "renglones.h"

namespace haberes {
namespace {

// A row of the comparison as the search checks it.
struct objetivo {
    std::size_t fila;  // in comparacion::filas
    campo monto;
    std::optional<cobroleido> cobro;  // none: the row was not paid
    bool difiere;
};

bool cumple(const objetivo& o, const liquidacion& l) {
    const importe calculado = haberes::monto(l, o.monto);
    return o.cobro ? coincide(calculado, *o.cobro) : calculado == importe();
}

// The best candidate kept so far for one row and one entry, or for all rows.
struct hallado {
    cambio c;
    double distancia;
    liquidacion liq;
};

bool mismaentrada(const cambio& a, const cambio& b) {
    return a.dato == b.dato && (a.dato != dato::descuento || a.descuento == b.descuento);
}

void guardar(std::vector<hallado>& guardados, const cambio& c, double distancia, const liquidacion& liq) {
    for (hallado& h : guardados)
        if (mismaentrada(h.c, c)) {
            if (distancia < h.distancia) h = {c, distancia, liq};
            return;
        }
    guardados.push_back({c, distancia, liq});
}

std::string articulo(campo c) {
    switch (descripcion(c).articulo) {
        case genero::la: return "la ";
        case genero::las: return "las ";
        case genero::el: break;
    }
    return "el ";
}
std::string conarticulo(campo c) { return articulo(c) + std::string(nombre(c)); }

// What the change does to the rows it does not explain, and to the net pay.
void efectos(const liquidacion& antes, const liquidacion& despues, causa& destino) {
    for (const codigoconocido& c : codigosconocidos()) {
        if (std::find(destino.explica.begin(), destino.explica.end(), c.cod) != destino.explica.end()) continue;
        if (monto(antes, c.monto) == monto(despues, c.monto)) continue;
        destino.otros.push_back({std::string(c.cod), std::string(c.descripcion), monto(antes, c.monto),
                                 monto(despues, c.monto)});
    }
    destino.liquidoantes = antes.liquido;
    destino.liquidodespues = despues.liquido;
}

std::string textoefectos(const causa& c, char separador) {
    std::string t;
    if (c.otros.empty()) t = " No cambiaría ningún otro renglón.";
    else {
        t = " También cambiaría";
        for (std::size_t i = 0; i < c.otros.size(); ++i) {
            const efecto& e = c.otros[i];
            t += (i == 0 ? " " : "; ") + e.descripcion + " (" + e.cod + ") de " + pesos(e.antes, separador) +
                 " a " + pesos(e.despues, separador);
        }
        t += ".";
    }
    if (c.liquidoantes == c.liquidodespues) return t + " El líquido seguiría en " + pesos(c.liquidoantes, separador) + ".";
    return t + " El líquido pasaría de " + pesos(c.liquidoantes, separador) + " a " +
           pesos(c.liquidodespues, separador) + ".";
}

causa causade(const hallado& h, const liquidacion& base, std::vector<std::string> explica) {
    causa c;
    c.cambio = h.c;
    c.explica = std::move(explica);
    efectos(base, h.liq, c);
    return c;
}

std::string textofila(const causa& c, const objetivo& o, const liquidacion& nuevo, const escalasalarial& e,
                      categoria categoriade, char separador) {
    std::string t = "Con " + nombrecambio(c.cambio, e, categoriade, separador) + ", " + conarticulo(o.monto);
    if (o.cobro) t += " daría " + pesos(monto(nuevo, o.monto), separador) + ", igual a lo cobrado.";
    else t += " no se pagaría, como en lo cobrado.";
    return t + textoefectos(c, separador);
}

std::string textotodas(const causa& c, const escalasalarial& e, categoria categoriade, char separador) {
    return "Con " + nombrecambio(c.cambio, e, categoriade, separador) + " todos los renglones darían lo cobrado." +
           textoefectos(c, separador);
}

std::string sincausa(const filacomparada& f, const registro& traza, char separador) {
    if (!f.monto)
        return "El código «" + f.cod + "» no es de ningún renglón que el programa calcule: no hay dato que lo explique.";
    std::string t = "Ningún dato cambiado por sí solo hace que " + conarticulo(*f.monto) + " dé ";
    t += f.cobro ? "lo cobrado (" + pesos(f.cobro->monto, separador) + ")" : "$ 0, como en lo cobrado";
    return t + ". Se calculó así: " + explicar(traza, *f.monto, separador);
}


// What one search works on: the facts compared, their scale and
// calculation, and the comparison.
struct busqueda {
    const datosleidos& leidos;
    const escalasalarial& escala;
    const comparacion& comparada;
    char separador;
    registro traza;  // of the calculation of `leidos`
    liquidacion base;

    busqueda(const datosleidos& l, const escalasalarial& e, const comparacion& c, char s)
        : leidos(l), escala(e), comparada(c), separador(s), base(calcular(l, e, &traza)) {}
};

// Nothing paid typed yet: every row is "only computed", and nothing is to be
// explained until the teacher types the slip she was paid.
bool nadatecleado(const comparacion& c) {
    const auto tecleado = [](const filacomparada& f) { return f.estado != estado::solocalculado; };
    const auto totaltecleado = [](const filacomparada& f) { return !f.textocobrado.empty(); };
    return std::none_of(c.filas.begin(), c.filas.end(), tecleado) &&
           std::none_of(c.totales.begin(), c.totales.end(), totaltecleado);
}

// The rows the search checks: every row with an amount and a paid amount
// that can be read, in the comparison's order; and the differing rows of
// codes no receipt shows, which no change can explain.
struct objetivos {
    std::vector<objetivo> conmonto;
    std::vector<std::size_t> sinmonto;

    bool algunodifiere() const {
        return !sinmonto.empty() ||
               std::any_of(conmonto.begin(), conmonto.end(), [](const objetivo& o) { return o.difiere; });
    }
};

objetivos objetivosde(const busqueda& b) {
    objetivos o;
    for (std::size_t i = 0; i < b.comparada.filas.size(); ++i) {
        const filacomparada& f = b.comparada.filas[i];
        if (f.estado == estado::ilegible) continue;
        const bool difiere = f.estado != estado::igual;
        if (!f.monto) {
            if (difiere) o.sinmonto.push_back(i);
            continue;
        }
        objetivo fila{i, *f.monto, f.cobro, difiere};
        // A row the receipt shows at $ 0 and the paid slip leaves out alters no amount.
        fila.difiere = difiere && !cumple(fila, b.base);
        o.conmonto.push_back(fila);
    }
    return o;
}

// What the candidates gave: for each row checked, the nearest change of each
// entry that makes it agree; and the nearest changes that make every row agree.
struct hallazgos {
    std::vector<std::vector<hallado>> porfila;  // as objetivos::conmonto
    std::vector<hallado> todas;
};

hallazgos probar(const busqueda& b, const objetivos& o) {
    hallazgos h;
    h.porfila.resize(o.conmonto.size());
    for (const cambio& c : candidatos(b.leidos, b.escala, b.comparada)) {
        liquidacion nuevo;
        try {
            nuevo = calcular(conelcambio(b.leidos, c), b.escala);
        } catch (const errorentrada&) {
            continue;  // a value too large to compute explains nothing
        }
        const double distancia = std::abs(c.valor - valoractual(b.leidos, c));
        bool explicatodo = o.sinmonto.empty();
        for (std::size_t i = 0; i < o.conmonto.size(); ++i) {
            const bool bien = cumple(o.conmonto[i], nuevo);
            explicatodo = explicatodo && bien;
            if (bien && o.conmonto[i].difiere) guardar(h.porfila[i], c, distancia, nuevo);
        }
        if (explicatodo) guardar(h.todas, c, distancia, nuevo);
    }
    return h;
}

// The one change that explains every difference, nearest the facts as typed,
// and what is said first.
void resumir(const busqueda& b, const objetivos& o, const hallazgos& h, diagnostico& resultado) {
    if (h.todas.empty()) {
        resultado.resumen = "Ningún cambio de un solo dato explica todas las diferencias a la vez.";
        return;
    }
    const hallado* mejor = &h.todas.front();
    for (const hallado& candidato : h.todas)
        if (candidato.distancia < mejor->distancia) mejor = &candidato;
    std::vector<std::string> codigos;
    for (const objetivo& fila : o.conmonto)
        if (fila.difiere) codigos.push_back(b.comparada.filas[fila.fila].cod);
    causa c = causade(*mejor, b.base, codigos);
    c.texto = textotodas(c, b.escala, b.leidos.categoria, b.separador);
    resultado.resumen = "Un solo cambio explica todas las diferencias. " + c.texto;
    resultado.todas = std::move(c);
}

// For each row that differs, in the comparison's order, its causes (a change
// that alters nothing else first), or why there is none.
std::vector<causasfila> causasporfila(const busqueda& b, const objetivos& o, const hallazgos& h) {
    std::vector<causasfila> filas;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < b.comparada.filas.size(); ++i) {
        const filacomparada& f = b.comparada.filas[i];
        if (f.estado == estado::igual || f.estado == estado::ilegible) continue;
        causasfila cf;
        cf.cod = f.cod;
        while (siguiente < o.conmonto.size() && o.conmonto[siguiente].fila < i) ++siguiente;
        const bool conobjetivo = f.monto && siguiente < o.conmonto.size() && o.conmonto[siguiente].fila == i;
        if (conobjetivo && !o.conmonto[siguiente].difiere) continue;  // shown at $ 0, left out of the paid slip
        if (conobjetivo) {
            for (const hallado& encontrado : h.porfila[siguiente]) {
                causa c = causade(encontrado, b.base, {f.cod});
                c.texto = textofila(c, o.conmonto[siguiente], encontrado.liq, b.escala, b.leidos.categoria,
                                    b.separador);
                cf.causas.push_back(std::move(c));
            }
        }
        // A change that alters nothing else is the likeliest.
        std::stable_sort(cf.causas.begin(), cf.causas.end(),
                         [](const causa& x, const causa& y) { return x.otros.size() < y.otros.size(); });
        if (cf.causas.empty()) cf.sincausa = sincausa(f, b.traza, b.separador);
        filas.push_back(std::move(cf));
    }
    return filas;
}

}  // namespace

diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador) {
    diagnostico resultado;
    if (nadatecleado(comparada)) {
        resultado.resumen = "Escriba lo cobrado para compararlo con lo calculado.";
        return resultado;
    }
    const busqueda b(leidos, escala, comparada, separador);
    const objetivos o = objetivosde(b);
    if (!o.algunodifiere()) {
        resultado.resumen = "Cada renglón coincide con lo cobrado.";
        return resultado;
    }
    const hallazgos h = probar(b, o);
    resumir(b, o, h, resultado);
    resultado.filas = causasporfila(b, o, h);
    return resultado;
}

}  // namespace haberes
