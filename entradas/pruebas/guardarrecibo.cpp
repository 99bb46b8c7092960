// For the page's browser test: saves the slip of one input line (on standard
// input) into a slip file exactly as the data-entry window saves it, with the
// built-in scale, so the test can open the desktop's file in the page.
//   guardar-recibo ARCHIVO < linea.json
#include <iostream>
#include <iterator>
#include <string>

#include "archivorecibo.h"
#include "camposlinea.h"
#include "escalas.h"
#include "leerescala.h"
#include "objetolinea.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: guardar-recibo ARCHIVO < linea.json\n";
        return 2;
    }
    const std::string linea{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const haberes::escalasalarial& escala = haberes::escalaincluida();
    try {
        const haberes::datosdocente datos = haberes::leerdatos(haberes::leerobjeto(linea, escala), escala);
        haberes::guardararchivorecibo(argv[1], {datos, {}, haberes::nombrecompleto(escala)});
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
