// The cases of writing and reading doubles, run in WebAssembly: the page's
// figures must be the desktop's to the last digit.
#include <emscripten/emscripten.h>

#include <string>

#include "numeros_casos.h"

extern "C" {

// Every failing case, one a line; empty when all pass.
EMSCRIPTEN_KEEPALIVE const char* haberes_fallas_numeros() {
    static std::string informe;
    informe.clear();
    for (const std::string& falla : casosnumeros::fallas()) informe += falla + "\n";
    return informe.c_str();
}

}  // extern "C"
