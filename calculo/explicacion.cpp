#include "explicacion.h"

#include <charconv>
#include <string_view>

#include "lectura.h"

namespace haberes {
namespace {

constexpr std::string_view por = " × ";
constexpr std::string_view mas = " + ";
constexpr std::string_view menosque = " − ";
constexpr std::string_view separacion = "; ";
constexpr std::string_view marca = "{}";

std::string numero(double valor, char separador) { return textoreal(valor, separador); }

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
        case unidad::tasa: return numero(f.valor * 100, s) + " %";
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

// The real before rounding: 15 significant digits when they round to the same
// importe, otherwise as many decimals as it takes to show on which side of the
// half the double lies («240,19874999999999», not «240,19875»).
std::string antesderedondear(double exacto, importe redondeado, char s) {
    std::string texto = numero(exacto, s);
    for (int decimales = 5; leerimporte(texto, s) != redondeado && decimales <= 30; ++decimales) {
        char cifras[128];
        const auto [fin, error] =
            std::to_chars(cifras, cifras + sizeof cifras, exacto, std::chars_format::fixed, decimales);
        if (error != std::errc()) break;
        texto.assign(cifras, fin);
        while (texto.back() == '0') texto.pop_back();
        if (texto.back() == '.') texto.pop_back();
        for (char& c : texto)
            if (c == '.') c = s;
    }
    return texto;
}

std::string resultado(const operacion& op, char s) {
    if (!op.resultado) return " = " + numero(op.exacto, s);
    const std::string monto = pesos(*op.resultado, s);
    if (op.tope) return " = $ " + numero(op.exacto, s) + "; tope " + monto;
    if (!op.redondeado || numero(op.exacto, s) == op.resultado->texto(s)) return " = " + monto;
    return " = " + antesderedondear(op.exacto, *op.resultado, s) + ", redondeado a " + monto;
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

std::string explicar(const registro& traza, campo c, char separador) {
    std::string t;
    for (const operacion& op : traza.de(c)) {
        if (!t.empty()) t += separacion;
        t += texto(op, separador);
    }
    return t;
}

}  // namespace haberes
