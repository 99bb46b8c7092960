#pragma once
// The month a slip pays, "AAAA-MM": how it is checked, named and dated.
#include <string>
#include <string_view>

namespace haberes {

// Whether a text is a month as a slip holds it: four digits of a year from
// 1900 on, a hyphen and two of a month, "2026-10".
bool periodovalido(std::string_view periodo);

// The month of today in the local time zone, "2026-12".
std::string periododehoy();

// The month's first day, "2026-10-01": the day a scale must be in force on
// to compute its slip. `periodo` must be valid.
std::string primerdia(std::string_view periodo);

// The days of the month, 28 to 31 (February by the Gregorian leap years).
// `periodo` must be valid.
int diasdelmes(std::string_view periodo);

// "octubre de 2026"; empty for a text that is no month.
std::string nombreperiodo(std::string_view periodo);

// The caption a receipt gives it: "Período: octubre de 2026"; empty for a
// text that is no month.
std::string rotuloperiodo(std::string_view periodo);

}  // namespace haberes
