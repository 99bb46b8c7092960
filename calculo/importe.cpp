#include "importe.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "numeros.h"

namespace haberes {

namespace {

constexpr std::int64_t diezmilesimosporpeso = 10000;
__extension__ typedef unsigned __int128 natural128;

std::int64_t productoexacto(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw fueraderango("producto de importes fuera de rango");
    return r;
}

}  // namespace

importe importe::desdeentero(std::int64_t pesos) {
    return importe(productoexacto(pesos, diezmilesimosporpeso));
}

// The double is exactly m * 2^e with m a 53-bit integer. Its value in
// ten-thousandths is m * 10000 * 2^e, computed exactly in 128 bits and rounded
// once, half-way to even. Multiplying by 10000 in floating point first would
// round twice and misround values such as 0.00015.
importe importe::desdereal(double pesos) {
    if (!std::isfinite(pesos)) throw fueraderango("importe no finito");
    if (pesos == 0) return importe();
    int exponente = 0;
    const double fraccion = std::frexp(std::fabs(pesos), &exponente);  // [0.5, 1)
    const auto mantisa = static_cast<natural128>(std::ldexp(fraccion, 53));
    exponente -= 53;
    const natural128 escalado = mantisa * static_cast<natural128>(diezmilesimosporpeso);
    constexpr auto maximo = static_cast<natural128>(std::numeric_limits<std::int64_t>::max());

    natural128 cuenta = 0;
    if (exponente >= 0) {
        // At least 2^53 * 2^0: anything shifted past 63 bits is out of range anyway.
        if (exponente > 64) throw fueraderango("importe fuera de rango");
        cuenta = escalado << exponente;
        if ((cuenta >> exponente) != escalado) throw fueraderango("importe fuera de rango");
    } else {
        const int corrimiento = -exponente;
        if (corrimiento >= 120) {
            cuenta = 0;  // far below half a ten-thousandth
        } else {
            cuenta = escalado >> corrimiento;
            const natural128 resto = escalado & ((static_cast<natural128>(1) << corrimiento) - 1);
            const natural128 mitad = static_cast<natural128>(1) << (corrimiento - 1);
            if (resto > mitad || (resto == mitad && (cuenta & 1) != 0)) ++cuenta;
        }
    }
    if (cuenta > maximo) throw fueraderango("importe fuera de rango");
    const auto valor = static_cast<std::int64_t>(cuenta);
    return importe(pesos < 0 ? -valor : valor);
}

std::string importe::texto(char separador) const {
    char cifras[textomaximo];
    return std::string(cifras, escribir(cifras, separador));
}

char* importe::escribir(char* fin, char separador) const {
    const bool negativo = cuenta_ < 0;
    // Magnitude as unsigned so that the smallest int64 has a magnitude too.
    const std::uint64_t magnitud = negativo ? 0 - static_cast<std::uint64_t>(cuenta_)
                                            : static_cast<std::uint64_t>(cuenta_);
    if (negativo) *fin++ = '-';
    fin = std::to_chars(fin, fin + textomaximo, magnitud / diezmilesimosporpeso).ptr;
    const auto fraccion = static_cast<unsigned>(magnitud % diezmilesimosporpeso);
    if (fraccion != 0) {
        *fin++ = separador;
        const char decimales[4] = {static_cast<char>('0' + fraccion / 1000), static_cast<char>('0' + fraccion / 100 % 10),
                                   static_cast<char>('0' + fraccion / 10 % 10), static_cast<char>('0' + fraccion % 10)};
        std::size_t largo = 4;
        while (decimales[largo - 1] == '0') --largo;
        for (std::size_t i = 0; i < largo; ++i) *fin++ = decimales[i];
    }
    return fin;
}

void importe::fuera(const char* que) { throw fueraderango(que); }

importe importe::operator*(std::int64_t factor) const { return importe(productoexacto(cuenta_, factor)); }

std::string textoreal(double valor, char separador) {
    if (!std::isfinite(valor)) return "0";
    if (valor == 0) return "0";
    // Round to 15 significant digits, then write the digits without exponent.
    // Written by escribirdoble: the C library's locale (set by the windows
    // from the user's regional setting) plays no part.
    char cientifica[40] = {};
    escribirdoble(cientifica, cientifica + sizeof cientifica - 1, std::fabs(valor), std::chars_format::scientific, 14);
    // cientifica is "d.dddddddddddddde[+-]xx"
    std::string cifras;
    cifras += cientifica[0];
    cifras.append(cientifica + 2, 14);
    const int exponente = std::atoi(cientifica + 17);
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();

    std::string entero;
    std::string decimales;
    if (exponente >= 0) {
        const auto largoentero = static_cast<std::size_t>(exponente) + 1;
        if (cifras.size() <= largoentero) {
            entero = cifras + std::string(largoentero - cifras.size(), '0');
        } else {
            entero = cifras.substr(0, largoentero);
            decimales = cifras.substr(largoentero);
        }
    } else {
        entero = "0";
        decimales = std::string(static_cast<std::size_t>(-exponente - 1), '0') + cifras;
    }
    std::string resultado = valor < 0 ? "-" : "";
    resultado += entero;
    if (!decimales.empty()) {
        resultado += separador;
        resultado += decimales;
    }
    return resultado;
}

}  // namespace haberes
