// Lines from a descriptor: each held up to its limit, longer ones passed over
// to their end and reported, the end of input and a read error told apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "lineas.h"

namespace haberes {
namespace {

using lectura = std::pair<leida, std::string>;

// Turns each outcome into a word, so a failed comparison prints something readable. The last
// return covers a value outside the four named cases, which a switch over an enum cannot rule out.
std::string nombre(leida l) {
    switch (l) {
        case leida::linea: return "linea";
        case leida::larga: return "larga";
        case leida::fin: return "fin";
        case leida::fallo: return "fallo";
    }
    return "?";
}

// Every line of `entrada` read with the given limit, up to the end or a failure.
std::vector<lectura> leertodo(const std::string& entrada, std::size_t largomaximo) {
    // The file is created, filled with the input and unlinked while still open. The descriptor
    // still reads its bytes, and nothing is left in /tmp after the close.
    char plantilla[] = "/tmp/lineas-prueba-XXXXXX";
    const int descriptor = mkstemp(plantilla);
    EXPECT_GE(descriptor, 0);
    EXPECT_EQ(write(descriptor, entrada.data(), entrada.size()), static_cast<ssize_t>(entrada.size()));
    // The write left the offset at the end of the file. Without rewinding, the first read would
    // see end of input at once and every case would read as empty.
    lseek(descriptor, 0, SEEK_SET);
    std::remove(plantilla);
    // The same reader is passed to every call of leerlinea in the loop below, with the limit given
    // for the case.
    lectorlineas lector;
    lector.descriptor = descriptor;
    lector.largomaximo = largomaximo;
    std::vector<lectura> leidas;
    std::string linea;
    // Readings are collected up to and including the closing fin or fallo, so each expected list
    // ends with that marker. The size check holds even for a long line, which comes back empty.
    for (;;) {
        const leida l = leerlinea(lector, linea);
        EXPECT_LE(linea.size(), largomaximo);
        leidas.emplace_back(l, linea);
        if (l == leida::fin || l == leida::fallo) break;
    }
    close(descriptor);
    return leidas;
}

// Gives one line per reading: its outcome, at most its first 30 bytes (then an ellipsis) and its
// length. This goes into a failure message instead of a possibly huge line.
std::string describir(const std::vector<lectura>& leidas) {
    std::string texto;
    for (const auto& [l, linea] : leidas)
        texto += nombre(l) + " «" + (linea.size() > 30 ? linea.substr(0, 30) + "…" : linea) + "» (" +
                 std::to_string(linea.size()) + " bytes)\n";
    return texto;
}

// With a limit of 10, "0123456789" is exactly 10 bytes and comes back as a line, while
// "01234567890" is 11 bytes and comes back as larga with empty text. The "z" after it is still
// read, so the rest of a long line is passed over up to its newline.
TEST(Lineas, CadaLineaHastaSuLimite) {
    const std::string bloquelargo(200 * 1024, 'x');  // more than one block of reading
    const struct {
        const char* caso;
        std::string entrada;
        std::size_t largomaximo;
        std::vector<lectura> esperadas;
    } casos[] = {
        {"nada", "", 10, {{leida::fin, ""}}},
        {"dos líneas", "a\nb\n", 10, {{leida::linea, "a"}, {leida::linea, "b"}, {leida::fin, ""}}},
        {"la última sin salto", "a\nb", 10, {{leida::linea, "a"}, {leida::linea, "b"}, {leida::fin, ""}}},
        {"líneas vacías", "\n\n", 10, {{leida::linea, ""}, {leida::linea, ""}, {leida::fin, ""}}},
        {"justo en el límite", "0123456789\nz\n", 10,
         {{leida::linea, "0123456789"}, {leida::linea, "z"}, {leida::fin, ""}}},
        {"un byte de más", "01234567890\nz\n", 10,
         {{leida::larga, ""}, {leida::linea, "z"}, {leida::fin, ""}}},
        {"larga y la última", "01234567890", 10, {{leida::larga, ""}, {leida::fin, ""}}},
        {"larga de varios bloques", bloquelargo + "\nz\n", 100 * 1024,
         {{leida::larga, ""}, {leida::linea, "z"}, {leida::fin, ""}}},
        {"de varios bloques dentro del límite", bloquelargo + "\nz\n", 200 * 1024,
         {{leida::linea, bloquelargo}, {leida::linea, "z"}, {leida::fin, ""}}},
        {"un byte nulo no corta la línea", std::string("a\0b\n", 4), 10,
         {{leida::linea, std::string("a\0b", 3)}, {leida::fin, ""}}},
    };
    // Each case reads its own fresh temporary file, so no case sees what another left behind.
    for (const auto& c : casos) {
        const std::vector<lectura> leidas = leertodo(c.entrada, c.largomaximo);
        EXPECT_EQ(leidas, c.esperadas) << c.caso << ": se leyó\n" << describir(leidas);
    }
}

// A folder opens but cannot be read: that is a failure, never the end.
TEST(Lineas, ErrorDeLecturaNoEsElFin) {
    // Opening a folder read-only succeeds, but reading from it fails, so the first call must
    // report fallo rather than fin.
    const int carpeta = open("/tmp", O_RDONLY);
    ASSERT_GE(carpeta, 0);
    lectorlineas lector;
    lector.descriptor = carpeta;
    lector.largomaximo = 10;
    std::string linea;
    EXPECT_EQ(nombre(leerlinea(lector, linea)), nombre(leida::fallo));
    close(carpeta);
}

}  // namespace
}  // namespace haberes
