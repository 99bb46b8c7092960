// The entries the search for causes can change, one row each: how to read its
// value, change it in the facts read, which values to try, how to name it and
// how to give it to the facts as typed.
#include "cambios.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "catalogo.h"
#include "importe.h"
#include "renglones.h"
#include "tablaentradas.h"

namespace haberes {
namespace {

// Bounds of the values tried (see candidatos).
constexpr double horasmaximas = 60;
// Hours are tried in half steps; valoresmaximos bounds how many values one row adds: at most
// 2000/4 = 500 half steps in enmitades and km 0 to 1999 for transport.
constexpr double pasohoras = 0.5;
constexpr int valoresmaximos = 2000;
// Children and disabled children are each tried from 0 to 255, absence days from 0 to 4.
constexpr int hijosmaximos = 255;
constexpr int diasmaximos = 4;
// Multiplier despejado uses to round a solved value to hundredths.
constexpr double centesimas = 100;

// The states of a tick, after its caption.
constexpr std::string_view marcado = " marcado";
// Appended after the «caption» by marca, so a name reads «Conyuge» sin marcar.
constexpr std::string_view sinmarcar = " sin marcar";

// What the values worth trying are worked out from.
struct basecambios {
    // References to candidatos' arguments; a basecambios lives only inside that call.
    const datosleidos& leidos;
    const escalasalarial& escala;
    const comparacion& comparada;

    // Both hours levels count; any other categoria is a position slip, which gets no hours
    // candidates but does get punbas and opincentivo ones.
    bool eshoras() const {
        return leidos.categoria == categoria::horasmedio || leidos.categoria == categoria::horassup;
    }
    // Every caller asks for this only after eshoras holds.
    const escala::nivelhoras& nivel() const { return escala::nivel(leidos.categoria); }
};

// One entry the search can change.
struct filadato {
    // Picks the row; filas must hold the rows in this enum's order, as filasenorden checks.
    dato que;
    // Its value in the facts read.
    double (*actual)(const datosleidos&, const cambio&);
    // The facts read with another value.
    void (*cambiar)(datosleidos&, const cambio&);
    // The values worth trying, in order; those equal to its own are passed over.
    void (*probar)(const basecambios&, std::vector<cambio>&);
    // Its name with the value, as the data-entry window names the entry.
    std::string (*nombrar)(const cambio&, const escalasalarial&, categoria de, char separador);
    // The facts as typed with the value; `texto` is the value as the entry's
    // box would hold it (never below 0, with the regional separator).
    void (*aplicar)(datosdocente&, const cambio&, const std::string& texto);
};

// Only exactly 1 takes the singular, so 0 and 1.5 take the plural.
std::string cuantos(double n, std::string_view uno, std::string_view varios, char separador) {
    return textoreal(n, separador) + " " + std::string(n == 1 ? uno : varios);
}

// A tick by its caption and state: "«Conyuge» marcado".
std::string marca(const descripcionentrada& tilde, bool puesta) {
    return "«" + std::string(tilde.leyenda) + "»" + std::string(puesta ? marcado : sinmarcar);
}

// The value that makes a linear item give the amount paid for the row that
// shows it, to two decimals; nothing when the row was not paid or the rate is 0.
std::optional<double> despejado(const basecambios& b, campo monto, double porunidad) {
    // A rate of 0 or below would divide by zero or flip the sign, so nothing is solved.
    if (porunidad <= 0) return std::nullopt;
    const std::string_view cod = codigode(monto);
    // The first compared row with this item's code and a paid amount decides: 1234.56 paid at 100
    // per unit gives 12.3456, times 100 rounds to 1235, back to 12.35.
    for (const filacomparada& f : b.comparada.filas)
        if (f.cod == cod && f.cobro) return std::round(f.cobro->monto.real() / porunidad * centesimas) / centesimas;
    return std::nullopt;
}

// Hours in halves up to `tope`, and the hours that give the paid amount.
void enmitades(dato que, double tope, std::optional<double> pagadas, std::vector<cambio>& lista) {
    // Steps cover tope rounded up to a half, capped at 500: tope 60 gives 120 steps, values 0,
    // 0.5, ..., 60.
    const int pasos = static_cast<int>(std::min<double>(std::ceil(tope / pasohoras), valoresmaximos / 4));
    for (int i = 0; i <= pasos; ++i) lista.push_back({que, i * pasohoras});
    // The solved hours are added only when they fall between half steps: 7.25 (fmod 0.25) is
    // added, 7.5 already is in the list; a solved value above tope is still added.
    if (pagadas && std::fmod(*pagadas, pasohoras) != 0) lista.push_back({que, *pagadas});
}

// Hours of an item paid by the hour up to an amount: in halves up to the
// hours that reach it, and those that give the amount paid for its row.
void hastaeltope(const basecambios& b, dato que, escala::parametro escala::nivelhoras::*porhora,
                 const escala::parametro& tope, campo monto, std::vector<cambio>& lista) {
    // Only hours slips have these items.
    if (!b.eshoras()) return;
    const double tasa = b.escala.valor(b.nivel().*porhora);
    // The cap amount over the hourly rate, rounded up, is the hours that reach the cap: 1000 at 30
    // an hour gives ceil(33.3) = 34, so halves 0 to 34 are tried.
    enmitades(que, std::ceil(b.escala.valor(tope) / tasa), despejado(b, monto, tasa), lista);
}

// A tick flipped.
cambio otramarca(dato que, bool puesta, int descuento = 0) { return {que, puesta ? 0.0 : 1.0, descuento}; }

// The cambio's descuento field picks the deduction; it indexes datosleidos::descuentos and
// escala::descuentos alike.
bool& descuentode(datosleidos& d, const cambio& c) { return d.descuentos[static_cast<std::size_t>(c.descuento)]; }
bool descuentode(const datosleidos& d, const cambio& c) { return d.descuentos[static_cast<std::size_t>(c.descuento)]; }
const escala::descuento& deduccion(const cambio& c) { return escala::descuentos[static_cast<std::size_t>(c.descuento)]; }

// One row per dato, in enum order; each lambda fills the filadato member at the same position.
constexpr filadato filas[] = {
    {dato::antiguedad,
     [](const datosleidos& d, const cambio&) -> double { return d.antig; },
     [](datosleidos& d, const cambio& c) { d.antig = static_cast<std::uint8_t>(c.valor); },
     [](const basecambios& b, std::vector<cambio>& l) {
         // Only the scale's own bands are tried, each by its antig value.
         for (const escala::banda& banda : b.escala.bandas) l.push_back({dato::antiguedad, static_cast<double>(banda.antig)});
     },
     [](const cambio& c, const escalasalarial& e, categoria, char) {
         const escala::banda* b = escala::bandade(e, static_cast<std::uint8_t>(c.valor));
         // A value no band of the scale matches is named by its percentage.
         return "la banda «" + (b != nullptr ? b->leyenda : escala::porciento(static_cast<int>(c.valor))) + "»";
     },
     [](datosdocente& d, const cambio& c, const std::string&) {
         d.antig = static_cast<std::uint8_t>(c.valor);
         // The typed facts get the percentage text too, so both agree after applying.
         d.porcantig = escala::porciento(d.antig);
     }},
    {dato::zona,
     [](const datosleidos& d, const cambio&) -> double { return d.zona; },
     [](datosleidos& d, const cambio& c) { d.zona = static_cast<std::int16_t>(c.valor); },
     [](const basecambios&, std::vector<cambio>& l) {
         // Every zone index from 0 to escala::ultimazona is tried; one the scale does not name is
         // told as no location chosen.
         for (int z = 0; z <= escala::ultimazona; ++z) l.push_back({dato::zona, static_cast<double>(z)});
     },
     [](const cambio& c, const escalasalarial& e, categoria, char) {
         const escala::zona* z = escala::zonade(e, static_cast<int>(c.valor));
         return z != nullptr ? "la ubicación «" + z->nombre + "»" : std::string("ninguna ubicación elegida");
     },
     [](datosdocente& d, const cambio& c, const std::string&) { d.zona = static_cast<std::int16_t>(c.valor); }},
    {dato::horas,
     [](const datosleidos& d, const cambio&) { return d.horas; },
     [](datosleidos& d, const cambio& c) { d.horas = c.valor; },
     [](const basecambios& b, std::vector<cambio>& l) {
         // Position slips get no hours candidates.
         if (!b.eshoras()) return;
         // Pesos per hour: the level's points per hour times the point value; despejado then
         // solves the assignment paid back to hours.
         const double porhora = b.escala.valor(b.nivel().puntosporhora) * b.escala.valor(escala::valorpunto);
         enmitades(dato::horas, horasmaximas, despejado(b, campo::asignacion, porhora), l);
     },
     [](const cambio& c, const escalasalarial&, categoria de, char s) {
         // The level comes from the categoria passed in, not from the cambio.
         return cuantos(c.valor, "hora", "horas", s) +
                (de == categoria::horassup ? " de nivel superior" : " de nivel medio");
     },
     [](datosdocente& d, const cambio&, const std::string& texto) {
         (d.categoria == categoria::horassup ? d.numerohorassup : d.numerohorasmed) = texto;
     }},
    {dato::horascod06,
     [](const datosleidos& d, const cambio&) { return d.horascod06; },
     [](datosleidos& d, const cambio& c) { d.horascod06 = c.valor; },
     [](const basecambios& b, std::vector<cambio>& l) {
         if (!b.eshoras()) return;
         // Here the level's topehorascod06 is already a number of hours, not an amount, so it
         // bounds enmitades directly.
         enmitades(dato::horascod06, b.escala.valor(b.nivel().topehorascod06),
                   despejado(b, campo::adicart23, b.escala.valor(escala::adicionalporhoracod06)), l);
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return cuantos(c.valor, "hora", "horas", s) + " con código 06";
     },
     [](datosdocente& d, const cambio&, const std::string& texto) { d.numhorascod06 = texto; }},
    {dato::horasincen,
     [](const datosleidos& d, const cambio&) { return d.horasincen; },
     [](datosleidos& d, const cambio& c) { d.horasincen = c.valor; },
     [](const basecambios& b, std::vector<cambio>& l) {
         // Incentive hours, like code 113 hours below, are bounded by the hours that reach their
         // cap amount.
         hastaeltope(b, dato::horasincen, &escala::nivelhoras::incentivoporhora, escala::topeincentivo,
                     campo::incentivonacion, l);
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return cuantos(c.valor, "hora", "horas", s) + " con incentivo";
     },
     [](datosdocente& d, const cambio&, const std::string& texto) { d.numhorasincen = texto; }},
    {dato::horascod113,
     [](const datosleidos& d, const cambio&) { return d.horascod113; },
     [](datosleidos& d, const cambio& c) { d.horascod113 = c.valor; },
     [](const basecambios& b, std::vector<cambio>& l) {
         hastaeltope(b, dato::horascod113, &escala::nivelhoras::cod113porhora, escala::topecod113, campo::cod113, l);
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return cuantos(c.valor, "hora", "horas", s) + " con código 113";
     },
     [](datosdocente& d, const cambio&, const std::string& texto) { d.numhorascod113 = texto; }},
    {dato::punbas,
     [](const datosleidos& d, const cambio&) -> double { return d.punbas; },
     [](datosleidos& d, const cambio& c) { d.punbas = static_cast<std::int16_t>(c.valor); },
     // The points of every position of the catalogue, and those next to the
     // points that give the basic assignment paid, lowest first.
     [](const basecambios& b, std::vector<cambio>& l) {
         // Only position slips try basic points.
         if (b.eshoras()) return;
         std::set<int> puntos;
         // std::set drops repeated points and keeps them sorted, so candidates come lowest first.
         for (const itemcargo& c : catalogocargos) puntos.insert(c.puntosbasicos);
         // Solved points are seldom whole, so both neighbours are tried: 3145.6 gives 3145 and
         // 3146, kept only within 0 to INT16_MAX since punbas is 16-bit.
         if (const auto p = despejado(b, campo::asignacion, b.escala.valor(escala::valorpunto)))
             for (double cerca : {std::floor(*p), std::ceil(*p)})
                 if (cerca >= 0 && cerca <= INT16_MAX) puntos.insert(static_cast<int>(cerca));
         for (int p : puntos) l.push_back({dato::punbas, static_cast<double>(p)});
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return cuantos(c.valor, "punto básico", "puntos básicos", s);
     },
     [](datosdocente& d, const cambio&, const std::string& texto) { d.punbas = texto; }},
    {dato::cantkm,
     [](const datosleidos& d, const cambio&) -> double { return d.transporte ? d.cantkm : -1; },
     [](datosleidos& d, const cambio& c) {
         // A negative value stands for the transport tick off; the km count then becomes 0, not
         // -1.
         d.transporte = c.valor >= 0;
         d.cantkm = static_cast<std::int16_t>(std::max(0.0, c.valor));
     },
     // Not ticked, then every km up to those at which the cap is reached.
     [](const basecambios& b, std::vector<cambio>& l) {
         // -1 first, the untick; actual reports -1 when transport is already off, so candidatos
         // then drops it.
         l.push_back({dato::cantkm, -1});
         const escalasalarial& e = b.escala;
         const double porsemana = e.valor(escala::pesosporkm) * e.valor(escala::semanaspormes);
         // The cap over the weekly pesos per km, rounded up, is the km that reach it: cap 5000 at
         // 40 gives 125, so km 0 to 125; without a positive rate only km 0.
         const double kmtope = porsemana > 0 ? std::ceil(e.valor(escala::topetransporte) / porsemana) : 0;
         const int kmmaximo = static_cast<int>(std::min<double>(kmtope, valoresmaximos - 1));
         for (int k = 0; k <= kmmaximo; ++k) l.push_back({dato::cantkm, static_cast<double>(k)});
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         // -1 is named as the transport tick unset.
         return c.valor < 0 ? marca(entradade("transporte"), false) : textoreal(c.valor, s) + " km por semana";
     },
     [](datosdocente& d, const cambio& c, const std::string& texto) {
         d.transporte = c.valor >= 0;
         // For -1, aplicar's texto is the value raised to 0, so the km box holds 0 with the tick
         // off.
         d.cantkm = texto;
     }},
    {dato::hijos,
     [](const datosleidos& d, const cambio&) -> double { return d.cantidadhijos; },
     [](datosleidos& d, const cambio& c) {
         // The tick follows the count: 0 unticks it.
         d.hijos = c.valor > 0;
         d.cantidadhijos = static_cast<int>(c.valor);
     },
     [](const basecambios&, std::vector<cambio>& l) {
         for (int n = 0; n <= hijosmaximos; ++n) l.push_back({dato::hijos, static_cast<double>(n)});
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         // 0 is named as the unset tick rather than as zero children.
         return c.valor == 0 ? marca(entradade("hijos"), false) : cuantos(c.valor, "hijo", "hijos", s);
     },
     [](datosdocente& d, const cambio& c, const std::string& texto) {
         d.hijos = c.valor > 0;
         d.cantidadhijos = texto;
     }},
    {dato::hijosdisc,
     [](const datosleidos& d, const cambio&) -> double { return d.cantidadhijosdisc; },
     [](datosleidos& d, const cambio& c) {
         d.hijosdisc = c.valor > 0;
         d.cantidadhijosdisc = static_cast<int>(c.valor);
     },
     [](const basecambios&, std::vector<cambio>& l) {
         for (int n = 0; n <= hijosmaximos; ++n) l.push_back({dato::hijosdisc, static_cast<double>(n)});
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return c.valor == 0 ? marca(entradade("hijosdisc"), false)
                             : cuantos(c.valor, "hijo diferenciado", "hijos diferenciados", s);
     },
     [](datosdocente& d, const cambio& c, const std::string& texto) {
         d.hijosdisc = c.valor > 0;
         d.cantidadhijosdisc = texto;
     }},
    {dato::conyuge,
     [](const datosleidos& d, const cambio&) -> double { return d.conyuge ? 1 : 0; },
     [](datosleidos& d, const cambio& c) { d.conyuge = c.valor != 0; },
     [](const basecambios& b, std::vector<cambio>& l) { l.push_back(otramarca(dato::conyuge, b.leidos.conyuge)); },
     [](const cambio& c, const escalasalarial&, categoria, char) { return marca(entradade("conyuge"), c.valor != 0); },
     [](datosdocente& d, const cambio& c, const std::string&) { d.conyuge = c.valor != 0; }},
    {dato::dinasist,
     [](const datosleidos& d, const cambio&) { return d.dinasist; },
     [](datosleidos& d, const cambio& c) { d.dinasist = c.valor; },
     [](const basecambios&, std::vector<cambio>& l) {
         for (int dias = 0; dias <= diasmaximos; ++dias) l.push_back({dato::dinasist, static_cast<double>(dias)});
     },
     [](const cambio& c, const escalasalarial&, categoria, char s) {
         return cuantos(c.valor, "día", "días", s) + " de inasistencia";
     },
     [](datosdocente& d, const cambio&, const std::string& texto) { d.dinasist = texto; }},
    {dato::descuento,
     [](const datosleidos& d, const cambio& c) -> double { return descuentode(d, c) ? 1 : 0; },
     [](datosleidos& d, const cambio& c) { descuentode(d, c) = c.valor != 0; },
     [](const basecambios& b, std::vector<cambio>& l) {
         // Each deduction in the scale's list is tried flipped, its index carried in the cambio.
         for (std::size_t i = 0; i < escala::descuentos.size(); ++i)
             l.push_back(otramarca(dato::descuento, b.leidos.descuentos[i], static_cast<int>(i)));
     },
     [](const cambio& c, const escalasalarial&, categoria, char) {
         // Named by the caption of the entry whose tick is the deduction's marca member.
         return marca(*entradademarca(deduccion(c).marca), c.valor != 0);
     },
     [](datosdocente& d, const cambio& c, const std::string&) { d.*deduccion(c).marca = c.valor != 0; }},
    {dato::opincentivo,
     [](const datosleidos& d, const cambio&) -> double { return d.opincentivo ? 1 : 0; },
     [](datosleidos& d, const cambio& c) { d.opincentivo = c.valor != 0; },
     [](const basecambios& b, std::vector<cambio>& l) {
         // The incentive option is tried only on position slips.
         if (!b.eshoras()) l.push_back(otramarca(dato::opincentivo, b.leidos.opincentivo));
     },
     [](const cambio& c, const escalasalarial&, categoria, char) {
         return marca(entradade("opincentivo"), c.valor != 0);
     },
     [](datosdocente& d, const cambio& c, const std::string&) { d.opincentivo = c.valor != 0; }},
};

// Each row stands at its own entry.
constexpr bool filasenorden() {
    // Checks at compile time that filas[i] belongs to dato i and that the table ends at
    // opincentivo, so fila can index by the enum's value.
    for (std::size_t i = 0; i < std::size(filas); ++i)
        if (static_cast<std::size_t>(filas[i].que) != i) return false;
    return std::size(filas) == static_cast<std::size_t>(dato::opincentivo) + 1;
}
static_assert(filasenorden(), "cada `dato` necesita su fila, en el orden de la enumeración");

const filadato& fila(dato d) { return filas[static_cast<std::size_t>(d)]; }

}  // namespace

// Dispatches through the row of c.dato; for descuento the cambio also picks which deduction.
double valoractual(const datosleidos& leidos, const cambio& c) { return fila(c.dato).actual(leidos, c); }

// Takes the facts by value, so the caller's copy is left as it was and the changed one is
// returned.
datosleidos conelcambio(datosleidos leidos, const cambio& c) {
    fila(c.dato).cambiar(leidos, c);
    return leidos;
}

namespace {

// A value the entries would refuse explains nothing: hours above the most the
// scale lets a slip of the level have.
bool posible(const basecambios& b, const cambio& c) {
    const bool dehoras = c.dato == dato::horas || c.dato == dato::horascod06 || c.dato == dato::horasincen ||
                         c.dato == dato::horascod113;
    // On a position slip hours values pass; on an hours slip they must not exceed the level's
    // maximohoras.
    return !dehoras || !b.eshoras() || c.valor <= b.escala.valor(b.nivel().maximohoras);
}

}  // namespace

std::vector<cambio> candidatos(const datosleidos& leidos, const escalasalarial& escala,
                               const comparacion& comparada) {
    const basecambios b{leidos, escala, comparada};
    std::vector<cambio> lista;
    std::vector<cambio> probados;
    for (const filadato& f : filas) {
        // One buffer reused, emptied before each row.
        probados.clear();
        f.probar(b, probados);
        for (const cambio& c : probados)
            if (c.valor != f.actual(leidos, c) && posible(b, c)) lista.push_back(c);
    }
    return lista;
}

std::string nombrecambio(const cambio& c, const escalasalarial& escala, categoria de, char separador) {
    // The categoria is passed in so the hours row can name the level.
    return fila(c.dato).nombrar(c, escala, de, separador);
}

datosdocente aplicar(datosdocente datos, const cambio& c, char separador) {
    // A negative value, as transport's -1, becomes 0 in the text, which is written with the
    // regional separator.
    fila(c.dato).aplicar(datos, c, textoreal(std::max(0.0, c.valor), separador));
    return datos;
}

}  // namespace haberes
