// Files read and written whole: a save that fails, for whatever reason or cut
// short, leaves the old file byte for byte and nothing beside it; the reader
// takes a regular file alone and never waits on anything else.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "archivoentero.h"
#include "limitetamano.h"
#include "errorsistema.h"

namespace haberes {
namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void escribir(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

std::vector<std::string> nombresen(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

fs::perms permisos(const fs::path& p) { return fs::status(p).permissions(); }

const std::string anterior = "los datos de antes\n";
const std::string mucho(1024 * 1024, 'x');  // more than any small file system or limit below takes

// The two ways of writing: with a temporary file that has no name until it is
// complete, and with a named one.
const struct {
    const char* nombre;
    void (*escribir)(const fs::path&, std::string_view);
} escritores[] = {
    {"sin nombre", escribirentero},
    {"con nombre", escribirenteroconnombre},
};

class ArchivoEntero : public ::testing::Test {
public:
    // A file system of `bytes` on `carpeta` (a tmpfs, in a mount namespace of
    // this process alone, so nothing outside sees it); false where the
    // system does not allow it (not root).
    bool montar(const fs::path& carpeta, std::size_t bytes) {
        static const bool aparte = ::unshare(CLONE_NEWNS) == 0 &&
                                   ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const std::string opciones = "size=" + std::to_string(bytes);
        if (!aparte || ::mount("tmpfs", carpeta.c_str(), "tmpfs", 0, opciones.c_str()) != 0) return false;
        montadas_.push_back(carpeta);
        return true;
    }

protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("archivoentero-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(raiz_);
        fs::create_directories(raiz_);
    }
    void TearDown() override {
        for (const fs::path& m : montadas_) ::umount2(m.c_str(), MNT_DETACH);
        for (const auto& e : fs::recursive_directory_iterator(raiz_))
            if (e.symlink_status().type() == fs::file_type::directory)
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(raiz_);
    }

    fs::path raiz_;
    std::vector<fs::path> montadas_;
};

using ejemplos::limitetamano;

// Each way a save can fail, with an old file in place: the message says why,
// the old file keeps its bytes and permissions, nothing else is left.
TEST_F(ArchivoEntero, UnGuardadoQueFallaDejaElArchivoAnterior) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* nombre;
        const char* razon;
        // Before the old file is made: false when this system cannot.
        std::function<bool(ArchivoEntero&, const fs::path&)> antes;
        // Around the save alone.
        std::function<std::function<void()>(const fs::path&)> durante;
    } casos[] = {
        {"disco lleno (un tmpfs de 64 KiB)", "el disco está lleno",
         [](ArchivoEntero& f, const fs::path& c) { return f.montar(c, 64 * 1024); }, nullptr},
        {"límite del tamaño de un archivo", "el archivo es más grande de lo que ese disco o el sistema admiten", nullptr,
         [](const fs::path&) {
             auto limite = std::make_shared<limitetamano>(64 * 1024);
             return std::function<void()>([limite]() mutable { limite.reset(); });
         }},
        {"carpeta de solo lectura", root ? "el disco o la carpeta es de solo lectura" : "no tiene permiso",
         [root](ArchivoEntero& f, const fs::path& c) { return !root || f.montar(c, 1024 * 1024); },
         [root](const fs::path& c) {
             if (root) ::mount(nullptr, c.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
             else fs::permissions(c, fs::perms::owner_read | fs::perms::owner_exec);
             return std::function<void()>([] {});
         }},
    };
    int caso = 0;
    for (const auto& c : casos) {
        for (const auto& e : escritores) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + e.nombre);
            const fs::path carpeta = raiz_ / std::to_string(++caso);
            fs::create_directories(carpeta);
            if (c.antes && !c.antes(*this, carpeta)) {
                std::cout << "(no se puede montar un tmpfs aquí: " << c.nombre << " queda sin probar)\n";
                continue;
            }
            const fs::path viejo = carpeta / "datos.json";
            escribir(viejo, anterior);
            fs::permissions(viejo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            const std::function<void()> deshacer = c.durante ? c.durante(carpeta) : std::function<void()>([] {});
            std::string mensaje;
            try {
                e.escribir(viejo, mucho);
            } catch (const errorarchivo& error) {
                mensaje = error.what();
            }
            deshacer();
            EXPECT_NE(mensaje.find("No se pudo guardar «" + viejo.string() + "»: " + c.razon), std::string::npos)
                << mensaje;
            EXPECT_NE(mensaje.find("El archivo que había quedó como estaba."), std::string::npos) << mensaje;
            EXPECT_EQ(leer(viejo), anterior);
            EXPECT_EQ(permisos(viejo), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            EXPECT_EQ(nombresen(carpeta), std::vector<std::string>{"datos.json"});
        }
    }
}

// Past 64 KiB the system ends this process with SIGXFSZ, in the middle of
// the write.
void guardarhastaquelomaten(void (*escritor)(const fs::path&, std::string_view), const fs::path& destino) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit sinvolcado{0, 0};
    ::setrlimit(RLIMIT_CORE, &sinvolcado);
    const rlimit limite{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    escritor(destino, mucho);
    std::exit(0);
}

// A save the system ends in the middle (as a crash or kill -9 would): the old
// file keeps its bytes, and with no name for the temporary file nothing else
// is left.
TEST_F(ArchivoEntero, UnGuardadoInterrumpidoDejaElArchivoAnterior) {
    for (const auto& e : escritores) {
        SCOPED_TRACE(e.nombre);
        const fs::path carpeta = raiz_ / e.nombre;
        fs::create_directories(carpeta);
        const fs::path viejo = carpeta / "datos.json";
        escribir(viejo, anterior);
        EXPECT_EXIT(guardarhastaquelomaten(e.escribir, viejo), ::testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(leer(viejo), anterior);
        if (e.escribir == escribirentero) {
            EXPECT_EQ(nombresen(carpeta), std::vector<std::string>{"datos.json"});
        }
        // The next save removes what the killed one left.
        e.escribir(viejo, "después");
        EXPECT_EQ(leer(viejo), "después");
        EXPECT_EQ(nombresen(carpeta), std::vector<std::string>{"datos.json"});
    }
}

// A save removes only the temporary files of its own file whose process has
// ended: a save under way, in this process or another, keeps its file.
TEST_F(ArchivoEntero, UnGuardadoQuitaSoloLoQueDejaronProcesosTerminados) {
    const pid_t terminado = ::fork();
    if (terminado == 0) ::_exit(0);
    ::waitpid(terminado, nullptr, 0);
    const std::string muerto = std::to_string(terminado);
    const std::string propio = std::to_string(::getpid());
    const struct {
        const char* nombre;
        std::string archivo;
        bool queda;
    } casos[] = {
        {"de un proceso terminado", ".datos.json.guardando-" + muerto + "-0", false},
        {"de un proceso terminado, tras varios intentos", ".datos.json.guardando-" + muerto + "-12", false},
        {"de un proceso que sigue (el 1)", ".datos.json.guardando-1-0", true},
        {"de este proceso", ".datos.json.guardando-" + propio + "-0", true},
        {"de otro archivo", ".otros.json.guardando-" + muerto + "-0", true},
        {"con otro final", ".datos.json.guardando-" + muerto + "-0.bak", true},
        {"sin número de proceso", ".datos.json.guardando--0", true},
    };
    for (const auto& e : escritores) {
        SCOPED_TRACE(e.nombre);
        const fs::path carpeta = raiz_ / e.nombre;
        fs::create_directories(carpeta);
        for (const auto& c : casos) escribir(carpeta / c.archivo, anterior);
        e.escribir(carpeta / "datos.json", "nuevos");
        for (const auto& c : casos) EXPECT_EQ(fs::exists(carpeta / c.archivo), c.queda) << c.nombre;
        EXPECT_EQ(leer(carpeta / "datos.json"), "nuevos");
    }
}

// What cannot be replaced is not touched: a folder, a folder that does not
// exist.
TEST_F(ArchivoEntero, LoQueNoSePuedeReemplazar) {
    fs::create_directories(raiz_ / "carpeta");
    const struct {
        const char* nombre;
        fs::path destino;
        const char* razon;
    } casos[] = {
        {"una carpeta", raiz_ / "carpeta", "ya existe y no es un archivo común (es una carpeta"},
        {"en una carpeta que no existe", raiz_ / "no-existe" / "datos.json", "no existe"},
    };
    for (const auto& c : casos) {
        for (const auto& e : escritores) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + e.nombre);
            try {
                e.escribir(c.destino, anterior);
                ADD_FAILURE() << "se guardó";
            } catch (const errorarchivo& error) {
                EXPECT_NE(std::string(error.what()).find(c.razon), std::string::npos) << error.what();
            }
            EXPECT_EQ(nombresen(raiz_), std::vector<std::string>{"carpeta"});
            EXPECT_TRUE(nombresen(raiz_ / "carpeta").empty());
        }
    }
}

// A save that succeeds: a new file with the usual permissions, a replaced one
// with its own, a link followed to the file it names.
TEST_F(ArchivoEntero, UnGuardadoQueSale) {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    for (const auto& e : escritores) {
        SCOPED_TRACE(e.nombre);
        const fs::path carpeta = raiz_ / e.nombre;
        fs::create_directories(carpeta);
        e.escribir(carpeta / "nuevo.json", mucho);
        EXPECT_EQ(leer(carpeta / "nuevo.json"), mucho);
        EXPECT_EQ(static_cast<mode_t>(permisos(carpeta / "nuevo.json")), 0666 & ~mascara);

        escribir(carpeta / "privado.json", anterior);
        fs::permissions(carpeta / "privado.json", fs::perms::owner_read | fs::perms::owner_write);
        e.escribir(carpeta / "privado.json", "");
        EXPECT_EQ(leer(carpeta / "privado.json"), "");
        EXPECT_EQ(permisos(carpeta / "privado.json"), fs::perms::owner_read | fs::perms::owner_write);

        fs::create_symlink("privado.json", carpeta / "enlace.json");
        e.escribir(carpeta / "enlace.json", "por el enlace");
        EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.json"));
        EXPECT_EQ(leer(carpeta / "privado.json"), "por el enlace");
        EXPECT_EQ(nombresen(carpeta), (std::vector<std::string>{"enlace.json", "nuevo.json", "privado.json"}));
    }
}

// The reader takes a regular file up to its limit; anything else is refused
// with its reason at once (a pipe with no writer would otherwise block).
TEST_F(ArchivoEntero, LeerSoloArchivosComunes) {
    constexpr std::size_t tope = 1000;
    escribir(raiz_ / "justo", std::string(tope, 'a'));
    escribir(raiz_ / "grande", std::string(tope + 1, 'a'));
    fs::create_directories(raiz_ / "carpeta");
    ASSERT_EQ(::mkfifo((raiz_ / "tuberia").c_str(), 0644), 0);
    fs::create_symlink("lazo", raiz_ / "lazo");
    fs::create_symlink("/dev/zero", raiz_ / "dispositivo");
    EXPECT_EQ(leerentero(raiz_ / "justo", tope), std::string(tope, 'a'));
    const struct {
        const char* archivo;
        const char* razon;
    } casos[] = {
        {"grande", "es demasiado grande (más de 1000 bytes)"},
        {"no-existe", "no se puede leer: no existe"},
        {"carpeta", "es una carpeta"},
        {"tuberia", "es una tubería entre programas (FIFO)"},
        {"lazo", "no se puede leer: hay un bucle de enlaces simbólicos"},
        {"dispositivo", "es un dispositivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        try {
            leerentero(raiz_ / c.archivo, tope);
            ADD_FAILURE() << "se leyó";
        } catch (const errorarchivo& error) {
            EXPECT_EQ(std::string(error.what()),
                      "El archivo «" + (raiz_ / c.archivo).string() + "»: " + error.razon() + ".");
            EXPECT_EQ(error.razon().find(c.razon), 0u) << error.razon();
        }
    }
}

// Every reason says what happened and what to do, in words: never a bare
// error number, also for one the program has no words of its own for.
TEST(RazonSistema, EnPalabras) {
    const struct {
        int numero;
        const char* dice;
    } casos[] = {
        {ELOOP, "bucle de enlaces"},         {EACCES, "no tiene permiso"},  {ENOSPC, "el disco está lleno"},
        {EROFS, "solo lectura"},             {EFBIG, "más grande"},         {ENAMETOOLONG, "demasiado largo"},
        {ENOENT, "no existe"},               {EIO, "el disco no respondió"}, {EOPNOTSUPP, "no es un archivo común"},
        {ECONNREFUSED, "Connection refused"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const std::string razon = razonsistema(c.numero);
        EXPECT_NE(razon.find(c.dice), std::string::npos) << razon;
        EXPECT_NE(razon.find(". "), std::string::npos) << "no dice qué hacer: " << razon;
        EXPECT_EQ(razon.find(std::to_string(c.numero)), std::string::npos) << razon;
        EXPECT_EQ(razonsistema(std::error_code(c.numero, std::generic_category())), razon);
    }
}

}  // namespace
}  // namespace haberes
