#pragma once
// Writing and reading doubles, byte for byte and bit for bit as std::to_chars
// and std::from_chars do with GCC's standard library, in every build: the web
// build's standard library (libc++ 14) has neither for floating point. The
// same code runs in both builds (fmt and fast_float, header-only), so a
// figure reads and writes the same on the desktop and in the page. Neither
// looks at the C library's locale, which the windows set from the user's
// regional setting: the point is always '.'.
#include <charconv>
#include <system_error>

namespace haberes {

// As std::to_chars(inicio, fin, valor): the fewest digits that read back as
// `valor`, as a whole number or decimal fraction ("0.1", "1152921504606846976")
// or with an exponent ("1e+23"), whichever is shorter, the former on a tie.
std::to_chars_result escribirdoble(char* inicio, char* fin, double valor);

// As std::to_chars(inicio, fin, valor, formato): the shortest form in
// std::chars_format::fixed ("0.0001"; a whole number past the digits that
// count is written exactly, "99999999999999991611392" for 1e23) or
// std::chars_format::scientific ("1e-04"). Other formats give
// std::errc::invalid_argument.
std::to_chars_result escribirdoble(char* inicio, char* fin, double valor, std::chars_format formato);

// As std::to_chars(inicio, fin, valor, formato, precision) for fixed or
// scientific: `precision` (0 or more) digits after the point, the exact value
// of the double rounded half-way to even ("%.1f", "%.14e" in the C locale).
std::to_chars_result escribirdoble(char* inicio, char* fin, double valor, std::chars_format formato,
                                   int precision);

// As std::from_chars(inicio, fin, valor, formato) for general, fixed or
// scientific: the nearest double, half-way to even; "inf", "infinity", "nan";
// no leading '+' or space. A number beyond the doubles, or a nonzero one that
// would read as 0, gives std::errc::result_out_of_range and leaves `valor` as
// it was; hexadecimal gives std::errc::invalid_argument.
std::from_chars_result leerdoble(const char* inicio, const char* fin, double& valor,
                                 std::chars_format formato = std::chars_format::general);

}  // namespace haberes
