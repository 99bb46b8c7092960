#pragma once
// The regional decimal separator named by the environment.

namespace haberes {

// Takes the first set and non-empty of LC_ALL, LC_NUMERIC and LANG (as the C
// library does) and gives the decimal separator of the locale it names: ','
// for "es_AR.UTF-8", '.' for "en_US.UTF-8", "C" or nothing set. Any argument
// may be null.
char separadordelentorno(const char* lcall, const char* lcnumeric, const char* lang);

}  // namespace haberes
