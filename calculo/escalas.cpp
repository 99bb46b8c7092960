#include "escalas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <tuple>

#include "leerescala.h"

namespace haberes {
namespace {

constexpr const char* carpetapaquete = HABERES_CARPETA_ESCALAS;
constexpr const char* subcarpetausuario = "simulador-haberes/escalas";
constexpr const char* extension = ".toml";

bool absoluta(const char* ruta) { return ruta != nullptr && ruta[0] == '/'; }

// The readable scale files of one folder; a missing folder has none.
void buscaren(const std::filesystem::path& carpeta, escalasencontradas& encontradas) {
    std::error_code error;
    if (carpeta.empty() || !std::filesystem::is_directory(carpeta, error)) return;
    std::vector<std::filesystem::path> archivos;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta, error))
        if (entrada.path().extension() == extension) archivos.push_back(entrada.path());
    std::sort(archivos.begin(), archivos.end());
    for (const auto& archivo : archivos) {
        try {
            encontradas.escalas.push_back({archivo, leerarchivoescala(archivo)});
        } catch (const errorescala& e) {
            encontradas.errores.emplace_back(e.what());
        }
    }
}

bool mismocontenido(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream uno(a, std::ios::binary), otro(b, std::ios::binary);
    return uno && otro && std::equal(std::istreambuf_iterator<char>(uno), std::istreambuf_iterator<char>(),
                                     std::istreambuf_iterator<char>(otro), std::istreambuf_iterator<char>());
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

std::string fechadehoy() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[16];
    std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
    return texto;
}

std::string nombrecompleto(const escalasalarial& e) { return e.nombre + " (vigente desde " + e.vigentedesde + ")"; }

std::filesystem::path copiarausuario(const std::filesystem::path& archivo, const carpetasescalas& carpetas) {
    if (carpetas.usuario.empty())
        throw errorescala("No se sabe cuál es su carpeta personal (falta HOME): la escala se usa sin guardarla.");
    std::error_code error;
    std::filesystem::create_directories(carpetas.usuario, error);
    // Another scale of the same file name is kept: the copy takes a free name.
    const std::string base = archivo.stem().string();
    std::filesystem::path copia = carpetas.usuario / (base + extension);
    for (int n = 2; !error && std::filesystem::exists(copia); ++n) {
        if (std::filesystem::equivalent(archivo, copia, error) || mismocontenido(archivo, copia)) return copia;
        copia = carpetas.usuario / (base + "-" + std::to_string(n) + extension);
    }
    if (!error) std::filesystem::copy_file(archivo, copia, error);
    if (error)
        throw errorescala("No se pudo guardar una copia de la escala en «" + carpetas.usuario.string() +
                          "»: la escala se usa igual, pero no se ofrecerá la próxima vez.");
    return copia;
}

}  // namespace haberes
