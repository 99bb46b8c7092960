#include "catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using haberes::buscarcodigo;
using haberes::cantidadcargos;
using haberes::catalogocargos;

// Characters as the user sees them: UTF-8 continuation bytes do not count.
std::size_t caracteres(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool tienenoascii(std::string_view texto) {
    return std::any_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::map<int, int> cuentavalores(std::int16_t haberes::itemcargo::*campo) {
    std::map<int, int> cuenta;
    for (const auto& item : catalogocargos) {
        if (item.*campo != 0) {
            ++cuenta[item.*campo];
        }
    }
    return cuenta;
}

TEST(Catalogo, CodigosSonTresDigitosDistintosEntre600y999) {
    ASSERT_EQ(catalogocargos.size(), 311u);
    std::set<std::string_view> codigos;
    for (int i = 0; i < cantidadcargos; ++i) {
        const std::string_view codigo = catalogocargos[i].codigocargo;
        ASSERT_EQ(codigo.size(), 3u) << "entrada " << i << " codigo '" << codigo << "'";
        EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << "entrada " << i << " codigo '" << codigo << "'";
        EXPECT_GE(codigo, "600") << "entrada " << i;
        EXPECT_LE(codigo, "999") << "entrada " << i;
        EXPECT_TRUE(codigos.insert(codigo).second) << "entrada " << i << " repite el codigo " << codigo;
    }
    EXPECT_EQ(*codigos.begin(), "600");
    EXPECT_EQ(*codigos.rbegin(), "999");
}

TEST(Catalogo, TreceNombresSeRepitenConOtroCodigo) {
    std::map<std::string_view, int> veces;
    for (const auto& item : catalogocargos) {
        ++veces[item.cargox];
    }
    EXPECT_EQ(veces.size(), 296u);

    const std::map<std::string_view, int> esperados = {
        {" BIBLIOTECARIO", 4},
        {" ASISTENTE SOCIAL", 2},
        {" DIRECTOR ESCUELA ADULTOS 2DA CATEGORIA", 2},
        {" DIRECTOR ESCUELA EDUCACION ESPECIAL", 2},
        {" DIRECTOR PERSONAL UNICO", 2},
        {" FONOAUDIOLOGO", 2},
        {" MAESTRO DE GRADO", 2},
        {" MAESTRO DE GRADO DIFERENCIADO", 2},
        {" MAESTRO DE GRADO JORNADA COMPLETA", 2},
        {" MAESTRO JARDIN DE INFANTES", 2},
        {" MAESTRO NIVELADOR", 2},
        {" PSICOLOGO", 2},
        {" PSICOPEDAGOGO", 2},
    };
    std::map<std::string_view, int> repetidos;
    for (const auto& [nombre, cuenta] : veces) {
        if (cuenta > 1) {
            repetidos[nombre] = cuenta;
        }
    }
    EXPECT_EQ(repetidos, esperados);
}

TEST(Catalogo, LosCuatroBibliotecarios) {
    struct caso {
        int indice;
        std::string_view codigo;
        int puntos;
    };
    const caso casos[] = {{13, "633", 941}, {14, "750", 971}, {15, "925", 971}, {16, "996", 1480}};
    for (const auto& c : casos) {
        const auto& item = catalogocargos[c.indice];
        EXPECT_EQ(item.cargox, " BIBLIOTECARIO") << "entrada " << c.indice;
        EXPECT_EQ(item.codigocargo, c.codigo) << "entrada " << c.indice;
        EXPECT_EQ(item.puntosbasicos, c.puntos) << "entrada " << c.indice;
    }
}

TEST(Catalogo, NombresEmpiezanConEspacioSalvoCinco) {
    std::size_t minimo = 1000;
    std::size_t maximo = 0;
    for (int i = 0; i < cantidadcargos; ++i) {
        const std::string_view nombre = catalogocargos[i].cargox;
        ASSERT_FALSE(nombre.empty()) << "entrada " << i;
        const bool excepcion = i == 291 || i >= 307;
        EXPECT_EQ(nombre.front() == ' ', !excepcion) << "entrada " << i << " nombre '" << nombre << "'";
        if (i >= 307) {
            EXPECT_TRUE(nombre.front() >= 'A' && nombre.front() <= 'Z') << "entrada " << i << " '" << nombre << "'";
        }
        minimo = std::min(minimo, caracteres(nombre));
        maximo = std::max(maximo, caracteres(nombre));
    }
    EXPECT_EQ(minimo, 6u);
    EXPECT_EQ(maximo, 66u);
    EXPECT_EQ(catalogocargos[306].cargox, " VISITADOR");
}

TEST(Catalogo, NombresConComillasTabulacionYEspacios) {
    const std::string_view e291 = catalogocargos[291].cargox;
    EXPECT_EQ(caracteres(e291), 49u);
    EXPECT_EQ(e291, std::string("\"") + " VICEDIRECTOR DPTO APLICACION DE 2DA CATEGORIA" + "\t" + "\"");
    EXPECT_EQ(catalogocargos[291].codigocargo, "795");

    const std::string_view e84 = catalogocargos[84].cargox;
    EXPECT_EQ(e84, " DIRECTOR PARQUE ESCOLAR \"MONTEBRIO\"");
    EXPECT_EQ(caracteres(e84), 36u);

    EXPECT_EQ(catalogocargos[19].cargox, " CAPACITADORES CENTROS LABORALES   mecl");
}

TEST(Catalogo, NueveNombresConCaracteresNoAscii) {
    // Expected characters spelled as their UTF-8 bytes, so the stored encoding is checked too.
    const std::string grado = "\xC2\xB0";
    const std::string oacento = "\xC3\x93";
    const std::string seccion = "\xC2\xA7";
    const std::string oacentominuscula = "\xC3\xB3";
    const std::string yen = "\xC2\xA5";
    const std::map<int, std::string> esperados = {
        {40, grado},   {51, oacento},           {90, seccion},           {91, seccion}, {206, oacentominuscula},
        {207, oacentominuscula}, {208, oacentominuscula}, {271, yen}, {272, yen},
    };
    for (int i = 0; i < cantidadcargos; ++i) {
        const std::string_view nombre = catalogocargos[i].cargox;
        const auto esperado = esperados.find(i);
        if (esperado == esperados.end()) {
            EXPECT_FALSE(tienenoascii(nombre)) << "entrada " << i << " '" << nombre << "'";
        } else {
            EXPECT_NE(nombre.find(esperado->second), std::string_view::npos)
                << "entrada " << i << " '" << nombre << "' sin '" << esperado->second << "'";
        }
    }
    EXPECT_EQ(catalogocargos[40].cargox, " DIRECTOR DE 1\xC2\xB0 C.E.F.");
    EXPECT_EQ(catalogocargos[271].cargox, " SUPERVISOR ENSE\xC2\xA5" "ANZA ESPECIAL");
}

TEST(Catalogo, PuntosBasicos) {
    const auto menor = std::min_element(catalogocargos.begin(), catalogocargos.end(),
                                        [](const auto& a, const auto& b) { return a.puntosbasicos < b.puntosbasicos; });
    const auto mayor = std::max_element(catalogocargos.begin(), catalogocargos.end(),
                                        [](const auto& a, const auto& b) { return a.puntosbasicos < b.puntosbasicos; });
    EXPECT_EQ(menor->puntosbasicos, 574);
    EXPECT_EQ(menor - catalogocargos.begin(), 111);
    EXPECT_EQ(mayor->puntosbasicos, 3429);
    EXPECT_EQ(mayor - catalogocargos.begin(), 5);

    std::map<int, int> veces;
    for (const auto& item : catalogocargos) {
        ++veces[item.puntosbasicos];
    }
    EXPECT_EQ(veces[971], 71);
    for (const auto& [puntos, cuenta] : veces) {
        if (puntos != 971) {
            EXPECT_LT(cuenta, 71) << puntos << " puntos";
        }
    }
}

TEST(Catalogo, SuplementosUnoPorEntradaComoMucho) {
    int sinsuplemento = 0;
    for (int i = 0; i < cantidadcargos; ++i) {
        const auto& item = catalogocargos[i];
        const int nocero = (item.proljornada != 0) + (item.jorcompleta != 0) + (item.tareadif != 0);
        EXPECT_LE(nocero, 1) << "entrada " << i << ": " << item.proljornada << ", " << item.jorcompleta << ", "
                             << item.tareadif;
        EXPECT_TRUE(item.proljornada >= 0 && item.jorcompleta >= 0 && item.tareadif >= 0) << "entrada " << i;
        sinsuplemento += nocero == 0;
    }
    EXPECT_EQ(sinsuplemento, 191);

    const std::map<int, int> proljornada = {{42, 1},  {100, 1}, {200, 1}, {300, 4}, {580, 4}, {590, 1},
                                            {600, 3}, {620, 4}, {708, 4}, {725, 3}, {750, 5}, {830, 3}};
    const std::map<int, int> jorcompleta = {{155, 13}, {620, 4}, {657, 8}, {659, 1}, {663, 2}, {669, 4}, {839, 3}};
    const std::map<int, int> tareadif = {{17, 13}, {20, 3}, {150, 35}};
    EXPECT_EQ(cuentavalores(&haberes::itemcargo::proljornada), proljornada);
    EXPECT_EQ(cuentavalores(&haberes::itemcargo::jorcompleta), jorcompleta);
    EXPECT_EQ(cuentavalores(&haberes::itemcargo::tareadif), tareadif);
}

TEST(Catalogo, Entrada114) {
    const auto& item = catalogocargos[114];
    EXPECT_EQ(item.codigocargo, "664");
    EXPECT_EQ(item.cargox, " JEFE DPTO. EDUCACION FISICA (transformado) 971 + 620");
    EXPECT_EQ(item.puntosbasicos, 971);
    EXPECT_EQ(item.proljornada, 620);
    EXPECT_EQ(item.jorcompleta, 0);
    EXPECT_EQ(item.tareadif, 0);
}

TEST(BuscarCodigo, TextosExactosSinRecortarNiConvertir) {
    struct caso {
        std::string_view texto;
        int indice;
    };
    const caso casos[] = {
        {"999", 0}, {"645", 2},   {"937", 310},  {"604", 3},    {"", -1},     {"0", -1},    {"6", -1},
        {"64", -1}, {"6451", -1}, {"6450", -1},  {"123", -1},   {" 645", -1}, {"645 ", -1}, {"0645", -1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(buscarcodigo(c.texto), c.indice) << "texto '" << c.texto << "'";
    }
    EXPECT_EQ(catalogocargos[0].cargox, " ANALISTA PRINC TEC DOC");
    EXPECT_EQ(catalogocargos[0].puntosbasicos, 3146);
}

TEST(BuscarCodigo, CadaEntradaSeEncuentraPorSuCodigo) {
    for (int i = 0; i < cantidadcargos; ++i) {
        EXPECT_EQ(buscarcodigo(catalogocargos[i].codigocargo), i) << "codigo " << catalogocargos[i].codigocargo;
    }
}

}  // namespace
