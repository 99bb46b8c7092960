// For bench/arranque: waits until a top-level window with the given title is
// mapped on the X display and prints that moment (CLOCK_REALTIME, nanoseconds)
// and the window's id. Prints "escuchando" first, once it listens, so that the
// caller starts the program or presses the button only then.
//   esperar-ventana TITULO [SEGUNDOS]
// Exit status 1 when no such window was mapped in time (20 seconds by default).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace {

long long ahora() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// A window may be gone by the time its title is asked for: ignore the error.
int ignorarerror(Display*, XErrorEvent*) { return 0; }

std::string titulode(Display* pantalla, Window ventana) {
    const Atom netwmname = XInternAtom(pantalla, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(pantalla, "UTF8_STRING", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long cantidad = 0;
    unsigned long resto = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(pantalla, ventana, netwmname, 0, 1024, False, utf8, &tipo, &formato,
                           &cantidad, &resto, &datos) == Success && datos) {
        std::string titulo(reinterpret_cast<char*>(datos), cantidad);
        XFree(datos);
        return titulo;
    }
    char* nombre = nullptr;
    if (XFetchName(pantalla, ventana, &nombre) && nombre) {
        std::string titulo(nombre);
        XFree(nombre);
        return titulo;
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: esperar-ventana TITULO [SEGUNDOS]\n");
        return 2;
    }
    const std::string buscado = argv[1];
    const long long limite = ahora() + (argc > 2 ? std::atoll(argv[2]) : 20) * 1000000000LL;

    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla) {
        std::fprintf(stderr, "esperar-ventana: no se pudo abrir la pantalla X\n");
        return 1;
    }
    XSetErrorHandler(ignorarerror);
    const Window raiz = DefaultRootWindow(pantalla);
    const Atom wmname = XA_WM_NAME;
    const Atom netwmname = XInternAtom(pantalla, "_NET_WM_NAME", False);
    XSelectInput(pantalla, raiz, SubstructureNotifyMask);
    XSync(pantalla, False);
    std::printf("escuchando\n");
    std::fflush(stdout);

    // Mapped top-level windows whose title may still change.
    std::set<Window> mapeadas;
    pollfd conexion{ConnectionNumber(pantalla), POLLIN, 0};
    for (;;) {
        while (XPending(pantalla)) {
            XEvent evento;
            XNextEvent(pantalla, &evento);
            Window ventana = None;
            if (evento.type == MapNotify && evento.xmap.event == raiz) {
                ventana = evento.xmap.window;
                mapeadas.insert(ventana);
                XSelectInput(pantalla, ventana, PropertyChangeMask);
            } else if (evento.type == UnmapNotify && evento.xunmap.event == raiz) {
                mapeadas.erase(evento.xunmap.window);
            } else if (evento.type == PropertyNotify && mapeadas.count(evento.xproperty.window) &&
                       (evento.xproperty.atom == wmname || evento.xproperty.atom == netwmname)) {
                ventana = evento.xproperty.window;
            }
            if (ventana != None && titulode(pantalla, ventana) == buscado) {
                std::printf("%lld %lu\n", ahora(), static_cast<unsigned long>(ventana));
                XCloseDisplay(pantalla);
                return 0;
            }
        }
        const long long falta = limite - ahora();
        if (falta <= 0) break;
        poll(&conexion, 1, static_cast<int>(falta / 1000000 + 1));
    }
    std::fprintf(stderr, "esperar-ventana: ninguna ventana \"%s\" apareció a tiempo\n",
                 buscado.c_str());
    XCloseDisplay(pantalla);
    return 1;
}
