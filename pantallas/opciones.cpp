/*
 * Reads the command line before any window exists. leer walks the arguments in order: it marks
 * help and version, skips each Qt option together with its value, and stops at the first wrong
 * argument with a message. atenderopciones then gives one answer: an error on the standard error,
 * else the help, else the version, on the standard output. The exit status goes in
 * arranque.salida, which stays empty only when the window should open.
 */
#include "opciones.h"

#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "version.h"

namespace pantallas {
namespace {

// The exit statuses that the help text promises: 0, 1 and 2.
constexpr int salidacorrecta = 0;
constexpr int salidasinescribir = 1;
constexpr int salidamalusada = 2;

constexpr std::string_view programa = "simulador-haberes";
constexpr std::string_view uso = "Uso: simulador-haberes [--help | --version]\n";
constexpr std::string_view ayuda = R"(
Abre la ventana del simulador de haberes docentes: se elige el cargo o las
horas cátedra, la antigüedad, la zona, los adicionales y los descuentos, y
"Calcular" muestra el recibo de haberes, listo para imprimir.

Opciones:
  --help, -h   muestra esta ayuda y termina
  --version    muestra la versión del programa y termina
También se aceptan las opciones de Qt -platform, -display, -style y -session,
cada una con su valor.

Estado de salida: 0 al terminar con "Salir" o tras la ayuda o la versión, 1 si
no se pudo escribir la salida, 2 si la línea de órdenes es incorrecta.
)";
constexpr std::string_view masdatos = "Más datos con --help.\n";
constexpr std::string_view noseescribio = "simulador-haberes: no se pudo escribir la salida\n";

constexpr std::string_view opcionayuda = "--help";
constexpr std::string_view opcionayudacorta = "-h";
constexpr std::string_view opcionversion = "--version";
// The toolkit's own options that a desktop may pass (a session manager
// restores the program with -session): each takes a value and is left to Qt.
constexpr std::array<std::string_view, 4> opcionesqt = {"-platform", "-display", "-style", "-session"};

// Matches whole arguments only, so "-platform=xcb" is not a Qt option here and is rejected as
// unknown.
bool esopcionqt(std::string_view argumento) {
    for (const std::string_view opcion : opcionesqt)
        if (argumento == opcion) return true;
    return false;
}

struct lectura {
    opciones leidas;
    std::string error;  // empty when the command line is right
};

// Flags may repeat or combine, and both can be set at once. The first wrong argument ends the
// reading, so later ones go unchecked; "-style fusion --version" skips "fusion" and sets version.
lectura leer(int argc, char** argv) {
    lectura hecha;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == opcionayuda || argumento == opcionayudacorta) {
            hecha.leidas.ayuda = true;
        } else if (argumento == opcionversion) {
            hecha.leidas.version = true;
        } else if (esopcionqt(argumento) && i + 1 < argc) {
            ++i;
        } else if (esopcionqt(argumento)) {
            hecha.error = "a la opción «" + std::string(argumento) + "» le falta su valor";
            return hecha;
        } else if (argumento.starts_with('-')) {
            hecha.error = "opción desconocida: «" + std::string(argumento) + "»";
            return hecha;
        } else {
            hecha.error = "argumento de más: «" + std::string(argumento) + "»";
            return hecha;
        }
    }
    return hecha;
}

// Writes on the standard output and makes sure it got there (a full disk or a
// closed pipe is an error, said on the standard error).
int escribir(std::string_view texto) {
    std::cout << texto << std::flush;
    // The stream's state is checked after the flush, so a failed write reports status 1.
    if (std::cout) return salidacorrecta;
    std::cerr << noseescribio;
    return salidasinescribir;
}

int rechazar(const std::string& error) {
    std::cerr << programa << ": " << error << '\n' << uso << masdatos;
    return salidamalusada;
}

}  // namespace

arranque atenderopciones(int argc, char** argv) {
    const lectura hecha = leer(argc, argv);
    arranque pedido{hecha.leidas, std::nullopt};
    // Error beats help and help beats version: "--version --help" prints only the help.
    if (!hecha.error.empty())
        pedido.salida = rechazar(hecha.error);
    else if (pedido.pedidas.ayuda)
        pedido.salida = escribir(std::string(uso) + std::string(ayuda));
    else if (pedido.pedidas.version)
        pedido.salida = escribir(haberes::textoversion(programa));
    return pedido;
}

}  // namespace pantallas
