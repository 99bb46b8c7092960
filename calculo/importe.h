#pragma once
// A money amount in pesos, held as a whole count of ten-thousandths of a peso.
// Money never stays in floating point between steps: a rule computes a real and
// turns it into an importe once; sums of importes are exact.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace haberes {

// An amount that does not fit an importe (a huge or infinite real, a sum that
// would overflow). The calculation turns it into a message naming the entry.
struct fueraderango : std::overflow_error {
    using std::overflow_error::overflow_error;
};

class importe {
public:
    constexpr importe() = default;

    static importe desdediezmilesimos(std::int64_t cuenta) { return importe(cuenta); }
    static importe desdeentero(std::int64_t pesos);
    // Rounds the exact value of the double to the nearest 0.0001, ties to even.
    static importe desdereal(double pesos);

    std::int64_t diezmilesimos() const { return cuenta_; }
    // The count divided by 10,000 in double precision.
    double real() const { return static_cast<double>(cuenta_) / 10000.0; }
    // "400,9317", "110", "0,5", "-12,3": no grouping, no trailing zeros.
    std::string texto(char separador) const;
    // The same text into `destino`, which has room for textomaximo bytes;
    // returns its end.
    static constexpr std::size_t textomaximo = 26;
    char* escribir(char* destino, char separador) const;

    // Exact; an amount out of range throws fueraderango.
    importe operator+(importe otro) const {
        std::int64_t suma;
        if (__builtin_add_overflow(cuenta_, otro.cuenta_, &suma)) fuera("suma de importes fuera de rango");
        return importe(suma);
    }
    importe operator-(importe otro) const {
        std::int64_t resta;
        if (__builtin_sub_overflow(cuenta_, otro.cuenta_, &resta)) fuera("resta de importes fuera de rango");
        return importe(resta);
    }
    importe operator*(std::int64_t factor) const;
    importe& operator+=(importe otro) { return *this = *this + otro; }
    importe& operator-=(importe otro) { return *this = *this - otro; }

    friend bool operator==(importe, importe) = default;
    friend auto operator<=>(importe, importe) = default;

private:
    explicit constexpr importe(std::int64_t cuenta) : cuenta_(cuenta) {}
    [[noreturn]] static void fuera(const char* que);
    std::int64_t cuenta_ = 0;
};

// Text of a real: shortest decimal form with at most 15 significant digits,
// leading zero, no trailing zeros, no grouping, never an exponent ("0,7", "194,1").
std::string textoreal(double valor, char separador);

}  // namespace haberes
