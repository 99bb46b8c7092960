#include "explicacion.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "lectura.h"
#include "numeros.h"

namespace haberes {
namespace {

constexpr std::string_view por = " × ";
constexpr std::string_view mas = " + ";
constexpr std::string_view menosque = " − ";
constexpr std::string_view separacion = "; ";
constexpr std::string_view marca = "{}";

// A real in its shortest exact form: the fewest digits that read back as the
// very value the calculation used («972,6395500000001», not «972,63955»), so
// redoing an operation on the figures quoted gives the result quoted.
std::string numero(double valor, char separador) {
    if (!std::isfinite(valor)) return textoreal(valor, separador);
    char cifras[400];
    const auto [fin, error] = escribirdoble(cifras, cifras + sizeof cifras, valor, std::chars_format::fixed);
    if (error != std::errc()) return textoreal(valor, separador);
    std::string texto(cifras, fin);
    if (texto == "-0") texto = "0";
    for (char& c : texto)
        if (c == '.') c = separador;
    return texto;
}

std::string pesos(importe monto, char separador) { return "$ " + monto.texto(separador); }

// A count with its unit in singular or plural.
std::string cuantos(double valor, std::string_view uno, std::string_view varios, char separador) {
    return numero(valor, separador) + " " + std::string(valor == 1 ? uno : varios);
}

// The figure with its unit: "$ 0,495 por punto", "31 horas", "7 %".
std::string valor(const figura& f, char s) {
    switch (f.medida) {
        case unidad::pesos: return f.esimporte ? pesos(f.monto, s) : "$ " + numero(f.valor, s);
        case unidad::pesosporpunto: return "$ " + numero(f.valor, s) + " por punto";
        case unidad::pesosporhora: return "$ " + numero(f.valor, s) + " por hora";
        case unidad::pesosporkm: return "$ " + numero(f.valor, s) + " por km";
        case unidad::pesosporhijo: return "$ " + numero(f.valor, s) + " por hijo";
        case unidad::puntos: return cuantos(f.valor, "punto", "puntos", s);
        case unidad::puntosporhora: return numero(f.valor, s) + " puntos por hora";
        case unidad::horas: return cuantos(f.valor, "hora", "horas", s);
        case unidad::km: return numero(f.valor, s) + " km por semana";
        case unidad::semanas: return numero(f.valor, s) + " semanas por mes";
        case unidad::dias: return cuantos(f.valor, "día", "días", s);
        case unidad::hijos: return cuantos(f.valor, "hijo", "hijos", s);
        case unidad::porcentaje: return numero(f.valor, s) + " %";
        case unidad::tasa: return textoreal(f.valor * 100, s) + " %";  // a rate as the percent it is
        case unidad::nombre: return "«" + std::string(f.nombre) + "»";
        case unidad::factor:
        case unidad::ninguna: break;
    }
    return numero(f.valor, s);
}

// A field or an intermediate figure after its name; any other by its value.
std::string texto(const figura& f, char s) {
    if (f.origen == origen::campo) return std::string(nombre(f.campo)) + " " + valor(f, s);
    if (f.origen == origen::nombre || f.nombre.empty()) return valor(f, s);
    return std::string(f.nombre) + " " + valor(f, s);
}

bool escero(const figura& f) { return real(f) == 0; }

std::string suma(const std::vector<figura>& terminos, std::size_t desde, bool sinceros, char s) {
    std::string t;
    for (std::size_t i = desde; i < terminos.size(); ++i) {
        const figura& f = terminos[i];
        if (sinceros && escero(f)) continue;
        if (!t.empty()) t += f.resta ? menosque : mas;
        else if (f.resta) t += "− ";
        t += texto(f, s);
    }
    return t;
}

// "del remunerativo $ 2832,6741" for a single field, "de (a + b)" for a sum.
std::string base(const std::vector<figura>& figuras, char s) {
    if (figuras.size() == 2 && figuras[1].origen == origen::campo && !figuras[1].resta)
        return nombrede(figuras[1].campo) + " " + valor(figuras[1], s);
    return "de (" + suma(figuras, 1, false, s) + ")";
}

std::string cuerpo(const operacion& op, char s) {
    std::string t;
    switch (op.como) {
        case forma::producto:
            for (const figura& f : op.figuras) t += (t.empty() ? "" : std::string(por)) + texto(f, s);
            return t;
        case forma::porcentaje: return valor(op.figuras.front(), s) + " " + base(op.figuras, s);
        case forma::suma: return suma(op.figuras, 0, op.sinceros, s);
        case forma::fijo: break;
    }
    return t;
}

// The rounding of a decimal text to ten-thousandths as taught, a half going
// up: what a person gets from the figure as written.
importe redondeopersona(const std::string& texto, char s) {
    const std::size_t coma = texto.find(s);
    if (coma == std::string::npos || texto.size() - coma - 1 <= 4) return leerimporte(texto, s).value_or(importe());
    const bool negativo = texto.front() == '-';
    const importe cortado = leerimporte(texto.substr(0, coma + 5), s).value_or(importe());
    if (texto[coma + 5] < '5') return cortado;
    const importe diezmilesimo = importe::desdediezmilesimos(1);
    return negativo ? cortado - diezmilesimo : cortado + diezmilesimo;
}

// Whether a figure needs more than 15 significant digits to be the very value
// used (an intermediate such as «972,6395500000001»).
bool figuralarga(const figura& f, char s) {
    return !f.esimporte && f.medida != unidad::nombre && f.medida != unidad::tasa &&
           numero(f.valor, s) != textoreal(f.valor, s);
}

// The real result as a person gets it from the figures quoted: 15 significant
// digits («453,227856» for 16 % of 2832,6741), or, when a figure is quoted
// with more, in the same exact form.
std::string resultadoreal(const operacion& op, char s) {
    for (const figura& f : op.figuras)
        if (figuralarga(f, s)) return numero(op.exacto, s);
    return textoreal(op.exacto, s);
}

// The name a figure is quoted after, for a sentence about it.
std::string nombrefigura(const figura& f) {
    if (f.origen == origen::campo) return std::string(nombre(f.campo));
    return f.nombre.empty() ? "una cifra" : std::string(f.nombre);
}

// A sum or product redone with its figures as 15 significant digits show
// them: what a person gets who reads them so («972,63955»).
double conquincecifras(const operacion& op, char s) {
    double r = 0;
    bool primero = true;
    for (const figura& f : op.figuras) {
        const double v = f.esimporte ? f.monto.real() : leerreal(textoreal(f.valor, s), s).value_or(f.valor);
        if (op.como == forma::producto) r = primero ? v : r * v;
        else r = primero ? (f.resta ? -v : v) : (f.resta ? r - v : r + v);
        primero = false;
    }
    return r;
}

// The computer rounds its value, never exactly at a half: it lies below the
// half a person sees in `persona` when it rounds down from there.
std::string_view lado(importe resultado, const std::string& persona, char s) {
    return resultado < redondeopersona(persona, s) ? "por debajo" : "por encima";
}

// Where the value in the computer lies across a half from the decimal a
// person reads («44,70975»), or a figure quoted with many digits is, read
// with 15, what makes the difference, the sentence that says so; empty
// otherwise.
std::string aclaracion(const operacion& op, const std::string& citado, char s) {
    const std::string monto = pesos(*op.resultado, s);
    const std::string persona = textoreal(op.exacto, s);
    if (redondeopersona(persona, s) != *op.resultado || redondeopersona(citado, s) != *op.resultado) {
        const std::string_view que = op.como == forma::suma ? "el resultado" : "el producto";
        return "; en la computadora " + std::string(que) + " queda apenas " +
               std::string(lado(*op.resultado, persona, s)) + " de " + persona + ", y se redondea a " + monto;
    }
    if (op.como != forma::suma && op.como != forma::producto) return {};
    const std::string leyendo = textoreal(conquincecifras(op, s), s);
    if (redondeopersona(leyendo, s) == *op.resultado) return {};
    for (const figura& f : op.figuras)
        if (figuralarga(f, s)) {
            const std::string corta = textoreal(f.valor, s);
            const bool encima = f.valor > leerreal(corta, s).value_or(f.valor);
            return "; en la computadora el valor de " + nombrefigura(f) + " queda apenas " +
                   (encima ? "por encima" : "por debajo") + " de " + corta + ", y el resultado apenas " +
                   std::string(lado(*op.resultado, leyendo, s)) + " de " + leyendo + ", que se redondea a " +
                   monto;
        }
    return {};
}

// A real kept for a later operation is written exactly, as that operation
// quotes it; a capped or rounded one as a person computes it.
std::string resultado(const operacion& op, char s) {
    if (!op.resultado) return " = " + numero(op.exacto, s);
    const std::string monto = pesos(*op.resultado, s);
    const std::string citado = resultadoreal(op, s);
    if (op.tope) return " = $ " + citado + "; tope " + monto;
    if (!op.redondeado || citado == op.resultado->texto(s)) return " = " + monto;
    const std::string porque = aclaracion(op, citado, s);
    if (!porque.empty()) return " = " + citado + porque;
    return " = " + citado + ", redondeado a " + monto;
}

// The rule with its figures in place of the marks.
std::string motivo(const operacion& op, char s) {
    std::string t;
    std::string_view resto = op.motivo;
    for (const figura& f : op.datosmotivo) {
        const std::size_t donde = resto.find(marca);
        if (donde == std::string_view::npos) break;
        t += resto.substr(0, donde);
        t += texto(f, s);
        resto.remove_prefix(donde + marca.size());
    }
    return t + std::string(resto);
}

std::string texto(const operacion& op, char s) {
    std::string t;
    if (!op.titulo.empty()) t += std::string(op.titulo) + ": ";
    if (!op.motivo.empty()) t += motivo(op, s) + ": ";
    if (op.como == forma::fijo) return t + pesos(op.resultado.value_or(importe()), s);
    const std::string figuras = cuerpo(op, s);
    if (figuras.empty()) return t + "nada que sumar: " + pesos(op.resultado.value_or(importe()), s);
    return t + figuras + resultado(op, s);
}

}  // namespace

std::string cifra(const figura& f, char separador) {
    if (f.esimporte) return f.monto.texto(separador);
    if (f.medida == unidad::tasa) return textoreal(f.valor * 100, separador);
    return numero(f.valor, separador);
}

std::string cifraexacta(double exacto, char separador) { return numero(exacto, separador); }

std::string cifraresultado(const operacion& op, char separador) { return resultadoreal(op, separador); }

std::string explicar(const registro& traza, campo c, char separador) {
    std::string t;
    for (const operacion& op : traza.de(c)) {
        if (!t.empty()) t += separacion;
        t += texto(op, separador);
    }
    return t;
}

}  // namespace haberes
