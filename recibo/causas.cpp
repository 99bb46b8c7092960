// The search for what would explain each difference: one entry changed at a
// time over a bounded list of values (cambios.h), every candidate computed whole.
#include "causas.h"

#include <algorithm>
#include <deque>
#include <cmath>

#include "calcular.h"
#include "explicacion.h"
#include "renglones.h"

namespace haberes {
namespace {

// A typed amount of the comparison (a row or a total) as the search checks it.
struct objetivo {
    const filacomparada* fila;
    campo monto;
    cobroleido cobro;  // $ 0 exactly for a row absent from the paid slip
    bool difiere;      // with the facts as typed
    importe lejania;   // how far the amount lies from what was paid, with the facts as typed
};

importe lejaniade(const objetivo& o, const liquidacion& l) {
    const importe d = haberes::monto(l, o.monto) - o.cobro.monto;
    return d < importe() ? importe() - d : d;
}

bool cumple(const objetivo& o, const liquidacion& l) { return coincide(haberes::monto(l, o.monto), o.cobro); }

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

// A row's name as the receipt compared shows it (the hours rows are named by
// their level there), or as its code is known.
std::string descripcionde(const codigoconocido& c, const comparacion& comparada) {
    for (const filacomparada& f : comparada.filas)
        if (f.cod == c.cod && !f.descripcion.empty()) return f.descripcion;
    return std::string(c.descripcion);
}

// What the change does to the rows it does not explain, and to the net pay.
void efectos(const liquidacion& antes, const liquidacion& despues, const comparacion& comparada, causa& destino) {
    for (const codigoconocido& c : codigosconocidos()) {
        if (std::find(destino.explica.begin(), destino.explica.end(), c.cod) != destino.explica.end()) continue;
        if (monto(antes, c.monto) == monto(despues, c.monto)) continue;
        destino.otros.push_back({std::string(c.cod), descripcionde(c, comparada), monto(antes, c.monto),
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

causa causade(const hallado& h, const liquidacion& base, const comparacion& comparada,
             std::vector<std::string> explica) {
    causa c;
    c.cambio = h.c;
    c.explica = std::move(explica);
    efectos(base, h.liq, comparada, c);
    return c;
}

std::string textofila(const causa& c, const objetivo& o, const liquidacion& nuevo, const escalasalarial& e,
                      categoria categoriade, char separador) {
    std::string t = "Con " + nombrecambio(c.cambio, e, categoriade, separador) + ", " + conarticulo(o.monto);
    if (!o.fila->ausente) t += " daría " + pesos(monto(nuevo, o.monto), separador) + ", igual a lo cobrado.";
    else t += " no se pagaría, como en lo cobrado.";
    return t + textoefectos(c, separador);
}

// The change, or both changes, by name.
std::string nombres(const causa& c, const escalasalarial& e, categoria categoriade, char separador) {
    std::string t = nombrecambio(c.cambio, e, categoriade, separador);
    if (c.segundo) t += " y " + nombrecambio(*c.segundo, e, categoriade, separador);
    return t;
}

std::string textotodas(const causa& c, const escalasalarial& e, categoria categoriade, char separador) {
    return "Con " + nombres(c, e, categoriade, separador) + " todos los importes escritos darían lo cobrado." +
           textoefectos(c, separador);
}

std::string sincausa(const filacomparada& f, const registro& traza, char separador) {
    if (!f.monto)
        return "El código «" + f.cod + "» no es de ningún renglón que el programa calcule: no hay dato que lo explique.";
    std::string t = "Ningún dato cambiado por sí solo hace que " + conarticulo(*f.monto) + " dé ";
    t += !f.ausente ? "lo cobrado (" + pesos(f.cobro->monto, separador) + ")" : "$ 0, como en lo cobrado";
    t += " sin alejar de lo cobrado otro importe escrito";
    return t + ". Se calculó así: " + explicar(traza, *f.monto, separador);
}


// What one search works on: the facts compared, their scale and
// calculation, and the comparison.
struct busquedacausas {
    const datosleidos& leidos;
    const escalasalarial& escala;
    const comparacion& comparada;
    char separador;
    registro traza;  // of the calculation of `leidos`
    liquidacion base;

    busquedacausas(const datosleidos& l, const escalasalarial& e, const comparacion& c, char s)
        : leidos(l), escala(e), comparada(c), separador(s), base(calcular(l, e, &traza)) {}
};

// The typed amounts the search checks: every row and total the teacher gave
// an amount for (typed and readable, or absent) whose amount the program
// computes, in the comparison's order, rows first; and the differing rows of
// codes no receipt shows, which no change can explain.
struct objetivos {
    std::vector<objetivo> conmonto;
    std::vector<const filacomparada*> sinmonto;
    // On a complete paid slip, the rows neither the receipt nor the paid slip
    // shows: paid $ 0, so no change may give them an amount. A deque keeps
    // the rows where conmonto points at them.
    std::deque<filacomparada> ausentes;

    bool algunodifiere() const {
        return !sinmonto.empty() ||
               std::any_of(conmonto.begin(), conmonto.end(), [](const objetivo& o) { return o.difiere; });
    }
    bool vacio() const { return conmonto.empty() && sinmonto.empty(); }
};

objetivos objetivosde(const busquedacausas& b) {
    objetivos o;
    const auto agregar = [&](const filacomparada& f) {
        if (!tecleado(f) || !f.cobro) return;  // not given, or cannot be read
        if (!f.monto) {
            if (f.estado != estado::igual) o.sinmonto.push_back(&f);
            return;
        }
        objetivo fila{&f, *f.monto, *f.cobro, false, importe()};
        fila.difiere = !cumple(fila, b.base);
        fila.lejania = lejaniade(fila, b.base);
        o.conmonto.push_back(fila);
    };
    for (const filacomparada& f : b.comparada.filas) agregar(f);
    // Totals written that do not add up are a slip in error: no change of an
    // entry is sought to give them.
    if (!totalesquenocierran(b.comparada))
        for (const filacomparada& f : b.comparada.totales) agregar(f);
    if (!b.comparada.completo) return o;
    for (const codigoconocido& k : codigosconocidos()) {
        const bool comparado = std::any_of(b.comparada.filas.begin(), b.comparada.filas.end(),
                                           [&](const filacomparada& f) { return f.cod == k.cod; });
        // A code not shown whose amount the facts give is one its field shares with a row shown.
        if (comparado || estotal(k.cod) || monto(b.base, k.monto) != importe()) continue;
        filacomparada& f = o.ausentes.emplace_back();
        f.cod = std::string(k.cod);
        f.descripcion = std::string(k.descripcion);
        f.ausente = true;
        f.cobro = cobroleido{};
        f.monto = k.monto;
        o.conmonto.push_back({&f, k.monto, *f.cobro, false, importe()});
    }
    return o;
}

// What the candidates gave: for each typed amount, the nearest change of each
// entry that makes it agree and moves no other away from what was paid; the
// nearest changes that make every one agree; and the changes to try in pairs.
struct hallazgos {
    std::vector<std::vector<hallado>> porfila;  // as objetivos::conmonto
    std::vector<hallado> todas;
    // For each typed amount that differs, the nearest change of each entry
    // that makes it agree, whatever it does to the others: tried in pairs.
    std::vector<std::vector<hallado>> parejas;  // as objetivos::conmonto
};

// Whether every typed amount agrees with the facts computed as `l`.
bool explicatodo(const objetivos& o, const liquidacion& l) {
    if (!o.sinmonto.empty()) return false;
    return std::all_of(o.conmonto.begin(), o.conmonto.end(), [&](const objetivo& x) { return cumple(x, l); });
}

hallazgos probar(const busquedacausas& b, const objetivos& o) {
    hallazgos h;
    h.porfila.resize(o.conmonto.size());
    h.parejas.resize(o.conmonto.size());
    std::vector<char> bien(o.conmonto.size());
    for (const cambio& c : candidatos(b.leidos, b.escala, b.comparada)) {
        liquidacion nuevo;
        try {
            nuevo = calcular(conelcambio(b.leidos, c), b.escala);
        } catch (const errorentrada&) {
            continue;  // a value too large to compute explains nothing
        }
        const double distancia = std::abs(c.valor - valoractual(b.leidos, c));
        bool todos = o.sinmonto.empty();
        bool aleja = false;  // some typed amount ends farther from what was paid
        bool explicaalguno = false;
        for (std::size_t i = 0; i < o.conmonto.size(); ++i) {
            const objetivo& x = o.conmonto[i];
            bien[i] = cumple(x, nuevo);
            todos = todos && bien[i];
            aleja = aleja || (!bien[i] && (!x.difiere || x.lejania < lejaniade(x, nuevo)));
            explicaalguno = explicaalguno || (bien[i] && x.difiere);
        }
        if (todos) guardar(h.todas, c, distancia, nuevo);
        if (!explicaalguno) continue;
        for (std::size_t i = 0; i < o.conmonto.size(); ++i) {
            if (!bien[i] || !o.conmonto[i].difiere) continue;
            guardar(h.parejas[i], c, distancia, nuevo);
            if (!aleja) guardar(h.porfila[i], c, distancia, nuevo);
        }
    }
    return h;
}

// The codes of the typed amounts that differ.
std::vector<std::string> quedifieren(const objetivos& o) {
    std::vector<std::string> codigos;
    for (const objetivo& fila : o.conmonto)
        if (fila.difiere) codigos.push_back(fila.fila->cod);
    return codigos;
}

// Two changes of different entries made together, nearest the facts as typed,
// that make every typed amount agree; tried only among the changes that
// explain some differing amount, and at most cambiosenpareja of them.
std::optional<causa> pareja(const busquedacausas& b, const objetivos& o, const hallazgos& h) {
    if (!o.sinmonto.empty()) return std::nullopt;
    std::vector<hallado> probables;
    for (const std::vector<hallado>& defila : h.parejas)
        for (const hallado& x : defila)
            if (std::none_of(probables.begin(), probables.end(), [&](const hallado& y) { return y.c == x.c; }))
                probables.push_back(x);
    std::stable_sort(probables.begin(), probables.end(),
                     [](const hallado& x, const hallado& y) { return x.distancia < y.distancia; });
    if (probables.size() > cambiosenpareja) probables.resize(cambiosenpareja);
    std::optional<hallado> mejor;
    std::optional<cambio> segundo;
    for (std::size_t i = 0; i < probables.size(); ++i)
        for (std::size_t j = i + 1; j < probables.size(); ++j) {
            const cambio& x = probables[i].c;
            const cambio& y = probables[j].c;
            if (mismaentrada(x, y)) continue;
            const double distancia = probables[i].distancia + probables[j].distancia;
            if (mejor && mejor->distancia <= distancia) continue;
            liquidacion nuevo;
            try {
                nuevo = calcular(conelcambio(conelcambio(b.leidos, x), y), b.escala);
            } catch (const errorentrada&) {
                continue;
            }
            if (!explicatodo(o, nuevo)) continue;
            mejor = hallado{x, distancia, nuevo};
            segundo = y;
        }
    if (!mejor) return std::nullopt;
    causa c = causade(*mejor, b.base, b.comparada, quedifieren(o));
    c.segundo = segundo;
    return c;
}

constexpr std::string_view hayilegibles =
    " Hay importes cobrados que no se pueden leer: no se tuvieron en cuenta.";

// The one change that explains every difference, nearest the facts as typed,
// or two changes together, and what is said first.
void resumir(const busquedacausas& b, const objetivos& o, const hallazgos& h, diagnostico& resultado) {
    if (!h.todas.empty()) {
        const hallado* mejor = &h.todas.front();
        for (const hallado& candidato : h.todas)
            if (candidato.distancia < mejor->distancia) mejor = &candidato;
        causa c = causade(*mejor, b.base, b.comparada, quedifieren(o));
        c.texto = textotodas(c, b.escala, b.leidos.categoria, b.separador);
        resultado.resumen = "Un solo cambio explica todas las diferencias. " + c.texto;
        resultado.todas = std::move(c);
        return;
    }
    if (std::optional<causa> c = pareja(b, o, h)) {
        c->texto = textotodas(*c, b.escala, b.leidos.categoria, b.separador);
        resultado.resumen = "Dos cambios juntos explican todo: c" + c->texto.substr(1);
        resultado.todas = std::move(c);
        return;
    }
    resultado.resumen = "Ningún cambio de un dato, ni de dos juntos, explica todas las diferencias a la vez.";
}

// For each typed amount that differs, in the comparison's order, its causes (a
// change that alters nothing else first), or why there is none.
std::vector<causasfila> causasporfila(const busquedacausas& b, const objetivos& o, const hallazgos& h) {
    std::vector<causasfila> filas;
    const auto agregar = [&](const filacomparada& f) {
        for (const filacomparada* sin : o.sinmonto)
            if (sin == &f) filas.push_back({f.cod, {}, sincausa(f, b.traza, b.separador)});
        for (std::size_t i = 0; i < o.conmonto.size(); ++i) {
            if (o.conmonto[i].fila != &f || !o.conmonto[i].difiere) continue;
            causasfila cf;
            cf.cod = f.cod;
            for (const hallado& encontrado : h.porfila[i]) {
                causa c = causade(encontrado, b.base, b.comparada, {f.cod});
                c.texto = textofila(c, o.conmonto[i], encontrado.liq, b.escala, b.leidos.categoria, b.separador);
                cf.causas.push_back(std::move(c));
            }
            // A change that alters nothing else is the likeliest.
            std::stable_sort(cf.causas.begin(), cf.causas.end(),
                             [](const causa& x, const causa& y) { return x.otros.size() < y.otros.size(); });
            if (cf.causas.empty()) cf.sincausa = sincausa(f, b.traza, b.separador);
            filas.push_back(std::move(cf));
        }
    };
    for (const filacomparada& f : b.comparada.filas) agregar(f);
    for (const filacomparada& f : b.comparada.totales) agregar(f);
    return filas;
}

// What is said of the totals written when they do not add up.
std::string nocierran(const totalesescritos& t, char separador) {
    return "Los totales escritos no cierran: haberes − descuentos = " + pesos(t.haberes - t.descuentos, separador) +
           ", líquido escrito " + pesos(t.liquido, separador) + ".";
}

diagnostico diagnosticar(const datosleidos& leidos, const escalasalarial& escala, const comparacion& comparada,
                         char separador) {
    diagnostico resultado;
    const busquedacausas b(leidos, escala, comparada, separador);
    const objetivos o = objetivosde(b);
    const std::string ilegibles = comparada.hayilegibles ? std::string(hayilegibles) : std::string();
    if (o.vacio() && !comparada.hayilegibles) {
        resultado.resumen = "Escriba lo cobrado para compararlo con lo calculado.";
        return resultado;
    }
    if (!o.algunodifiere()) {
        if (comparada.hayilegibles)
            resultado.resumen = "Los importes cobrados que se pueden leer coinciden con lo calculado, pero hay "
                                "importes que no se pueden leer: corríjalos para compararlos.";
        else if (o.vacio())
            resultado.resumen = "Escriba lo cobrado para compararlo con lo calculado.";
        else
            resultado.resumen = std::any_of(comparada.filas.begin(), comparada.filas.end(),
                                            [](const filacomparada& f) { return f.estado == estado::sindato; })
                                    ? "Cada importe escrito coincide con lo calculado; los renglones sin dato no se comparan."
                                    : "Cada renglón coincide con lo cobrado.";
        return resultado;
    }
    const hallazgos h = probar(b, o);
    resumir(b, o, h, resultado);
    resultado.resumen += ilegibles;
    resultado.filas = causasporfila(b, o, h);
    return resultado;
}

}  // namespace

diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador) {
    diagnostico resultado = diagnosticar(leidos, escala, comparada, separador);
    const std::optional<totalesescritos> totales = totalesquenocierran(comparada);
    if (!totales) return resultado;
    // Said first; with nothing written besides the totals, alone.
    const bool solototales = std::none_of(comparada.filas.begin(), comparada.filas.end(),
                                          [](const filacomparada& f) { return tecleado(f); });
    resultado.resumen = nocierran(*totales, separador) + (solototales ? std::string() : " " + resultado.resumen);
    return resultado;
}

}  // namespace haberes
