// The receipt rows as one table, in their fixed order: code, description, the
// field whose amount it shows and in which column, its quantity and when it is
// shown. The deductions follow in the order of the scale's table.
#include "renglones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "escala.h"
#include "explicacion.h"

namespace haberes {
namespace {

constexpr std::string_view signopesos = "$";

// A row's quantity; std::nullopt hides the cell.
using cantidad = std::optional<std::string> (*)(const fuente&);
// Whether the row's item applies.
using condicion = bool (*)(const fuente&);

struct fila {
    std::string_view cod;
    std::string_view descripcion;
    campo monto;
    columna lado;
    cantidad cuanto;
    condicion cuando;
    categoria solo = categoria::ninguna;  // the one category whose receipts may show it; ninguna: every one
    bool signojunto = false;  // "$1557,27"
};

bool eshoras(const fuente& f) {
    return f.leidos.categoria == categoria::horasmedio || f.leidos.categoria == categoria::horassup;
}

// The receipt writes an hours figure as typed while it is below the hours the
// item pays at most, and those hours, whole, from there on. For the incentive
// and code 113 these are the hours at which the money cap is reached.
std::optional<std::string> horastopadas(const fuente& f, double leidas, const std::string& tecleadas,
                                        double tope) {
    if (!eshoras(f)) return std::string();
    // A tiny rate per hour gives a huge number of hours: no hours typed reach it.
    const double mayorhoras = 1e9;
    const int enteras = static_cast<int>(std::min(tope, mayorhoras));
    return leidas < enteras ? tecleadas : std::to_string(enteras);
}
const escala::nivelhoras& nivel(const fuente& f) { return escala::nivel(f.leidos.categoria); }

std::optional<std::string> vacia(const fuente&) { return std::string(); }
std::optional<std::string> oculta(const fuente&) { return std::nullopt; }
std::optional<std::string> unaposicion(const fuente&) { return "1"; }
std::optional<std::string> horasdelnivel(const fuente& f) { return horastecleadas(f.datos); }
std::optional<std::string> porcantig(const fuente& f) { return f.datos.porcantig; }
std::optional<std::string> porcentajezona(const fuente& f) { return escala::porciento(f.liq.zonapct); }
std::optional<std::string> horascod06(const fuente& f) {
    return horastopadas(f, f.leidos.horascod06, f.datos.numhorascod06, f.escala.valor(nivel(f).topehorascod06));
}
std::optional<std::string> horasincentivo(const fuente& f) {
    return horastopadas(f, f.leidos.horasincen, f.datos.numhorasincen,
                        f.escala.valor(escala::topeincentivo) / f.escala.valor(nivel(f).incentivoporhora));
}
std::optional<std::string> horascod113(const fuente& f) {
    return horastopadas(f, f.leidos.horascod113, f.datos.numhorascod113,
                        f.escala.valor(escala::topecod113) / f.escala.valor(nivel(f).cod113porhora));
}
// Row "014" writes the productivity rate in tenths of its percent («0,7» for
// 7 %) by the regional setting; the scale wrote the figure when it was read.
std::optional<std::string> tasaproductividad(const fuente& f) {
    std::string texto = f.escala.impresas.productividad;
    std::replace(texto.begin(), texto.end(), '.', f.separador);
    return texto;
}
// Row "188" writes the bonus rate as a percent with one decimal and a point
// («7.0»), whatever the regional setting.
std::optional<std::string> tasaplus(const fuente& f) { return f.escala.impresas.plus; }
std::optional<std::string> cantidadhijos(const fuente& f) { return std::to_string(f.leidos.cantidadhijos); }
std::optional<std::string> cantidadhijosdisc(const fuente& f) {
    return std::to_string(f.leidos.cantidadhijosdisc);
}
std::optional<std::string> hijoscontados(const fuente& f) {
    return std::to_string(f.leidos.cantidadhijos + f.leidos.cantidadhijosdisc);
}
std::optional<std::string> diastecleados(const fuente& f) { return f.datos.dinasist; }

bool siempre(const fuente&) { return true; }
bool conjornadacompleta(const fuente& f) { return f.leidos.jorcom >= 1; }
bool conprolongacion(const fuente& f) { return f.leidos.proljor >= 1; }
bool contareadiferenciada(const fuente& f) { return f.leidos.tardif > importe(); }
bool conantiguedad(const fuente& f) { return f.leidos.antig != 0; }
bool conzona(const fuente& f) { return f.liq.zonapct != 0; }
bool conincentivo(const fuente& f) { return f.liq.incentivonacion > importe(); }
bool conminimo(const fuente& f) { return f.liq.conminimo; }
bool contransporte(const fuente& f) { return f.leidos.transporte; }
bool conhijos(const fuente& f) { return f.leidos.hijos; }
bool conhijosdisc(const fuente& f) { return f.leidos.hijosdisc; }
bool confamilianumerosa(const fuente& f) {
    return escala::esfamilianumerosa(f.escala, f.leidos.cantidadhijos + f.leidos.cantidadhijosdisc);
}
bool conconyuge(const fuente& f) { return f.leidos.conyuge; }
bool conreajuste(const fuente& f) { return f.liq.reajuste > importe(); }

// Both "052" rows show the sum jornadas; the totals count it once.
constexpr fila filas[] = {
    {"001", "Asign. de la categoría", campo::asignacion, columna::haber, unaposicion, siempre, categoria::cargo,
     true},
    {"001", "Hs. N. Medio", campo::asignacion, columna::haber, horasdelnivel, siempre, categoria::horasmedio,
     true},
    {"001", "Hs. N. Superior", campo::asignacion, columna::haber, horasdelnivel, siempre, categoria::horassup,
     true},
    {"052", "Jornada completa", campo::jornadas, columna::haber, vacia, conjornadacompleta, categoria::cargo},
    {"052", "Prol. de Jornada", campo::jornadas, columna::haber, vacia, conprolongacion, categoria::cargo},
    {"016", "Tarea diferenciada", campo::tareadiferenciada, columna::haber, vacia, contareadiferenciada,
     categoria::cargo},
    {"010", "Antigüedad", campo::antiguedad, columna::haber, porcantig, conantiguedad},
    {"078", "As. por zona", campo::zonaimporte, columna::haber, porcentajezona, conzona},
    {"006", "Adic. Art 2 y 3 Dcrto 5863/05", campo::adicart23, columna::haber, horascod06, siempre},
    {"014", "Product Dcrto 5863/05", campo::productividad, columna::haber, tasaproductividad, siempre},
    {"084", "Incentivo de Nación", campo::incentivonacion, columna::haber, horasincentivo, conincentivo},
    {"113", "Negro de Nación", campo::cod113, columna::haber, horascod113, siempre},
    {"188", "Plus Productividad", campo::plusproductividad, columna::haber, tasaplus, siempre},
    {"172", "Adic para mínimo", campo::adicminimo, columna::haber, vacia, conminimo},
    {"029", "transporte por KM", campo::transportekm, columna::haber, vacia, contransporte},
    {"1001", "Sal fam hijo", campo::salfamhijo, columna::haber, cantidadhijos, conhijos},
    {"1002", "Sal fam hijo diferenciado", campo::salfamhijodisc, columna::haber, cantidadhijosdisc, conhijosdisc},
    {"1003", "Familia numerosa", campo::familianumerosa, columna::haber, hijoscontados, confamilianumerosa},
    {"1010", "Sal fam Cony", campo::salfamcony, columna::haber, oculta, conconyuge},
    {"440", "Reajuste cod. 188", campo::reajuste, columna::descuento, diastecleados, conreajuste},
};

// Every row as the other floors see it: the table above, then the deductions.
// Built on first use, not while compiling: whether a row shows a quantity or
// always applies is read by comparing its functions' addresses, which a
// compiler need not take as a constant (GCC does not, under the sanitizers).
auto armarposibles() {
    std::array<renglonposible, std::size(filas) + escala::descuentos.size()> todos{};
    std::size_t i = 0;
    for (const fila& r : filas)
        todos[i++] = {r.cod, r.descripcion, r.monto, r.lado, r.signojunto, r.cuanto != oculta, r.cuando == siempre,
                      r.solo};
    for (const escala::descuento& d : escala::descuentos)
        todos[i++] = {d.cod, d.descripcion, d.destino, columna::descuento, false, true, false, categoria::ninguna};
    return todos;
}

// The rows a receipt of one category may show: those of every category and
// its own (the deductions are of every category).
constexpr int filasalavez() {
    int mayor = 0;
    for (const categoria c : {categoria::cargo, categoria::horasmedio, categoria::horassup}) {
        int filasdec = static_cast<int>(escala::descuentos.size());
        for (const fila& r : filas) filasdec += r.solo == categoria::ninguna || r.solo == c ? 1 : 0;
        mayor = std::max(mayor, filasdec);
    }
    return mayor;
}
// A row added here or to the deductions that the grid cannot hold stops the
// build, instead of being left out of a receipt.
static_assert(filasalavez() <= filasrecibo,
              "el recibo necesita una fila por renglón que puede mostrar a la vez: agrande filasrecibo");

// The hours typed for a row whose quantity a money cap cuts, and those typed
// as text.
std::optional<std::pair<double, std::string>> horascontope(const fuente& f, campo monto) {
    if (!eshoras(f)) return std::nullopt;
    if (monto == campo::incentivonacion) return std::pair{f.leidos.horasincen, f.datos.numhorasincen};
    if (monto == campo::cod113) return std::pair{f.leidos.horascod113, f.datos.numhorascod113};
    return std::nullopt;
}

// What the explanation of a row adds: why a capped quantity shows fewer
// hours than were typed, that the minimum supplement works on estimated
// intermediate figures, and that no seniority band was chosen.
std::string explicacionderenglon(const fuente& f, campo monto, const std::optional<std::string>& cuanto,
                                 std::string explicacion) {
    if (const auto horas = horascontope(f, monto); horas && cuanto && *cuanto != horas->second)
        // Said first, so the explanation still ends at the amount.
        explicacion = "La cantidad muestra " + *cuanto + " horas, las que cubre el tope, y no las " + horas->second +
                      " ingresadas: " + explicacion;
    if (monto == campo::adicminimo && f.liq.conminimo)
        explicacion = "Con cifras intermedias estimadas, sin redondear salvo donde se dice: " + explicacion;
    if (monto == campo::adicart23 && f.leidos.categoria == categoria::cargo && f.datos.porcantig.empty()) {
        const std::string banda = "banda «" + f.escala.bandas[0].leyenda + "»";
        if (const auto donde = explicacion.find(banda); donde != std::string::npos)
            explicacion.replace(donde, banda.size(),
                                "sin banda de antigüedad elegida (vale como " + banda + ", 0 %)");
    }
    return explicacion;
}

// Fills the next free row of the grid.
void agregar(const fuente& f, std::string_view cod, std::string_view descripcion, std::optional<std::string> cuanto,
             campo monto, columna lado, bool signojunto, recibo& destino) {
    if (destino.usados >= filasrecibo) return;
    renglon& nueva = destino.renglones[destino.usados++];
    nueva.cod = cod;
    nueva.cantidad = std::move(cuanto);
    nueva.descripcion = descripcion;
    const importe valor = haberes::monto(f.liq, monto);
    std::string texto = signojunto ? pesosjunto(valor, f.separador) : pesos(valor, f.separador);
    (lado == columna::haber ? nueva.haber : nueva.descuento) = std::move(texto);
    if (f.traza != nullptr)
        nueva.explicacion = explicacionderenglon(f, monto, nueva.cantidad, explicar(*f.traza, monto, f.separador));
}

}  // namespace

std::string pesos(importe monto, char separador) {
    return std::string(signopesos) + ' ' + monto.texto(separador);
}

std::string pesosjunto(importe monto, char separador) {
    return std::string(signopesos) + monto.texto(separador);
}

const std::string& horastecleadas(const datosdocente& datos) {
    return datos.categoria == categoria::horassup ? datos.numerohorassup : datos.numerohorasmed;
}

std::span<const renglonposible> renglonesposibles() {
    static const auto posibles = armarposibles();
    return posibles;
}

int renglonesalavez() { return filasalavez(); }

const std::vector<codigoconocido>& codigosconocidos() {
    static const std::vector<codigoconocido> conocidos = [] {
        std::vector<codigoconocido> lista;
        const auto agregarsinrepetir = [&lista](codigoconocido c) {
            for (const codigoconocido& ya : lista)
                if (ya.cod == c.cod) return;
            lista.push_back(c);
        };
        for (const fila& r : filas) agregarsinrepetir({r.cod, r.descripcion, r.monto, r.lado == columna::descuento});
        for (const escala::descuento& d : escala::descuentos) agregarsinrepetir({d.cod, d.descripcion, d.destino, true});
        return lista;
    }();
    return conocidos;
}

const codigoconocido* buscarcodigoconocido(std::string_view cod) {
    for (const codigoconocido& c : codigosconocidos())
        if (c.cod == cod) return &c;
    return nullptr;
}

std::string_view codigode(campo monto) {
    for (const codigoconocido& c : codigosconocidos())
        if (c.monto == monto) return c.cod;
    return {};
}

void agregarrenglones(const fuente& f, recibo& destino) {
    for (const fila& r : filas)
        if ((r.solo == categoria::ninguna || r.solo == f.leidos.categoria) && r.cuando(f))
            agregar(f, r.cod, r.descripcion, r.cuanto(f), r.monto, r.lado, r.signojunto, destino);
    for (std::size_t i = 0; i < escala::descuentos.size(); ++i) {
        const escala::descuento& d = escala::descuentos[i];
        if (f.leidos.descuentos[i])
            agregar(f, d.cod, d.descripcion, f.escala.impresas.descuentos[i], d.destino, columna::descuento,
                    false, destino);
    }
}

}  // namespace haberes
