#include "archivoentero.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "errorsistema.h"
#include "invisibles.h"

namespace haberes {
namespace {

using std::filesystem::path;

std::string citado(const path& archivo) { return "«" + avista(archivo.string()) + "»"; }

// A file descriptor, closed when it goes.
class descriptor {
public:
    explicit descriptor(int numero = -1) : numero_(numero) {}
    ~descriptor() {
        if (numero_ >= 0) ::close(numero_);
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    descriptor& operator=(int numero) {
        if (numero_ >= 0) ::close(numero_);
        numero_ = numero;
        return *this;
    }
    int numero() const { return numero_; }
    // Closes it now: the errno of a close that failed, else 0.
    int cerrar() {
        const int resultado = ::close(numero_);
        numero_ = -1;
        return resultado == 0 ? 0 : errno;
    }

private:
    int numero_;
};

// What a file that is not a regular one is, for a person.
std::string razontipo(mode_t modo) {
    if (S_ISDIR(modo)) return razonsistema(EISDIR);
    if (S_ISFIFO(modo)) return "es una tubería entre programas (FIFO), no un archivo común. Elija un archivo común";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "es un dispositivo, no un archivo común. Elija un archivo común";
    if (S_ISSOCK(modo)) return "es una conexión entre programas (socket), no un archivo común. Elija un archivo común";
    return "no es un archivo común. Elija un archivo común";
}

std::string tamano(std::size_t bytes) {
    constexpr std::size_t mib = 1024 * 1024;
    if (bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
    return std::to_string(bytes) + " bytes";
}

[[noreturn]] void noseleyo(const path& archivo, const std::string& razon) {
    throw errorarchivo("El archivo " + citado(archivo) + ": " + razon + ".", razon);
}

[[noreturn]] void noseleyo(const path& archivo, int numero) {
    noseleyo(archivo, "no se puede leer: " + razonsistema(numero));
}

}  // namespace

std::string leerentero(const path& archivo, std::size_t tope) {
    struct stat estado {};
    if (::stat(archivo.c_str(), &estado) != 0) noseleyo(archivo, errno);
    if (!S_ISREG(estado.st_mode)) noseleyo(archivo, razontipo(estado.st_mode));
    // Opened without waiting, should it have become a pipe since; then checked
    // again, on what was opened.
    descriptor entrada(::open(archivo.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (entrada.numero() < 0) noseleyo(archivo, errno);
    if (::fstat(entrada.numero(), &estado) != 0) noseleyo(archivo, errno);
    if (!S_ISREG(estado.st_mode)) noseleyo(archivo, razontipo(estado.st_mode));
    const std::string demasiado = "es demasiado grande (más de " + tamano(tope) + ")";
    if (static_cast<std::uintmax_t>(estado.st_size) > tope) noseleyo(archivo, demasiado);
    // One byte more than the size it had, to see a file that grows meanwhile.
    std::string contenido(static_cast<std::size_t>(estado.st_size) + 1, '\0');
    std::size_t leido = 0;
    for (;;) {
        if (leido == contenido.size()) {
            if (leido > tope) noseleyo(archivo, demasiado);
            contenido.resize(std::min(tope + 1, 2 * contenido.size()));
        }
        const ssize_t n = ::read(entrada.numero(), contenido.data() + leido, contenido.size() - leido);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) noseleyo(archivo, errno);
        if (n == 0) break;
        leido += static_cast<std::size_t>(n);
    }
    if (leido > tope) noseleyo(archivo, demasiado);
    contenido.resize(leido);
    return contenido;
}

namespace {

// Where a save goes: the folder, opened, and the file's name in it.
struct lugarguardado {
    path pedido;  // as the caller named it, for messages
    descriptor carpeta;
    std::string nombre;
    bool existia = false;
    mode_t permisos = 0;
};

[[noreturn]] void noseguardo(const lugarguardado& l, const std::string& razon) {
    throw errorarchivo("No se pudo guardar " + citado(l.pedido) + ": " + razon + ". " +
                           (l.existia ? "El archivo que había quedó como estaba." : "No se creó el archivo."),
                       razon);
}

[[noreturn]] void noseguardo(const lugarguardado& l, int numero) { noseguardo(l, razonsistema(numero)); }

// The folder and name of the file to write; a link is followed to the file it
// names, which is the one replaced.
void ubicar(lugarguardado& l) {
    struct stat estado {};
    l.existia = ::stat(l.pedido.c_str(), &estado) == 0;
    path destino = l.pedido;
    std::error_code error;
    if (std::filesystem::is_symlink(l.pedido, error)) {
        destino = std::filesystem::weakly_canonical(l.pedido, error);
        if (error) noseguardo(l, razonsistema(error));
    }
    if (!destino.has_filename() || destino.filename() == "." || destino.filename() == "..")
        noseguardo(l, razonsistema(EISDIR));
    l.nombre = destino.filename().string();
    const path carpeta = destino.has_parent_path() ? destino.parent_path() : path(".");
    l.carpeta = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (l.carpeta.numero() < 0) noseguardo(l, errno);
    if (::fstatat(l.carpeta.numero(), l.nombre.c_str(), &estado, 0) == 0) {
        if (!S_ISREG(estado.st_mode))
            noseguardo(l, "ya existe y no es un archivo común (" + razontipo(estado.st_mode) +
                              "). Use otro nombre");
        l.existia = true;
        l.permisos = estado.st_mode & 07777;
    }
}

// The temporary file's name in the folder, removed unless it has taken the
// file's place.
struct temporal {
    int carpeta = -1;
    std::string nombre;
    ~temporal() {
        if (!nombre.empty()) ::unlinkat(carpeta, nombre.c_str(), 0);
    }
};

// ".NAME.guardando-PID-N": hidden, and with an ending no reader looks for. The
// name is cut so that the whole stays within the longest name a folder takes.
std::string nombretemporal(const std::string& nombre, int intento) {
    return "." + nombre.substr(0, 200) + ".guardando-" + std::to_string(::getpid()) + "-" + std::to_string(intento);
}

constexpr int intentos = 100;

// The process that made a temporary file of `nombre` in nombretemporal's
// form, or 0 when `archivo` is not one.
pid_t procesode(std::string_view archivo, const std::string& nombre) {
    const std::string prefijo = "." + nombre.substr(0, 200) + ".guardando-";
    if (!archivo.starts_with(prefijo)) return 0;
    archivo.remove_prefix(prefijo.size());
    const std::size_t guion = archivo.find('-');
    const auto cifras = [](std::string_view t) {
        return !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (guion == std::string_view::npos || !cifras(archivo.substr(0, guion)) || !cifras(archivo.substr(guion + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(std::string(archivo.substr(0, guion))));
}

// The temporary files that saves of the same file left behind when their
// process ended in the middle (a crash, a kill, a power cut): removed, as those
// saves would have. A file of a process that still runs, or of this one, may
// be a save under way and is left alone.
void quitarabandonados(int carpeta, const std::string& nombre) {
    const int copia = ::dup(carpeta);
    if (copia < 0) return;
    DIR* lista = ::fdopendir(copia);
    if (lista == nullptr) {
        ::close(copia);
        return;
    }
    std::vector<std::string> abandonados;
    while (const dirent* e = ::readdir(lista)) {
        const pid_t proceso = procesode(e->d_name, nombre);
        if (proceso > 0 && proceso != ::getpid() && ::kill(proceso, 0) != 0 && errno == ESRCH)
            abandonados.emplace_back(e->d_name);
    }
    ::closedir(lista);
    for (const std::string& a : abandonados) ::unlinkat(carpeta, a.c_str(), 0);
}

bool sinnombreposible(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

void escribir(const path& pedido, std::string_view contenido, bool sinnombre) {
    lugarguardado l;
    l.pedido = pedido;
    ubicar(l);
    const int carpeta = l.carpeta.numero();
    quitarabandonados(carpeta, l.nombre);
    temporal t{carpeta, {}};
    // A file without a name is given one through /proc.
    sinnombre = sinnombre && ::access("/proc/self/fd", X_OK) == 0;
    descriptor salida;
    if (sinnombre) {
        salida = ::openat(carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (salida.numero() < 0 && !sinnombreposible(errno)) noseguardo(l, errno);
        sinnombre = salida.numero() >= 0;
    }
    for (int n = 0; !sinnombre && salida.numero() < 0; ++n) {
        const std::string nombre = nombretemporal(l.nombre, n);
        salida = ::openat(carpeta, nombre.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (salida.numero() >= 0) t.nombre = nombre;
        else if (errno != EEXIST || n == intentos) noseguardo(l, errno);
    }
    if (l.existia && ::fchmod(salida.numero(), l.permisos) != 0) noseguardo(l, errno);
    for (std::size_t escrito = 0; escrito < contenido.size();) {
        const ssize_t n = ::write(salida.numero(), contenido.data() + escrito, contenido.size() - escrito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) noseguardo(l, errno);
        escrito += static_cast<std::size_t>(n);
    }
    if (::fsync(salida.numero()) != 0) noseguardo(l, errno);
    const std::string enlace = "/proc/self/fd/" + std::to_string(salida.numero());
    for (int n = 0; sinnombre && t.nombre.empty(); ++n) {
        const std::string nombre = nombretemporal(l.nombre, n);
        if (::linkat(AT_FDCWD, enlace.c_str(), carpeta, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0) t.nombre = nombre;
        else if (errno != EEXIST || n == intentos) noseguardo(l, errno);
    }
    if (const int error = salida.cerrar()) noseguardo(l, error);
    if (::renameat(carpeta, t.nombre.c_str(), carpeta, l.nombre.c_str()) != 0) noseguardo(l, errno);
    t.nombre.clear();
    // The new name on the disk too. It is in place already: a folder that
    // cannot be synced is no reason to call the save failed.
    ::fsync(carpeta);
}

}  // namespace

void escribirentero(const path& destino, std::string_view contenido) { escribir(destino, contenido, true); }

void escribirenteroconnombre(const path& destino, std::string_view contenido) {
    escribir(destino, contenido, false);
}

}  // namespace haberes
