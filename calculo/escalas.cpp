#include "escalas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <tuple>

#include "archivoentero.h"
#include "errorsistema.h"
#include "invisibles.h"
#include "leerescala.h"
#include "periodo.h"

namespace haberes {
namespace {

constexpr const char* carpetapaquete = HABERES_CARPETA_ESCALAS;
constexpr const char* subcarpetausuario = "simulador-haberes/escalas";
constexpr const char* extension = ".toml";

bool absoluta(const char* ruta) { return ruta != nullptr && ruta[0] == '/'; }

std::string citada(const std::filesystem::path& p) { return "«" + avista(p.string()) + "»"; }

void anotar(escalasencontradas& encontradas, const std::filesystem::path& carpeta, std::string mensaje) {
    encontradas.errores.push_back(std::move(mensaje));
    if (std::find(encontradas.carpetasconerrores.begin(), encontradas.carpetasconerrores.end(), carpeta) ==
        encontradas.carpetasconerrores.end())
        encontradas.carpetasconerrores.push_back(carpeta);
}

// The scale files of one folder: each one that can be used, and the reason
// for each one that cannot (a pipe, a folder or a loop of links named *.toml
// among them, none of which is waited on). A missing folder has none; one
// that cannot be read is reported.
void buscaren(const std::filesystem::path& carpeta, escalasencontradas& encontradas) {
    if (carpeta.empty()) return;
    std::error_code error;
    const std::filesystem::file_status estado = std::filesystem::status(carpeta, error);
    if (estado.type() == std::filesystem::file_type::not_found) return;
    const std::string noseleyo = "La carpeta de escalas " + citada(carpeta) + " no se puede leer: ";
    if (error) return anotar(encontradas, carpeta, noseleyo + razonsistema(error) + ".");
    if (!std::filesystem::is_directory(estado))
        return anotar(encontradas, carpeta, noseleyo + "no es una carpeta. Borre o cambie de nombre ese archivo.");
    std::vector<std::filesystem::path> archivos;
    std::filesystem::directory_iterator elemento(carpeta, error);
    for (; !error && elemento != std::filesystem::directory_iterator(); elemento.increment(error))
        if (elemento->path().extension() == extension) archivos.push_back(elemento->path());
    if (error) anotar(encontradas, carpeta, noseleyo + razonsistema(error) + ".");
    std::sort(archivos.begin(), archivos.end());
    for (const auto& archivo : archivos) {
        // A name no window nor terminal could show as it is is not offered.
        const std::string nombre = archivo.filename().string();
        if (avista(nombre) != nombre) {
            anotar(encontradas, carpeta,
                   "El archivo de escala " + citada(archivo) +
                       ": su nombre tiene caracteres que no se pueden mostrar (los que aquí se ven entre "
                       "corchetes). Cámbiele el nombre.");
            continue;
        }
        try {
            encontradas.escalas.push_back({archivo, leerarchivoescala(archivo)});
            if (const std::string& aviso = encontradas.escalas.back().escala.aviso; !aviso.empty())
                encontradas.avisos.push_back(aviso);
        } catch (const errorescala& e) {
            anotar(encontradas, carpeta, e.what());
        }
    }
}

// Whether a file holds these bytes; one that cannot be read does not.
bool tiene(const std::filesystem::path& archivo, std::string_view contenido) {
    try {
        return leerentero(archivo, mayorarchivoescala) == contenido;
    } catch (const errorarchivo&) {
        return false;
    }
}

// A scale is known by its name and date: two files that give the same ones
// must not both be offered. In one folder, two such files with other values
// are both refused (neither can be told to be the right one), and a second
// copy of the same values is passed over; the user's folder overrides the
// package's, which is said when their values differ.
void depurar(escalasencontradas& encontradas, const carpetasescalas& carpetas) {
    std::vector<escalainstalada>& escalas = encontradas.escalas;
    std::vector<bool> fuera(escalas.size(), false);
    const auto mismonombre = [&](std::size_t i, std::size_t j) {
        return escalas[i].escala.nombre == escalas[j].escala.nombre &&
               escalas[i].escala.vigentedesde == escalas[j].escala.vigentedesde;
    };
    // First within each folder, then the user's over the package's among the
    // files left.
    for (const bool entrecarpetas : {false, true}) {
        for (std::size_t i = 0; i < escalas.size(); ++i) {
            for (std::size_t j = i + 1; j < escalas.size(); ++j) {
                if (fuera[i] || fuera[j] || !mismonombre(i, j)) continue;
                const escalainstalada& a = escalas[i];
                const escalainstalada& b = escalas[j];
                const std::filesystem::path carpeta = b.archivo.parent_path();
                if ((a.archivo.parent_path() != carpeta) != entrecarpetas) continue;
                const bool iguales = mismaescala(a.escala, b.escala);
                const std::string nombre = "«" + nombrecompleto(b.escala) + "»";
                if (!entrecarpetas) {
                    fuera[j] = true;
                    if (iguales) continue;
                    fuera[i] = true;
                    anotar(encontradas, carpeta,
                           "Los archivos de escala " + citada(a.archivo) + " y " + citada(b.archivo) +
                               " tienen el mismo nombre y fecha, " + nombre +
                               ", con otros valores: no se usa ninguno de los dos. Borre el que no corresponda.");
                } else {
                    // The package's folder is searched first: `a` is its file.
                    fuera[i] = true;
                    if (iguales || a.archivo.parent_path() != carpetas.paquete) continue;
                    anotar(encontradas, carpeta,
                           "La escala " + nombre + " de " + citada(b.archivo) + " reemplaza a la de " +
                               citada(a.archivo) + ", que tiene el mismo nombre y fecha con otros valores.");
                }
            }
        }
    }
    std::vector<escalainstalada> quedan;
    for (std::size_t i = 0; i < escalas.size(); ++i)
        if (!fuera[i]) quedan.push_back(std::move(escalas[i]));
    escalas = std::move(quedan);
}

}  // namespace

carpetasescalas carpetasdelentorno(const char* xdgdatahome, const char* home) {
    carpetasescalas carpetas{carpetapaquete, {}};
    if (absoluta(xdgdatahome)) carpetas.usuario = std::filesystem::path(xdgdatahome) / subcarpetausuario;
    else if (absoluta(home)) carpetas.usuario = std::filesystem::path(home) / ".local/share" / subcarpetausuario;
    return carpetas;
}

carpetasescalas carpetasdelentorno() { return carpetasdelentorno(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

escalasencontradas buscarescalas(const carpetasescalas& carpetas) {
    escalasencontradas encontradas;
    buscaren(carpetas.paquete, encontradas);
    if (carpetas.usuario != carpetas.paquete) buscaren(carpetas.usuario, encontradas);
    depurar(encontradas, carpetas);
    std::stable_sort(encontradas.escalas.begin(), encontradas.escalas.end(),
                     [](const escalainstalada& a, const escalainstalada& b) {
                         return std::tie(a.escala.vigentedesde, a.escala.nombre) <
                                std::tie(b.escala.vigentedesde, b.escala.nombre);
                     });
    return encontradas;
}

const escalainstalada* vigente(const escalasencontradas& encontradas, const std::string& hoy) {
    const escalainstalada* elegida = nullptr;
    for (const escalainstalada& e : encontradas.escalas)
        if (e.escala.vigentedesde <= hoy) elegida = &e;
    return elegida;
}

std::vector<escaladehistoria> historia(const escalasencontradas& encontradas) {
    const escalasalarial& incluida = escalaincluida();
    std::vector<escaladehistoria> todas;
    todas.reserve(encontradas.escalas.size() + 1);
    bool puesta = false;
    for (const escalainstalada& e : encontradas.escalas) {
        if (!puesta && incluida.vigentedesde <= e.escala.vigentedesde) {
            todas.push_back({&incluida, {}});
            puesta = true;
        }
        todas.push_back({&e.escala, e.archivo});
    }
    if (!puesta) todas.push_back({&incluida, {}});
    return todas;
}

const escalasalarial& escaladelperiodo(const escalasencontradas& encontradas, std::string_view periodo) {
    const std::string dia = primerdia(periodo);
    const escalasalarial& incluida = escalaincluida();
    const escalainstalada* instalada = vigente(encontradas, dia);
    if (instalada != nullptr && incluida.vigentedesde <= instalada->escala.vigentedesde) return instalada->escala;
    if (incluida.vigentedesde <= dia || instalada == nullptr) return incluida;
    return instalada->escala;
}

const escalasalarial* escalallamada(const escalasencontradas& encontradas, std::string_view nombre) {
    const escalasalarial* llamada = nombrecompleto(escalaincluida()) == nombre ? &escalaincluida() : nullptr;
    for (const escalainstalada& e : encontradas.escalas)
        if (nombrecompleto(e.escala) == nombre) llamada = &e.escala;
    return llamada;
}

bool mismaescala(const escalasalarial& a, const escalasalarial& b) {
    return a.nombre == b.nombre && a.vigentedesde == b.vigentedesde && a.valores == b.valores;
}

std::string fechadehoy() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[16];
    std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
    return texto;
}

std::string nombrecompleto(const escalasalarial& e) { return e.nombre + " (vigente desde " + e.vigentedesde + ")"; }

namespace {

const std::string seusaigual = " La escala se usa igual, pero no se ofrecerá la próxima vez.";

// The file's bytes, once the user's folder of scales is there to copy them
// into; what fails says the scale is used anyway.
std::string leerparacopiar(const std::filesystem::path& archivo, const carpetasescalas& carpetas) {
    if (carpetas.usuario.empty())
        throw errorescala("No se sabe cuál es su carpeta personal (falta HOME): la escala se usa sin guardarla.");
    std::string contenido;
    try {
        contenido = leerentero(archivo, mayorarchivoescala);
    } catch (const errorarchivo& e) {
        throw errorescala(e.what() + seusaigual);
    }
    std::error_code error;
    std::filesystem::create_directories(carpetas.usuario, error);
    if (error)
        throw errorescala("No se pudo crear la carpeta de escalas " + citada(carpetas.usuario) + ": " +
                          razonsistema(error) + "." + seusaigual);
    return contenido;
}

}  // namespace

std::filesystem::path reemplazarinstalada(const std::filesystem::path& archivo, const std::filesystem::path& instalada,
                                          const carpetasescalas& carpetas) {
    const std::string contenido = leerparacopiar(archivo, carpetas);
    // The package's file stays; one of the same name in the user's folder
    // overrides it.
    const std::filesystem::path destino = carpetas.usuario / instalada.filename();
    try {
        escribirentero(destino, contenido);
    } catch (const errorarchivo& e) {
        throw errorescala(e.what() + seusaigual);
    }
    return destino;
}

std::filesystem::path copiarausuario(const std::filesystem::path& archivo, const carpetasescalas& carpetas) {
    const std::string contenido = leerparacopiar(archivo, carpetas);
    // Another scale of the same file name is kept: the copy takes a free name,
    // one the folder search takes (a character it would refuse is spelt out).
    const std::string base = avista(archivo.stem().string());
    std::filesystem::path copia = carpetas.usuario / (base + extension);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(copia, error); ++n) {
        if (tiene(copia, contenido)) return copia;
        copia = carpetas.usuario / (base + "-" + std::to_string(n) + extension);
    }
    try {
        escribirentero(copia, contenido);
    } catch (const errorarchivo& e) {
        throw errorescala(e.what() + seusaigual);
    }
    return copia;
}

}  // namespace haberes
