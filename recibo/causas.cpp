// The search for what would explain each difference: one entry changed at a
// time over a bounded list of values, every candidate computed whole.
#include "causas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calcular.h"
#include "catalogo.h"
#include "explicacion.h"
#include "renglones.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

// Bounds of the search (see buscarcausas).
constexpr double horasmaximas = 60;
constexpr double pasohoras = 0.5;
constexpr int valoresmaximos = 2000;
constexpr int hijosmaximos = 255;
constexpr int diasmaximos = 4;
constexpr double centesimas = 100;

// The states of a tick, after its caption.
constexpr std::string_view marcado = " marcado";
constexpr std::string_view sinmarcar = " sin marcar";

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

// The value an entry has now, to prefer the nearest of several causes.
double valoractual(const datosleidos& d, const cambio& c) {
    switch (c.dato) {
        case dato::antiguedad: return d.antig;
        case dato::zona: return d.zona;
        case dato::horas: return d.horas;
        case dato::horascod06: return d.horascod06;
        case dato::horasincen: return d.horasincen;
        case dato::horascod113: return d.horascod113;
        case dato::punbas: return d.punbas;
        case dato::cantkm: return d.transporte ? d.cantkm : -1;
        case dato::hijos: return d.cantidadhijos;
        case dato::hijosdisc: return d.cantidadhijosdisc;
        case dato::conyuge: return d.conyuge ? 1 : 0;
        case dato::dinasist: return d.dinasist;
        case dato::descuento: return d.descuentos[static_cast<std::size_t>(c.descuento)] ? 1 : 0;
        case dato::opincentivo: return d.opincentivo ? 1 : 0;
    }
    return 0;
}

datosleidos conelcambio(datosleidos d, const cambio& c) {
    switch (c.dato) {
        case dato::antiguedad: d.antig = static_cast<std::uint8_t>(c.valor); break;
        case dato::zona: d.zona = static_cast<std::int16_t>(c.valor); break;
        case dato::horas: d.horas = c.valor; break;
        case dato::horascod06: d.horascod06 = c.valor; break;
        case dato::horasincen: d.horasincen = c.valor; break;
        case dato::horascod113: d.horascod113 = c.valor; break;
        case dato::punbas: d.punbas = static_cast<std::int16_t>(c.valor); break;
        case dato::cantkm:
            d.transporte = c.valor >= 0;
            d.cantkm = static_cast<std::int16_t>(std::max(0.0, c.valor));
            break;
        case dato::hijos:
            d.hijos = c.valor > 0;
            d.cantidadhijos = static_cast<int>(c.valor);
            break;
        case dato::hijosdisc:
            d.hijosdisc = c.valor > 0;
            d.cantidadhijosdisc = static_cast<int>(c.valor);
            break;
        case dato::conyuge: d.conyuge = c.valor != 0; break;
        case dato::dinasist: d.dinasist = c.valor; break;
        case dato::descuento: d.descuentos[static_cast<std::size_t>(c.descuento)] = c.valor != 0; break;
        case dato::opincentivo: d.opincentivo = c.valor != 0; break;
    }
    return d;
}

// The value that makes a linear item give the amount paid for its row, to
// two decimals; nothing when the row was not paid or the rate is 0.
std::optional<double> despejado(const comparacion& c, std::string_view cod, double porunidad) {
    if (porunidad <= 0) return std::nullopt;
    for (const filacomparada& f : c.filas)
        if (f.cod == cod && f.cobro) return std::round(f.cobro->monto.real() / porunidad * centesimas) / centesimas;
    return std::nullopt;
}

// Every candidate of the search, in the order entries are listed.
std::vector<cambio> candidatos(const datosleidos& d, const escalasalarial& e, const comparacion& comparada) {
    std::vector<cambio> lista;
    const auto agregar = [&](dato que, double valor, int descuento = 0) {
        const cambio c{que, valor, descuento};
        if (valor != valoractual(d, c)) lista.push_back(c);
    };
    // A list of hours in halves up to `tope`, and the hours that give the paid amount.
    const auto horas = [&](dato que, double tope, std::optional<double> pagadas) {
        const int pasos = static_cast<int>(std::min<double>(std::ceil(tope / pasohoras), valoresmaximos / 4));
        for (int i = 0; i <= pasos; ++i) agregar(que, i * pasohoras);
        if (pagadas && std::fmod(*pagadas, pasohoras) != 0) agregar(que, *pagadas);
    };
    for (const escala::banda& b : e.bandas) agregar(dato::antiguedad, b.antig);
    for (int z = 0; z <= escala::ultimazona; ++z) agregar(dato::zona, z);
    const bool eshoras = d.categoria == categoria::horasmedio || d.categoria == categoria::horassup;
    if (eshoras) {
        const escala::nivelhoras& n = escala::nivel(d.categoria);
        const double porhora = e.valor(n.puntosporhora) * e.valor(escala::valorpunto);
        horas(dato::horas, horasmaximas, despejado(comparada, "001", porhora));
        horas(dato::horascod06, e.valor(n.topehorascod06),
              despejado(comparada, "006", e.valor(escala::adicionalporhoracod06)));
        horas(dato::horasincen, std::ceil(e.valor(escala::topeincentivo) / e.valor(n.incentivoporhora)),
              despejado(comparada, "084", e.valor(n.incentivoporhora)));
        horas(dato::horascod113, std::ceil(e.valor(escala::topecod113) / e.valor(n.cod113porhora)),
              despejado(comparada, "113", e.valor(n.cod113porhora)));
    } else {
        std::set<int> puntos;
        for (const itemcargo& c : catalogocargos) puntos.insert(c.puntosbasicos);
        if (const auto p = despejado(comparada, "001", e.valor(escala::valorpunto)))
            for (double cerca : {std::floor(*p), std::ceil(*p)})
                if (cerca >= 0 && cerca <= INT16_MAX) puntos.insert(static_cast<int>(cerca));
        for (int p : puntos) agregar(dato::punbas, p);
    }
    agregar(dato::cantkm, -1);
    const double porsemana = e.valor(escala::pesosporkm) * e.valor(escala::semanaspormes);
    const double kmtope = porsemana > 0 ? std::ceil(e.valor(escala::topetransporte) / porsemana) : 0;
    const int kmmaximo = static_cast<int>(std::min<double>(kmtope, valoresmaximos - 1));
    for (int k = 0; k <= kmmaximo; ++k) agregar(dato::cantkm, k);
    for (int n = 0; n <= hijosmaximos; ++n) agregar(dato::hijos, n);
    for (int n = 0; n <= hijosmaximos; ++n) agregar(dato::hijosdisc, n);
    agregar(dato::conyuge, d.conyuge ? 0 : 1);
    for (int dias = 0; dias <= diasmaximos; ++dias) agregar(dato::dinasist, dias);
    for (std::size_t i = 0; i < escala::descuentos.size(); ++i)
        agregar(dato::descuento, d.descuentos[i] ? 0 : 1, static_cast<int>(i));
    if (!eshoras) agregar(dato::opincentivo, d.opincentivo ? 0 : 1);
    return lista;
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

std::string cuantos(double n, std::string_view uno, std::string_view varios, char separador) {
    return textoreal(n, separador) + " " + std::string(n == 1 ? uno : varios);
}

// A tick by its caption and state: "«Conyuge» marcado".
std::string marca(const descripcionentrada& tilde, bool puesta) {
    return "«" + std::string(tilde.leyenda) + "»" + std::string(puesta ? marcado : sinmarcar);
}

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

}  // namespace

std::string nombrecambio(const cambio& c, const escalasalarial& e, categoria de, char separador) {
    const double v = c.valor;
    switch (c.dato) {
        case dato::antiguedad: {
            const escala::banda* b = escala::bandade(e, static_cast<std::uint8_t>(v));
            return "la banda «" + (b != nullptr ? b->leyenda : escala::porciento(static_cast<int>(v))) + "»";
        }
        case dato::zona: {
            const escala::zona* z = escala::zonade(e, static_cast<int>(v));
            return z != nullptr ? "la ubicación «" + z->nombre + "»" : "ninguna ubicación elegida";
        }
        case dato::horas:
            return cuantos(v, "hora", "horas", separador) +
                   (de == categoria::horassup ? " de nivel superior" : " de nivel medio");
        case dato::horascod06: return cuantos(v, "hora", "horas", separador) + " con código 06";
        case dato::horasincen: return cuantos(v, "hora", "horas", separador) + " con incentivo";
        case dato::horascod113: return cuantos(v, "hora", "horas", separador) + " con código 113";
        case dato::punbas: return cuantos(v, "punto básico", "puntos básicos", separador);
        case dato::cantkm: return v < 0 ? marca(entrada("transporte"), false) : textoreal(v, separador) + " km por semana";
        case dato::hijos: return v == 0 ? marca(entrada("hijos"), false) : cuantos(v, "hijo", "hijos", separador);
        case dato::hijosdisc:
            return v == 0 ? marca(entrada("hijosdisc"), false)
                          : cuantos(v, "hijo diferenciado", "hijos diferenciados", separador);
        case dato::conyuge: return marca(entrada("conyuge"), v != 0);
        case dato::dinasist: return cuantos(v, "día", "días", separador) + " de inasistencia";
        case dato::descuento:
            return marca(*entradademarca(escala::descuentos[static_cast<std::size_t>(c.descuento)].marca), v != 0);
        case dato::opincentivo: return marca(entrada("opincentivo"), v != 0);
    }
    return {};
}

datosdocente aplicar(datosdocente d, const cambio& c, char separador) {
    const std::string texto = textoreal(std::max(0.0, c.valor), separador);
    switch (c.dato) {
        case dato::antiguedad:
            d.antig = static_cast<std::uint8_t>(c.valor);
            d.porcantig = escala::porciento(d.antig);
            break;
        case dato::zona: d.zona = static_cast<std::int16_t>(c.valor); break;
        case dato::horas: (d.categoria == categoria::horassup ? d.numerohorassup : d.numerohorasmed) = texto; break;
        case dato::horascod06: d.numhorascod06 = texto; break;
        case dato::horasincen: d.numhorasincen = texto; break;
        case dato::horascod113: d.numhorascod113 = texto; break;
        case dato::punbas: d.punbas = texto; break;
        case dato::cantkm:
            d.transporte = c.valor >= 0;
            d.cantkm = texto;
            break;
        case dato::hijos:
            d.hijos = c.valor > 0;
            d.cantidadhijos = texto;
            break;
        case dato::hijosdisc:
            d.hijosdisc = c.valor > 0;
            d.cantidadhijosdisc = texto;
            break;
        case dato::conyuge: d.conyuge = c.valor != 0; break;
        case dato::dinasist: d.dinasist = texto; break;
        case dato::descuento: d.*escala::descuentos[static_cast<std::size_t>(c.descuento)].marca = c.valor != 0; break;
        case dato::opincentivo: d.opincentivo = c.valor != 0; break;
    }
    return d;
}

diagnostico buscarcausas(const datosleidos& leidos, const escalasalarial& escala,
                         const comparacion& comparada, char separador) {
    diagnostico resultado;
    // Nothing paid typed yet: every row is "only computed", and nothing is to
    // be explained until the teacher types the slip she was paid.
    const auto tecleado = [](const filacomparada& f) { return f.estado != estado::solocalculado; };
    const auto totaltecleado = [](const filacomparada& f) { return !f.textocobrado.empty(); };
    if (std::none_of(comparada.filas.begin(), comparada.filas.end(), tecleado) &&
        std::none_of(comparada.totales.begin(), comparada.totales.end(), totaltecleado)) {
        resultado.resumen = "Escriba lo cobrado para compararlo con lo calculado.";
        return resultado;
    }
    registro traza;
    const liquidacion base = calcular(leidos, escala, &traza);
    std::vector<objetivo> objetivos;
    std::vector<std::size_t> sinmonto;  // differing rows of codes no receipt shows
    for (std::size_t i = 0; i < comparada.filas.size(); ++i) {
        const filacomparada& f = comparada.filas[i];
        if (f.estado == estado::ilegible) continue;
        const bool difiere = f.estado != estado::igual;
        if (!f.monto) {
            if (difiere) sinmonto.push_back(i);
            continue;
        }
        objetivo o{i, *f.monto, f.cobro, difiere};
        // A row the receipt shows at $ 0 and the paid slip leaves out alters no amount.
        o.difiere = difiere && !cumple(o, base);
        objetivos.push_back(o);
    }
    const bool algunadifiere =
        !sinmonto.empty() || std::any_of(objetivos.begin(), objetivos.end(), [](const objetivo& o) { return o.difiere; });
    if (!algunadifiere) {
        resultado.resumen = "Cada renglón coincide con lo cobrado.";
        return resultado;
    }

    std::vector<std::vector<hallado>> porfila(objetivos.size());
    std::vector<hallado> todas;
    for (const cambio& c : candidatos(leidos, escala, comparada)) {
        liquidacion nuevo;
        try {
            nuevo = calcular(conelcambio(leidos, c), escala);
        } catch (const errorentrada&) {
            continue;  // a value too large to compute explains nothing
        }
        const double distancia = std::abs(c.valor - valoractual(leidos, c));
        bool explicatodo = sinmonto.empty();
        for (std::size_t i = 0; i < objetivos.size(); ++i) {
            const bool bien = cumple(objetivos[i], nuevo);
            explicatodo = explicatodo && bien;
            if (bien && objetivos[i].difiere) guardar(porfila[i], c, distancia, nuevo);
        }
        if (explicatodo) guardar(todas, c, distancia, nuevo);
    }

    if (!todas.empty()) {
        const hallado* mejor = &todas.front();
        for (const hallado& h : todas)
            if (h.distancia < mejor->distancia) mejor = &h;
        std::vector<std::string> codigos;
        for (const objetivo& o : objetivos)
            if (o.difiere) codigos.push_back(comparada.filas[o.fila].cod);
        causa c = causade(*mejor, base, codigos);
        c.texto = textotodas(c, escala, leidos.categoria, separador);
        resultado.resumen = "Un solo cambio explica todas las diferencias. " + c.texto;
        resultado.todas = std::move(c);
    } else {
        resultado.resumen = "Ningún cambio de un solo dato explica todas las diferencias a la vez.";
    }

    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < comparada.filas.size(); ++i) {
        const filacomparada& f = comparada.filas[i];
        if (f.estado == estado::igual || f.estado == estado::ilegible) continue;
        causasfila cf;
        cf.cod = f.cod;
        while (siguiente < objetivos.size() && objetivos[siguiente].fila < i) ++siguiente;
        const bool conobjetivo = f.monto && siguiente < objetivos.size() && objetivos[siguiente].fila == i;
        if (conobjetivo && !objetivos[siguiente].difiere) continue;  // shown at $ 0, left out of the paid slip
        if (conobjetivo) {
            for (const hallado& h : porfila[siguiente]) {
                causa c = causade(h, base, {f.cod});
                c.texto = textofila(c, objetivos[siguiente], h.liq, escala, leidos.categoria, separador);
                cf.causas.push_back(std::move(c));
            }
        }
        // A change that alters nothing else is the likeliest.
        std::stable_sort(cf.causas.begin(), cf.causas.end(),
                         [](const causa& a, const causa& b) { return a.otros.size() < b.otros.size(); });
        if (cf.causas.empty()) cf.sincausa = sincausa(f, traza, separador);
        resultado.filas.push_back(std::move(cf));
    }
    return resultado;
}

}  // namespace haberes
