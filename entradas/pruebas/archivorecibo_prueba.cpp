// The slip file the windows keep for next month: written and read back whole,
// and a file that cannot be used named with its fault.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archivorecibo.h"
#include "ejemplos.h"
#include "camposlinea.h"
#include "escritorjson.h"
#include "limitetamano.h"

namespace haberes {
namespace {

const std::string nombreescala = "Escala de referencia (vigente desde 2008-01-01)";

// The facts as the slip file writes them.
std::string comotexto(const datosdocente& d) {
    std::string texto;
    escritorjson json(texto);
    json.abrirobjeto();
    escribirdatos(d, json);
    json.cerrarobjeto();
    return texto;
}

TEST(ArchivoRecibo, LoGuardadoSeAbreIgual) {
    for (const ejemplos::ejemplo& e : {ejemplos::maslargo(), ejemplos::horasmedio7coma5(), ejemplos::cargo750hijos()}) {
        reciboguardado guardado{e.datos, {{"001", "480,65"}, {"029", "5"}, {"liquido", "1,5"}}, nombreescala};
        const std::string texto = escribirreciboguardado(guardado);
        EXPECT_EQ(texto.find('\n'), texto.size() - 1) << e.nombre;
        const reciboguardado abierto = leerreciboguardado(texto, ejemplos::escala(), "recibo.json");
        EXPECT_EQ(comotexto(abierto.datos), comotexto(e.datos)) << e.nombre;
        EXPECT_EQ(abierto.datos.porcantig, e.datos.porcantig) << e.nombre;
        EXPECT_EQ(abierto.escala, nombreescala);
        EXPECT_EQ(abierto.cobrado, guardado.cobrado) << e.nombre;
    }
}

// A code typed in the comparison with a quote or a control character in it
// is kept as typed, and the file still opens.
TEST(ArchivoRecibo, CodigosConComillasSeGuardanYSeAbren) {
    const reciboguardado guardado{ejemplos::cargo604().datos, {{"a\"b", "1"}, {"c\\\x01", "2\t"}}, nombreescala};
    const reciboguardado abierto =
        leerreciboguardado(escribirreciboguardado(guardado), ejemplos::escala(), "recibo.json");
    EXPECT_EQ(abierto.cobrado, guardado.cobrado);
}

TEST(ArchivoRecibo, UnArchivoRotoDaUnMensajeQueNombraElCampo) {
    const struct caso {
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"", "no es JSON válido"},
        {"[1,2]", "debe ser un objeto JSON"},
        {R"({"categoria":"cargo","punbas":"906","sueldo":"1"})", "campo desconocido «sueldo»"},
        {R"({"categoria":"cargo","punbas":"906","antig":33})", "el campo «antig» debe ser"},
        {R"({"categoria":"cargo","punbas":"906","cobrado":[1]})", "el campo «cobrado» debe ser un objeto"},
        {R"({"categoria":"cargo","punbas":"906","cobrado":{"001":1}})", "el campo «cobrado.001»"},
        {R"({"categoria":"cargo","punbas":"906","escala":false})", "el campo «escala»"},
        {R"({"categoria":"cargo","punbas":"906","cobrado":{"001":"1","002":"2","001":"3"}})",
         "«cobrado.001» aparece más de una vez"},
        // Names that would garble the receipt, a menu or a terminal.
        {R"({"categoria":"cargo","punbas":"906","Docente":"Pérez\nAna"})", "«Docente» tiene un salto de línea (U+000A) en el carácter 6"},
        {R"({"categoria":"cargo","punbas":"906","Docente":"Pérez\tAna"})", "«Docente» tiene una tabulación"},
        {R"({"categoria":"cargo","punbas":"906","Docente":"Pérez\u0000Ana"})", "«Docente» tiene el carácter de control U+0000"},
        {R"({"categoria":"cargo","punbas":"906","Docente":"\u001b[31mPérez"})", "«Docente» tiene el carácter de control U+001B en el carácter 1"},
        {"{\"categoria\":\"cargo\",\"punbas\":\"906\",\"Docente\":\"P\xE2\x80\xAEérez\"}",
         "«Docente» tiene una marca que cambia la dirección del texto (U+202E)"},
    };
    for (const caso& c : casos) {
        try {
            leerreciboguardado(c.texto, ejemplos::escala(), "/tmp/marzo.json");
            ADD_FAILURE() << c.texto;
        } catch (const errorarchivorecibo& e) {
            const std::string mensaje = e.what();
            EXPECT_EQ(mensaje.rfind("No se puede abrir el recibo guardado «/tmp/marzo.json»: ", 0), 0u) << mensaje;
            EXPECT_NE(mensaje.find(c.mensaje), std::string::npos) << c.texto << "\n" << mensaje;
        }
    }
    EXPECT_THROW(leerarchivorecibo("/no/existe.json", ejemplos::escala()), errorarchivorecibo);
    // A file name with an escape in it is named with the escape written out.
    try {
        leerreciboguardado("", ejemplos::escala(), "/tmp/mar\x1B[2Jzo.json");
        ADD_FAILURE() << "se leyó un texto vacío";
    } catch (const errorarchivorecibo& e) {
        EXPECT_NE(std::string(e.what()).find("«/tmp/mar[U+001B][2Jzo.json»"), std::string::npos) << e.what();
    }
}

// Many more paid codes than a receipt holds are refused with the count, and
// read in linear time up to the cap.
// Kept with another scale, the slip is computed with the one in use, and
// every front end says so in the same words; kept with it, or with none, it
// says nothing.
TEST(ArchivoRecibo, AvisoDeOtraEscala) {
    reciboguardado leido{ejemplos::cargo604().datos, {}, "Escala de 2030 (vigente desde 2030-01-01)"};
    EXPECT_EQ(avisootraescala(leido, nombreescala),
              "Los datos se guardaron con la escala «Escala de 2030 (vigente desde 2030-01-01)»; se calcularán "
              "con la escala en uso, «" + nombreescala + "».");
    leido.escala = nombreescala;
    EXPECT_EQ(avisootraescala(leido, nombreescala), "");
    leido.escala.clear();
    EXPECT_EQ(avisootraescala(leido, nombreescala), "");
}

// Opened for a month in which another scale is in force, the slip is computed
// on the month's scale, and the notice names both and the month.
TEST(ArchivoRecibo, AvisoDeLaEscalaGuardadaQueNoEsLaDelMes) {
    const std::string julio = "Escala de julio (vigente desde 2026-07-01)";
    const std::string noviembre = "Escala de noviembre (vigente desde 2026-11-01)";
    reciboguardado leido{ejemplos::cargo604().datos, {}, julio};
    EXPECT_EQ(avisoescalaguardada(leido, noviembre, "2026-11"),
              "Este recibo se guardó con la escala «" + julio + "»; para noviembre de 2026 rige «" + noviembre +
                  "», y se calcula con ella.");
    EXPECT_EQ(avisoescalaguardada(leido, julio, "2026-11"), "");
    leido.escala.clear();
    EXPECT_EQ(avisoescalaguardada(leido, noviembre, "2026-11"), "");
}

TEST(ArchivoRecibo, DemasiadosCodigosCobrados) {
    for (const std::size_t cantidad : {maximocobrados, maximocobrados + 1, 80 * maximocobrados}) {
        reciboguardado guardado{ejemplos::cargo604().datos, {}, nombreescala};
        for (std::size_t i = 0; i < cantidad; ++i) guardado.cobrado.push_back({"c" + std::to_string(i), "1,00"});
        const std::string texto = escribirreciboguardado(guardado);
        if (cantidad <= maximocobrados) {
            EXPECT_EQ(leerreciboguardado(texto, ejemplos::escala(), "a.json").cobrado, guardado.cobrado);
            continue;
        }
        try {
            leerreciboguardado(texto, ejemplos::escala(), "a.json");
            ADD_FAILURE() << cantidad << " códigos leídos";
        } catch (const errorarchivorecibo& e) {
            EXPECT_NE(std::string(e.what()).find("tiene " + std::to_string(cantidad) + " códigos"), std::string::npos)
                << e.what();
        }
    }
}

// Text editors may start the file with a byte order mark.
TEST(ArchivoRecibo, ConMarcaDeOrdenDeBytes) {
    const reciboguardado guardado{ejemplos::maslargo().datos, {{"001", "480,65"}}, nombreescala};
    const reciboguardado abierto =
        leerreciboguardado("\xEF\xBB\xBF" + escribirreciboguardado(guardado), ejemplos::escala(), "a.json");
    EXPECT_EQ(comotexto(abierto.datos), comotexto(guardado.datos));
    EXPECT_EQ(abierto.cobrado, guardado.cobrado);
}

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ArchivoReciboEnDisco : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("archivorecibo-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override {
        fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta_);
    }
    std::vector<std::string> nombres() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(carpeta_)) n.push_back(e.path().filename().string());
        return n;
    }
    fs::path carpeta_;
};

using ejemplos::limitetamano;

// A save that fails leaves last month's slip as it was, byte for byte, with
// nothing beside it, and says why in words.
TEST_F(ArchivoReciboEnDisco, UnGuardadoQueFallaDejaElReciboAnterior) {
    const fs::path archivo = carpeta_ / "marzo.json";
    const reciboguardado marzo{ejemplos::cargo604().datos, {{"001", "480,65"}}, nombreescala};
    guardararchivorecibo(archivo, marzo);
    const std::string antes = leer(archivo);
    const reciboguardado abril{ejemplos::maslargo().datos, {{"001", "500,00"}}, nombreescala};
    const struct {
        const char* nombre;
        const char* razon;
        bool posible;
        std::function<std::shared_ptr<void>()> durante;
    } casos[] = {
        {"disco lleno (límite de tamaño)", "el archivo es más grande de lo que ese disco o el sistema admiten", true,
         [] { return std::make_shared<limitetamano>(16); }},
        {"carpeta de solo lectura", "no tiene permiso", ::geteuid() != 0,
         [this] {
             fs::permissions(carpeta_, fs::perms::owner_read | fs::perms::owner_exec);
             return std::shared_ptr<void>(nullptr, [this](void*) {
                 fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
             });
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (!c.posible) {
            std::cout << "(" << c.nombre << ": root escribe igual; queda sin probar)\n";
            continue;
        }
        std::string mensaje;
        {
            const std::shared_ptr<void> mientras = c.durante();
            try {
                guardararchivorecibo(archivo, abril);
            } catch (const errorarchivorecibo& e) {
                mensaje = e.what();
            }
        }
        EXPECT_NE(mensaje.find("No se pudo guardar «" + archivo.string() + "»: " + c.razon), std::string::npos)
            << mensaje;
        EXPECT_NE(mensaje.find("El archivo que había quedó como estaba."), std::string::npos) << mensaje;
        EXPECT_EQ(leer(archivo), antes);
        EXPECT_EQ(nombres(), std::vector<std::string>{"marzo.json"});
    }
    guardararchivorecibo(archivo, abril);
    EXPECT_EQ(comotexto(leerarchivorecibo(archivo, ejemplos::escala()).datos), comotexto(abril.datos));
}

// What is not a regular file is refused at once, saying why: a pipe named
// like a slip would otherwise wait for a writer forever.
TEST_F(ArchivoReciboEnDisco, SoloArchivosComunes) {
    const fs::path tuberia = carpeta_ / "recibo.json";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0644), 0);
    const struct {
        fs::path archivo;
        const char* razon;
    } casos[] = {
        {tuberia, "es una tubería entre programas (FIFO)"},
        {carpeta_, "es una carpeta"},
        {carpeta_ / "no-esta.json", "no existe"},
    };
    for (const auto& c : casos) {
        try {
            leerarchivorecibo(c.archivo, ejemplos::escala());
            ADD_FAILURE() << c.archivo;
        } catch (const errorarchivorecibo& e) {
            EXPECT_NE(std::string(e.what()).find(c.razon), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace haberes
