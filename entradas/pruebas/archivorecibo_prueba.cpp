// The slip file the windows keep for next month: written and read back whole,
// and a file that cannot be used named with its fault.
#include <gtest/gtest.h>

#include <string>

#include "archivorecibo.h"
#include "ejemplos.h"
#include "entrada.h"
#include "escritorjson.h"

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
}

}  // namespace
}  // namespace haberes
