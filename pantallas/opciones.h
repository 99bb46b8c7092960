#pragma once
// The simulator's command line, read before the application object exists:
// --help, --version and a wrong command line are answered on the terminal
// without opening a window and without needing a display.
#include <optional>

namespace pantallas {

struct opciones {
    bool ayuda = false;
    bool version = false;
};

struct arranque {
    opciones pedidas;
    // Set when the program ends here, before any window: its exit status.
    std::optional<int> salida;
};

// Reads the command line and answers it when it asks for no window.
arranque atenderopciones(int argc, char** argv);

}  // namespace pantallas
