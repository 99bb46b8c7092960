/*
 * Redoes every recorded operation of a calculation from the figures its explanation quotes and
 * aborts, through verificar, on the first disagreement. verificarrecomputo walks each field that
 * has a trace, builds that field's explanation once and passes each operation to
 * verificaroperacion. That function checks that each figure is quoted, reads the figures back from
 * their quoted text (releida, releidoimporte) and redoes the operation, exactly in importe where
 * rehechaexacta can, otherwise in doubles with rehecha. For a rounded result it also compares
 * three ways a person could round the decimals (redondeopersona, conquincecifras) and demands a
 * spoken reason in the text where any of them differs.
 */
#include "recomputo.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "campos.h"
#include "cuenta.h"
#include "explicacion.h"
#include "lectura.h"
#include "verificar.h"

namespace {

using namespace haberes;

// A figure as read back from its quoted text.
double releida(const figura& f, char s, const std::string& donde) {
    // The figure's quoted text in separator s; reading it back must give the exact double the
    // calculation used, so a digit dropped by cifra fails here.
    const std::string texto = cifra(f, s);
    const std::optional<double> leida = leerreal(texto, s);
    verificar(leida.has_value(), "la cifra «" + texto + "» no se puede leer", donde);
    // A rate is quoted as a percent, so its text is divided by 100 before the comparison: a tasa
    // quoted as 15 reads back as 15/100.
    const double valor = f.medida == unidad::tasa ? *leida / 100 : *leida;
    // The comparison is exact equality of doubles, with no tolerance.
    verificar(valor == real(f),
              "la cifra «" + texto + "» no es la que usó la cuenta (" + cifraexacta(real(f), '.') + ")", donde);
    return valor;
}

// Reads an amount figure back as an exact importe; it is not compared with the figure here, only
// used by the exact sums and products.
importe releidoimporte(const figura& f, char s, const std::string& donde) {
    const std::string texto = cifra(f, s);
    const std::optional<importe> leido = leerimporte(texto, s);
    verificar(leido.has_value(), "el importe «" + texto + "» no se puede leer", donde);
    return *leido;
}

// The sum of the figures from the first `desde` on, as exact amounts.
importe sumaimportes(const std::vector<figura>& figuras, std::size_t desde, char s, const std::string& donde) {
    importe total;
    for (std::size_t i = desde; i < figuras.size(); ++i) {
        const importe m = releidoimporte(figuras[i], s, donde);
        // The first figure sets the total, negated when its resta flag is set; each later one is
        // added or subtracted by its flag. E.g. 100, 30 (resta), 5 gives 75.
        total = i == desde ? (figuras[i].resta ? importe() - m : m) : (figuras[i].resta ? total - m : total + m);
    }
    return total;
}

// The operation redone on its quoted figures, as the calculation does it.
double rehecha(const operacion& op, char s, const std::string& donde) {
    // The figures are combined in their listed order, since the double result depends on the order
    // of the steps.
    const std::vector<figura>& f = op.figuras;
    switch (op.como) {
        case forma::producto: {
            double r = 0;
            // Multiplies left to right starting from the first figure; an empty list gives 0.
            for (std::size_t i = 0; i < f.size(); ++i) r = i == 0 ? releida(f[i], s, donde) : r * releida(f[i], s, donde);
            return r;
        }
        case forma::porcentaje: {
            // The first figure is the rate and every later figure is summed exactly to form the
            // base.
            const double primera = releida(f.front(), s, donde);
            const importe base = sumaimportes(f, 1, s, donde);
            // A whole-percent rate multiplies the importe base by its value taken as an integer,
            // then the double is divided by 100; e.g. 15 of 1000.00 gives 150. Any other rate is a
            // fraction times the base's real value.
            if (f.front().medida == unidad::porcentaje)
                return (base * static_cast<std::int64_t>(primera)).real() / 100;
            return primera * base.real();
        }
        case forma::suma: {
            double r = 0;
            for (std::size_t i = 0; i < f.size(); ++i) {
                const double v = releida(f[i], s, donde);
                // Same sign rule as sumaimportes, applied to doubles.
                r = i == 0 ? (f[i].resta ? -v : v) : (f[i].resta ? r - v : r + v);
            }
            return r;
        }
        case forma::fijo: break;
    }
    // A fixed operation has nothing to redo and returns its own exact value.
    return op.exacto;
}

// Operations whose result is an exact amount (sums of amounts, an amount
// times a count) are redone exactly.
std::optional<importe> rehechaexacta(const operacion& op, char s, const std::string& donde) {
    // Only operations with a stated, unrounded, uncapped result can be redone exactly; a rounded
    // or capped result differs from the plain arithmetic.
    if (op.redondeado || op.tope || !op.resultado || op.como == forma::fijo) return std::nullopt;
    if (op.como == forma::suma) return sumaimportes(op.figuras, 0, s, donde);
    // A two-figure product is taken as count times amount: the second figure is the amount (read
    // exactly, or converted with aimporte when it is not quoted as an importe) and the first is
    // the count, truncated to a whole number.
    if (op.como == forma::producto && op.figuras.size() == 2) {
        const figura& monto = op.figuras[1];
        const importe m = monto.esimporte ? releidoimporte(monto, s, donde) : aimporte(releida(monto, s, donde));
        return m * static_cast<std::int64_t>(releida(op.figuras[0], s, donde));
    }
    return std::nullopt;
}

// The rounding a person makes of a decimal text, a half going up.
importe redondeopersona(const std::string& texto, char s = '.') {
    const std::size_t punto = texto.find(s);
    // Without a separator, or with at most four decimals, the text is read as it stands, since
    // importe keeps ten-thousandths.
    if (punto == std::string::npos || texto.size() - punto - 1 <= 4) return leerimporte(texto, s).value_or(importe());
    // Keeps the whole part and four decimals, then rounds on the fifth decimal alone: "12.34565"
    // becomes 12.3457, while "1.000049" stays 1.0000.
    const importe cortado = leerimporte(texto.substr(0, punto + 5), s).value_or(importe());
    if (texto[punto + 5] < '5') return cortado;
    const importe uno = importe::desdediezmilesimos(1);
    // For a negative text the extra ten-thousandth is subtracted, so a half moves away from zero.
    return texto.front() == '-' ? cortado - uno : cortado + uno;
}

// A sum or product redone by a person who reads every real figure with 15
// significant digits.
double conquincecifras(const operacion& op) {
    // Only sums and products are redone; any other form returns the calculation's exact value and
    // so cannot disagree here.
    if (op.como != forma::suma && op.como != forma::producto) return op.exacto;
    double r = 0;
    for (std::size_t i = 0; i < op.figuras.size(); ++i) {
        const figura& f = op.figuras[i];
        // Amounts keep their real value; any other figure is printed with textoreal and read back,
        // as a reader of the printed figure would take it.
        const double v = f.esimporte ? f.monto.real() : *leerreal(textoreal(f.valor, '.'), '.');
        if (op.como == forma::producto) r = i == 0 ? v : r * v;
        else r = i == 0 ? (f.resta ? -v : v) : (f.resta ? r - v : r + v);
    }
    return r;
}

// Every figure except names (and zeros, when sinceros is set) must be quoted somewhere in the
// field's explanation.
void verificaroperacion(const operacion& op, const std::string& explicacion, char s, const std::string& donde) {
    for (const figura& f : op.figuras)
        if (f.medida != unidad::nombre && !(op.sinceros && real(f) == 0))
            verificar(explicacion.find(cifra(f, s)) != std::string::npos,
                      "la explicación «" + explicacion + "» no cita la cifra «" + cifra(f, s) + "»", donde);
    if (op.como == forma::fijo) return;
    // When an exact redo is possible it settles the check, and the double comparisons below are
    // skipped.
    if (const std::optional<importe> exacta = rehechaexacta(op, s, donde)) {
        verificar(*exacta == *op.resultado, "la cuenta exacta rehecha no da " + op.resultado->texto('.'), donde);
        return;
    }
    // Otherwise the double redo must equal op.exacto bit for bit.
    const double rehecho = rehecha(op, s, donde);
    verificar(rehecho == op.exacto,
              "la cuenta rehecha da " + cifraexacta(rehecho, '.') + ", no " + cifraexacta(op.exacto, '.'), donde);
    // An intermediate step with no importe result: its exact value, quoted by cifraexacta, must
    // read back as the same double.
    if (!op.resultado) {
        const std::string citado = cifraexacta(op.exacto, s);
        verificar(leerreal(citado, s) == op.exacto, "el resultado citado «" + citado + "» no es el calculado", donde);
        return;
    }
    // An unrounded operation that has a result needs no rounding checks.
    if (!op.redondeado) return;
    // Rounding op.exacto with desdereal must give the stated amount, and the explanation must
    // quote that amount.
    verificar(importe::desdereal(op.exacto) == *op.resultado, "el redondeo no da el importe citado", donde);
    const std::string citado = cifraresultado(op, s);
    verificar(explicacion.find(citado) != std::string::npos,
              "la explicación «" + explicacion + "» no cita el resultado «" + citado + "»", donde);
    // Three readings a person could make: the full double text, the quoted result, and the sum or
    // product redone on 15-digit figures. If any of them rounds half-up to another amount, the
    // text must say "en la computadora".
    if (redondeopersona(textoreal(op.exacto, '.')) != *op.resultado || redondeopersona(citado, s) != *op.resultado ||
        redondeopersona(textoreal(conquincecifras(op), '.')) != *op.resultado)
        verificar(explicacion.find("en la computadora") != std::string::npos,
                  "la explicación «" + explicacion + "» no dice por qué " + textoreal(op.exacto, s) +
                      " se redondea a " + op.resultado->texto(s),
                  donde);
}

}  // namespace

// Fields are visited by index from 0 to cantidadcampos - 1; a field with no recorded operations is
// skipped.
void verificarrecomputo(const registro& traza, const liquidacion& liq, char s, const std::string& caso) {
    for (int i = 0; i < cantidadcampos; ++i) {
        const auto c = static_cast<campo>(i);
        const std::vector<operacion>& operaciones = traza.de(c);
        if (operaciones.empty()) continue;
        const std::string donde = caso + " | " + std::string(nombre(c));
        // Each operation is checked against the whole field's text, so a figure quoted by any step
        // of the field counts as quoted.
        const std::string explicacion = explicar(traza, c, s);
        for (const operacion& op : operaciones) verificaroperacion(op, explicacion, s, donde);
        const operacion& ultima = operaciones.back();
        // A field whose last operation has no importe result is not compared with the liquidation.
        if (ultima.resultado)
            verificar(*ultima.resultado == monto(liq, c),
                      "la explicación termina en " + ultima.resultado->texto('.') + ", no en el importe " +
                          monto(liq, c).texto('.'),
                      donde);
    }
}
