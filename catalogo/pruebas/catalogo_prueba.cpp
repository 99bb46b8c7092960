// The position catalogue as the dialog and the calculation meet it: codes that
// find their entry, names exactly as listed, points that fit their boxes. A
// position is named by its code; counts come from the catalogue itself.
#include "catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace {

using haberes::buscarcodigo;
using haberes::catalogocargos;
using haberes::itemcargo;

// Characters as the user sees them: UTF-8 continuation bytes do not count.
std::size_t caracteres(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Whether a text is well-formed UTF-8 (no stray continuation byte, no
// sequence cut short, no overlong form).
bool esutf8(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        const std::size_t largo = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3
                                  : b >= 0xF0 && b < 0xF5             ? 4
                                                                      : 0;
        if (largo == 0 || i + largo > texto.size()) return false;
        for (std::size_t j = 1; j < largo; ++j)
            if ((static_cast<unsigned char>(texto[i + j]) & 0xC0) != 0x80) return false;
        i += largo;
    }
    return true;
}

// The entry of a code, which the test names; fails the test when it is missing.
const itemcargo& cargo(std::string_view codigo) {
    const int indice = buscarcodigo(codigo);
    if (indice < 0) {
        ADD_FAILURE() << "el catálogo no tiene el código " << codigo;
        return catalogocargos.front();
    }
    return catalogocargos[static_cast<std::size_t>(indice)];
}

TEST(Catalogo, CodigosDeTresCifrasDistintos) {
    std::set<std::string_view> codigos;
    for (const itemcargo& item : catalogocargos) {
        const std::string_view codigo = item.codigocargo;
        EXPECT_EQ(codigo.size(), 3u) << "código '" << codigo << "'";
        EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << "código '" << codigo << "'";
        EXPECT_GE(codigo, "600") << "código '" << codigo << "'";
        EXPECT_TRUE(codigos.insert(codigo).second) << "el código " << codigo << " está dos veces";
    }
}

// Every name is shown as listed: well-formed UTF-8 of 6 to 66 characters,
// beginning with a space, a capital letter or a double quote.
TEST(Catalogo, NombresQueSePuedenMostrar) {
    for (const itemcargo& item : catalogocargos) {
        const std::string_view nombre = item.cargox;
        ASSERT_FALSE(nombre.empty()) << "código " << item.codigocargo;
        EXPECT_TRUE(esutf8(nombre)) << "código " << item.codigocargo << " nombre '" << nombre << "'";
        EXPECT_GE(caracteres(nombre), 6u) << "código " << item.codigocargo << " nombre '" << nombre << "'";
        EXPECT_LE(caracteres(nombre), 66u) << "código " << item.codigocargo << " nombre '" << nombre << "'";
        const char primera = nombre.front();
        EXPECT_TRUE(primera == ' ' || primera == '"' || (primera >= 'A' && primera <= 'Z'))
            << "código " << item.codigocargo << " nombre '" << nombre << "'";
    }
}

// Names exactly as listed, spaces, quotes, tabs and characters beyond ASCII
// included (spelled as their UTF-8 bytes, so the stored encoding is checked too).
TEST(Catalogo, NombresParticulares) {
    const struct {
        std::string_view codigo;
        std::string nombre;
    } casos[] = {
        {"999", " ANALISTA PRINC TEC DOC"},
        {"795", "\" VICEDIRECTOR DPTO APLICACION DE 2DA CATEGORIA\t\""},
        {"736", " DIRECTOR PARQUE ESCOLAR \"MONTEBRIO\""},
        {"779", " CAPACITADORES CENTROS LABORALES   mecl"},
        {"648", " DIRECTOR DE 1\xC2\xB0 C.E.F."},
        {"978", " DIRECTOR DPTO APLICACI\xC3\x93N L. V."},
        {"988", " DIRECTOR/RECTOR 1\xC2\xA7 - 2 TURNOS"},
        {"682", " PRECEPTOR AYUDANTE INTERN. 1ERA CAT. CON P. DE JORN. (Pas\xC3\xB3 a 684)"},
        {"902", " SUPERVISOR ENSE\xC2\xA5" "ANZA ESPECIAL"},
        {"664", " JEFE DPTO. EDUCACION FISICA (transformado) 971 + 620"},
        {"781", "COORD. DPTAL. DE CENTROS P/ADULTOS"},
    };
    for (const auto& c : casos) EXPECT_EQ(cargo(c.codigo).cargox, c.nombre) << "código " << c.codigo;
    EXPECT_EQ(caracteres(cargo("795").cargox), 49u);
    EXPECT_EQ(caracteres(cargo("736").cargox), 36u);
}

// A name listed more than once is told apart only by its code.
TEST(Catalogo, NombresRepetidosConOtroCodigo) {
    const struct {
        std::string_view codigo;
        int puntos;
    } bibliotecarios[] = {{"633", 941}, {"750", 971}, {"925", 971}, {"996", 1480}};
    std::set<int> indices;
    for (const auto& b : bibliotecarios) {
        EXPECT_EQ(cargo(b.codigo).cargox, " BIBLIOTECARIO") << "código " << b.codigo;
        EXPECT_EQ(cargo(b.codigo).puntosbasicos, b.puntos) << "código " << b.codigo;
        indices.insert(buscarcodigo(b.codigo));
    }
    EXPECT_EQ(indices.size(), std::size(bibliotecarios));
}

// Points fit their boxes (16-bit, never negative), there are basic points,
// and a position has one supplement at most.
TEST(Catalogo, PuntosYSuplementos) {
    for (const itemcargo& item : catalogocargos) {
        EXPECT_GT(item.puntosbasicos, 0) << "código " << item.codigocargo;
        EXPECT_TRUE(item.proljornada >= 0 && item.jorcompleta >= 0 && item.tareadif >= 0)
            << "código " << item.codigocargo;
        const int nocero = (item.proljornada != 0) + (item.jorcompleta != 0) + (item.tareadif != 0);
        EXPECT_LE(nocero, 1) << "código " << item.codigocargo << ": " << item.proljornada << ", "
                             << item.jorcompleta << ", " << item.tareadif;
    }
    const struct {
        std::string_view codigo;
        int puntosbasicos, proljornada, jorcompleta, tareadif;
    } casos[] = {
        {"604", 3146, 0, 0, 0},   {"664", 971, 620, 0, 0},  {"822", 971, 0, 155, 0}, {"734", 1500, 0, 0, 150},
        {"980", 574, 0, 0, 0},    {"703", 3429, 0, 0, 0},   {"817", 1782, 0, 839, 0},
    };
    for (const auto& c : casos) {
        const itemcargo& item = cargo(c.codigo);
        EXPECT_EQ(item.puntosbasicos, c.puntosbasicos) << "código " << c.codigo;
        EXPECT_EQ(item.proljornada, c.proljornada) << "código " << c.codigo;
        EXPECT_EQ(item.jorcompleta, c.jorcompleta) << "código " << c.codigo;
        EXPECT_EQ(item.tareadif, c.tareadif) << "código " << c.codigo;
    }
}

// A code is found only when typed exactly: nothing trimmed, not read as a
// number; the first and last entries are found like any other.
TEST(BuscarCodigo, TextosExactosSinRecortarNiConvertir) {
    for (std::string_view nada : {"", "0", "6", "64", "6451", "6450", "123", " 645", "645 ", "0645", "64 5"})
        EXPECT_EQ(buscarcodigo(nada), -1) << "texto '" << nada << "'";
    EXPECT_EQ(buscarcodigo(catalogocargos.front().codigocargo), 0);
    EXPECT_EQ(buscarcodigo(catalogocargos.back().codigocargo), static_cast<int>(catalogocargos.size()) - 1);
    EXPECT_EQ(cargo("645").cargox, " ASESOR PEDAG PROYECTO 13");
}

TEST(BuscarCodigo, CadaEntradaSeEncuentraPorSuCodigo) {
    for (std::size_t i = 0; i < catalogocargos.size(); ++i) {
        EXPECT_EQ(buscarcodigo(catalogocargos[i].codigocargo), static_cast<int>(i))
            << "codigo " << catalogocargos[i].codigocargo;
    }
}

}  // namespace
