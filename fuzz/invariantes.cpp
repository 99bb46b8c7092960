#include "invariantes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "campos.h"
#include "escala.h"
#include "verificar.h"

namespace {

using namespace haberes;

__extension__ typedef __int128 entero128;

entero128 suma(std::initializer_list<importe> montos) {
    entero128 total = 0;
    for (importe m : montos) total += m.diezmilesimos();
    return total;
}

enum class columna { haber, descuento };

// The rows a receipt can hold, in the order they are listed on it.
struct filafija {
    std::string_view cod;
    std::string_view descripcion;
    columna lado = columna::haber;
    campo monto = campo::asignacion;
};

constexpr filafija haberesfijos[] = {
    {"001", "", columna::haber, campo::asignacion},  // description depends on the category
    {"052", "Jornada completa", columna::haber, campo::jornadas},
    {"052", "Prol. de Jornada", columna::haber, campo::jornadas},
    {"016", "Tarea diferenciada", columna::haber, campo::tareadiferenciada},
    {"010", "Antigüedad", columna::haber, campo::antiguedad},
    {"078", "As. por zona", columna::haber, campo::zonaimporte},
    {"006", "Adic. Art 2 y 3 Dcrto 5863/05", columna::haber, campo::adicart23},
    {"014", "Product Dcrto 5863/05", columna::haber, campo::productividad},
    {"084", "Incentivo de Nación", columna::haber, campo::incentivonacion},
    {"113", "Negro de Nación", columna::haber, campo::cod113},
    {"188", "Plus Productividad", columna::haber, campo::plusproductividad},
    {"172", "Adic para mínimo", columna::haber, campo::adicminimo},
    {"029", "transporte por KM", columna::haber, campo::transportekm},
    {"1001", "Sal fam hijo", columna::haber, campo::salfamhijo},
    {"1002", "Sal fam hijo diferenciado", columna::haber, campo::salfamhijodisc},
    {"1003", "Familia numerosa", columna::haber, campo::familianumerosa},
    {"1010", "Sal fam Cony", columna::haber, campo::salfamcony},
    {"440", "Reajuste cod. 188", columna::descuento, campo::reajuste},
};

// The deductions follow in the order of the scale's table.
constexpr auto orden = [] {
    std::array<filafija, std::size(haberesfijos) + escala::cantidaddescuentos> filas{};
    std::size_t i = 0;
    for (const filafija& f : haberesfijos) filas[i++] = f;
    for (const escala::descuento& d : escala::descuentos)
        filas[i++] = {d.cod, d.descripcion, columna::descuento, d.destino};
    return filas;
}();
constexpr int filasposibles = static_cast<int>(orden.size());

std::string_view descripcionasignacion(categoria c) {
    if (c == categoria::horasmedio) return "Hs. N. Medio";
    if (c == categoria::horassup) return "Hs. N. Superior";
    return "Asign. de la categoría";
}

int posicionfija(const renglon& fila, categoria c) {
    for (int i = 0; i < filasposibles; ++i) {
        const std::string_view descripcion = i == 0 ? descripcionasignacion(c) : orden[i].descripcion;
        if (fila.cod == orden[i].cod && fila.descripcion == descripcion) return i;
    }
    return -1;
}

bool vacio(const renglon& fila) {
    return fila.cod.empty() && fila.descripcion.empty() && !fila.cantidad && !fila.haber && !fila.descuento;
}

std::string enfila(int numero, const renglon& fila, const std::string& caso) {
    return caso + " | fila " + std::to_string(numero) + " cod \"" + escapado(fila.cod) + "\" \"" +
           escapado(fila.descripcion) + "\"";
}

}  // namespace

void verificarliquidacion(const liquidacion& l, const std::string& caso) {
    verificar(l.jornadas.diezmilesimos() ==
                  suma({l.jornadacompleta, l.prolongacion}),
              "jornadas no es jornadacompleta + prolongacion", caso);
    // Each total adds the amounts the table of amounts says enter it.
    entero128 haberes = 0;
    entero128 descuentos = 0;
    for (const descripcioncampo& c : campos) {
        if (c.entra == total::haberes) haberes += monto(l, c.id).diezmilesimos();
        if (c.entra == total::descuentos) descuentos += monto(l, c.id).diezmilesimos();
    }
    verificar(l.totalhaberes.diezmilesimos() == haberes,
              "totalhaberes (" + l.totalhaberes.texto('.') + ") no es la suma de sus ítems", caso);
    verificar(l.totaldescuentos.diezmilesimos() == descuentos,
              "totaldescuentos (" + l.totaldescuentos.texto('.') + ") no es la suma de sus ítems", caso);
    verificar(static_cast<entero128>(l.liquido.diezmilesimos()) ==
                  static_cast<entero128>(l.totalhaberes.diezmilesimos()) - l.totaldescuentos.diezmilesimos(),
              "liquido no es totalhaberes - totaldescuentos", caso);
}

void verificarrecibo(const datosdocente& d, const liquidacion& liq, const recibo& hecho, char s,
                     const std::string& caso) {
    verificar(hecho.usados >= 0 && hecho.usados <= 25,
              "usados fuera de 0 a 25: " + std::to_string(hecho.usados), caso);
    int anterior = -1;
    bool vistas[filasposibles] = {};
    for (int i = 0; i < filasrecibo; ++i) {
        const renglon& fila = hecho.renglones[i];
        if (i >= hecho.usados) {
            verificar(vacio(fila), "una fila después de usados no está vacía", enfila(i, fila, caso));
            continue;
        }
        const std::string donde = enfila(i, fila, caso);
        const int posicion = posicionfija(fila, d.categoria);
        verificar(posicion >= 0, "fila que no es de ningún ítem del recibo", donde);
        verificar(posicion > anterior, "fila fuera del orden fijo o repetida", donde);
        anterior = posicion;
        vistas[posicion] = true;
        const filafija& fija = orden[posicion];
        verificar(fila.haber.has_value() != fila.descuento.has_value(),
                  "la fila no muestra exactamente un importe", donde);
        verificar(fila.cantidad.has_value() == (fija.cod != "1010"),
                  "la cantidad está oculta donde no debe, o visible en \"1010\"", donde);
        const std::optional<std::string>& monto = fija.lado == columna::haber ? fila.haber : fila.descuento;
        verificar(monto.has_value(), "el importe está en la columna equivocada", donde);
        const importe valor = haberes::monto(liq, fija.monto);
        const std::string esperado = (posicion == 0 ? "$" : "$ ") + valor.texto(s);
        verificar(*monto == esperado, "importe \"" + escapado(*monto) + "\", esperado \"" + esperado + "\"",
                  donde);
    }
    for (std::string_view siempre : {"001", "006", "014", "113", "188"}) {
        bool esta = false;
        for (int i = 0; i < filasposibles; ++i) esta = esta || (vistas[i] && orden[i].cod == siempre);
        verificar(esta, "falta la fila \"" + std::string(siempre) + "\", que va en todo recibo", caso);
    }
    verificar(hecho.thaberes == "$ " + liq.totalhaberes.texto(s), "thaberes no es \"$ \" + totalhaberes", caso);
    verificar(hecho.tdescuentos == "$ " + liq.totaldescuentos.texto(s),
              "tdescuentos no es \"$ \" + totaldescuentos", caso);
    verificar(hecho.liquido == "$ " + liq.liquido.texto(s), "liquido no es \"$ \" + liquido", caso);
    verificar(hecho.docente == d.Docente, "docente no es el nombre ingresado", caso);
}

void verificarsumas(const datosdocente& d, const liquidacion& liq, const recibo& hecho,
                    const std::string& caso) {
    entero128 haberes = 0;
    entero128 descuentos = 0;
    bool jornadas = false;  // counts once although two rows may show it
    for (int i = 0; i < hecho.usados && i < filasrecibo; ++i) {
        const int posicion = posicionfija(hecho.renglones[i], d.categoria);
        if (posicion < 0) continue;
        const filafija& fija = orden[posicion];
        if (fija.monto == campo::jornadas) {
            if (jornadas) continue;
            jornadas = true;
        }
        (fija.lado == columna::haber ? haberes : descuentos) += monto(liq, fija.monto).diezmilesimos();
    }
    verificar(haberes == liq.totalhaberes.diezmilesimos(),
              "las filas de haberes no suman totalhaberes (" + liq.totalhaberes.texto('.') + ")", caso);
    verificar(descuentos == liq.totaldescuentos.diezmilesimos(),
              "las filas de descuentos no suman totaldescuentos (" + liq.totaldescuentos.texto('.') + ")",
              caso);
}

namespace {

bool terminaen(const std::string& texto, const std::string& final) {
    return texto.size() >= final.size() && texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

// "$1557,27" and "$ 1557,27" both explain as "... $ 1557,27".
std::string comoexplicado(const std::string& monto) {
    const std::size_t cifras = monto.find_first_not_of("$ ");
    return "$ " + monto.substr(cifras == std::string::npos ? monto.size() : cifras);
}

void verificarexplicacion(const std::string& explicacion, const std::string& monto, const std::string& donde) {
    verificar(!explicacion.empty(), "sin explicación", donde);
    verificar(terminaen(explicacion, comoexplicado(monto)),
              "la explicación \"" + escapado(explicacion) + "\" no termina en \"" + comoexplicado(monto) + "\"",
              donde);
}

}  // namespace

void verificarexplicaciones(const liquidacion& liq, const recibo& hecho, const recibo& explicado, char s,
                            const std::string& caso) {
    verificar(explicado.usados == hecho.usados, "con explicaciones el recibo tiene otras filas", caso);
    for (int i = 0; i < hecho.usados && i < filasrecibo; ++i) {
        const renglon& fila = hecho.renglones[i];
        const renglon& conexplicacion = explicado.renglones[i];
        const std::string donde = enfila(i, fila, caso);
        verificar(fila.explicacion.empty(), "explicación que no se pidió", donde);
        verificar(conexplicacion.cod == fila.cod && conexplicacion.cantidad == fila.cantidad &&
                      conexplicacion.descripcion == fila.descripcion && conexplicacion.haber == fila.haber &&
                      conexplicacion.descuento == fila.descuento,
                  "con explicaciones la fila cambió", donde);
        verificarexplicacion(conexplicacion.explicacion, fila.haber ? *fila.haber : fila.descuento.value_or(""),
                             donde);
    }
    verificar(explicado.thaberes == hecho.thaberes && explicado.tdescuentos == hecho.tdescuentos &&
                  explicado.liquido == hecho.liquido,
              "con explicaciones cambió un total", caso);
    verificar(hecho.explicacionthaberes.empty() && hecho.explicaciontdescuentos.empty() &&
                  hecho.explicacionliquido.empty() && hecho.explicacionremunerativo.empty(),
              "explicación de un total que no se pidió", caso);
    verificarexplicacion(explicado.explicacionthaberes, hecho.thaberes, caso + " | thaberes");
    verificarexplicacion(explicado.explicaciontdescuentos, hecho.tdescuentos, caso + " | tdescuentos");
    verificarexplicacion(explicado.explicacionliquido, hecho.liquido, caso + " | liquido");
    verificarexplicacion(explicado.explicacionremunerativo, "$ " + liq.remunerativo.texto(s),
                         caso + " | remunerativo");
}
