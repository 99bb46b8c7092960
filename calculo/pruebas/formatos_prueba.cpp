// Scale files across formats: yesterday's files (kept in pruebas/formato1/ as
// they were before scale files had a format) read to the same scale; a file of
// a later format is used with a notice naming the keys this program does not
// know, also when it is installed; an unknown key in a file of this format is
// refused. What a missing key of a later format means is tried in the build
// that has such keys (entradas/pruebas/formatonuevo_prueba.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calcular.h"
#include "ejemplos.h"
#include "escalas.h"
#include "leerescala.h"

namespace haberes {
namespace {

namespace fs = std::filesystem;

const fs::path formato1 = HABERES_FORMATO1_ESCALAS;
const fs::path formatonuevo = HABERES_FORMATONUEVO_ESCALAS;

std::string leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string cambiado(std::string texto, std::string_view busca, std::string_view reemplazo) {
    const std::size_t donde = texto.find(busca);
    if (donde == std::string::npos) ADD_FAILURE() << "no está «" << busca << "»";
    else texto.replace(donde, busca.size(), reemplazo);
    return texto;
}

// Name, date, every value, band and zone.
void iguales(const escalasalarial& a, const escalasalarial& b, const std::string& caso) {
    EXPECT_TRUE(mismaescala(a, b)) << caso;
    EXPECT_EQ(a.fuente, b.fuente) << caso;
    for (std::size_t i = 0; i < a.bandas.size(); ++i) {
        EXPECT_EQ(a.bandas[i].leyenda, b.bandas[i].leyenda) << caso << ", banda " << i + 1;
        EXPECT_EQ(a.bandas[i].antig, b.bandas[i].antig) << caso << ", banda " << i + 1;
        EXPECT_EQ(a.bandas[i].adicionalart23, b.bandas[i].adicionalart23) << caso << ", banda " << i + 1;
    }
    for (std::size_t i = 0; i < a.zonas.size(); ++i) {
        EXPECT_EQ(a.zonas[i].nombre, b.zonas[i].nombre) << caso << ", zona " << i + 1;
        EXPECT_EQ(a.zonas[i].porcentaje, b.zonas[i].porcentaje) << caso << ", zona " << i + 1;
    }
}

TEST(FormatosDeEscala, LasEscalasDeAyerSeLeenIgual) {
    const escalasalarial referencia = leerarchivoescala(formato1 / "escala-referencia.toml");
    iguales(referencia, escalaincluida(), "escala de referencia de ayer");
    EXPECT_EQ(referencia.aviso, "");
    const escalasalarial prueba = leerarchivoescala(formato1 / "escala-prueba.toml");
    iguales(prueba, ejemplos::escaladeprueba(), "escala de prueba de ayer");
    EXPECT_EQ(prueba.aviso, "");
}

// The most hours of each level comes from the scale file; a file written
// before the key existed means what escala.h says. Hours are refused above it.
TEST(FormatosDeEscala, ElMaximoDeHorasEsElDelArchivo) {
    const escalasalarial ayer = leerarchivoescala(formato1 / "escala-referencia.toml");
    for (const escala::nivelhoras* n : {&escala::nivelmedio, &escala::nivelsuperior}) {
        EXPECT_EQ(ayer.valor(n->maximohoras), escala::sinmaximohoras.valor) << n->maximohoras.clave;
        EXPECT_EQ(escalaincluida().valor(n->maximohoras), escala::sinmaximohoras.valor) << n->maximohoras.clave;
    }
    // The first maximo_horas of the file is the secondary level's.
    const escalasalarial cuarenta =
        leerescala(cambiado(leer(HABERES_ESCALA_REFERENCIA), "maximo_horas = 120\n", "maximo_horas = 40\n"), "c.toml");
    EXPECT_EQ(cuarenta.valor(escala::nivelmedio.maximohoras), 40);
    EXPECT_EQ(cuarenta.valor(escala::nivelsuperior.maximohoras), 120);
    EXPECT_EQ(leerentradas(ejemplos::horas(categoria::horasmedio, "40"), cuarenta, ',').horas, 40);
    EXPECT_EQ(leerentradas(ejemplos::horas(categoria::horassup, "41"), cuarenta, ',').horas, 41);
    try {
        (void)leerentradas(ejemplos::horas(categoria::horasmedio, "41"), cuarenta, ',');
        ADD_FAILURE() << "41 horas de nivel medio se aceptaron con un máximo de 40";
    } catch (const errorentrada& e) {
        EXPECT_NE(std::string(e.what()).find("«Número de horas N. Medio» no es válido («41»): escriba un número de "
                                             "horas entre 0 y 40, "),
                  std::string::npos)
            << e.what();
    }
}

// A file a later release wrote is used: the keys this program does not know
// are named with their lines, whether in a table of their own, beside known
// keys or in a band; everything else is read as always.
TEST(FormatosDeEscala, UnaEscalaDeUnFormatoMasNuevoSeUsaConUnAviso) {
    const fs::path archivo = formatonuevo / "escala-referencia.toml";
    const escalasalarial nueva = leerarchivoescala(archivo);
    iguales(nueva, escalaincluida(), "escala del formato nuevo");
    const std::string texto = leer(archivo);
    const auto linea = [&texto](std::string_view clave) {
        return std::to_string(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(texto.find(clave)),
                                         '\n') + 1);
    };
    EXPECT_EQ(nueva.aviso, "El archivo de escala «" + archivo.string() +
                               "» es de un formato más nuevo (3) que el que lee este programa (2): no se usan sus "
                               "datos «prueba.tope_horas_semanales» (línea " + linea("tope_horas_semanales") +
                               "), «prueba.valor_punto_nuevo» (línea " + linea("valor_punto_nuevo") +
                               ") y «prueba.tasa_desde_2027» (línea " + linea("tasa_desde_2027") +
                               "), que este programa no conoce; los demás valores se leen como siempre.");

    std::string otra = cambiado(leer(archivo), "porcentaje = 120\n", "porcentaje = 120\ncolor = \"rojo\"\n");
    otra = cambiado(otra, "[minimo]\n", "[minimo]\npuntos_extra = 3\n");
    const escalasalarial conmas = leerescala(otra, "otra.toml");
    iguales(conmas, escalaincluida(), "con claves nuevas en una zona y en una tabla conocida");
    EXPECT_NE(conmas.aviso.find("«minimo.puntos_extra» (línea"), std::string::npos) << conmas.aviso;
    EXPECT_NE(conmas.aviso.find("«zonas[5].color» (línea"), std::string::npos) << conmas.aviso;
}

// In a file of this format, or of none (every file before formats), an
// unknown key is a typing error; a later format excuses nothing else.
TEST(FormatosDeEscala, LoDesconocidoEnSuPropioFormatoSeRechaza) {
    const std::string hoy = leer(HABERES_ESCALA_REFERENCIA);
    const std::string ayer = leer(formato1 / "escala-referencia.toml");
    const std::string nuevo = leer(formatonuevo / "escala-referencia.toml");
    const struct {
        const char* caso;
        std::string texto;
        std::string mensaje;
    } casos[] = {
        {"formato de hoy", cambiado(hoy, "valor_km =", "valor_kms ="), "clave «transporte.valor_kms»): clave desconocida"},
        {"sin formato", cambiado(ayer, "valor_km =", "valor_kms ="), "clave «transporte.valor_kms»): clave desconocida"},
        {"formato en texto", cambiado(hoy, "formato = 2", "formato = \"2\""), "clave «formato»): debe ser un número entero de 1 a"},
        {"formato 0", cambiado(hoy, "formato = 2", "formato = 0"), "clave «formato»): debe ser un número entero de 1 a"},
        {"formato nuevo con un valor malo", cambiado(nuevo, "iosper = 0.03", "iosper = 3"), "tasa entre 0 y 1"},
        {"formato nuevo sin un dato", cambiado(nuevo, "tope = 161.8\n", ""), "clave «transporte.tope»): falta este dato"},
    };
    for (const auto& c : casos) {
        try {
            const escalasalarial leida = leerescala(c.texto, "rota.toml");
            ADD_FAILURE() << c.caso << ": se aceptó; aviso: " << leida.aviso;
        } catch (const errorescala& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.caso << "\n" << e.what();
        }
    }
}

// An installed file of a later format is offered, never passed over, and its
// notice is among those the front ends show at start.
TEST(FormatosDeEscala, UnaEscalaInstaladaDeUnFormatoMasNuevoSeOfrece) {
    const fs::path raiz = fs::temp_directory_path() / ("formatos-" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    carpetasescalas carpetas{raiz / "paquete", raiz / "usuario"};
    fs::create_directories(carpetas.usuario);
    std::ofstream(carpetas.usuario / "nueva.toml")
        << cambiado(leer(formatonuevo / "escala-referencia.toml"), "vigente_desde = 2008-01-01", "vigente_desde = 2027-03-01");
    const escalasencontradas encontradas = buscarescalas(carpetas);
    fs::remove_all(raiz);
    ASSERT_EQ(encontradas.escalas.size(), 1u);
    EXPECT_EQ(encontradas.errores, std::vector<std::string>{});
    ASSERT_EQ(encontradas.avisos.size(), 1u);
    EXPECT_EQ(encontradas.avisos[0], encontradas.escalas[0].escala.aviso);
    EXPECT_NE(encontradas.avisos[0].find("nueva.toml» es de un formato más nuevo"), std::string::npos)
        << encontradas.avisos[0];
    EXPECT_EQ(&escaladelperiodo(encontradas, "2027-04"), &encontradas.escalas[0].escala);
}

}  // namespace
}  // namespace haberes
