// Lines with the paid slip: the comparison beside the receipt, and the slip
// file the windows keep for next month computed by the tool.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "archivorecibo.h"
#include "ejemplos.h"
#include "liquidarlinea.h"

namespace haberes {
namespace {

using json = nlohmann::json;

// Must be the name and date exactly as the output writes them for ejemplos::escala(). A line
// carrying it is liquidated with that scale rather than refused.
const std::string nombreescala = "Escala de referencia (vigente desde 2008-01-01)";

// Always uses the comma as decimal separator, so paid amounts are written like "467,18".
json liquidar(const json& linea, bool& ok) {
    return json::parse(liquidarlinea(linea.dump(), ejemplos::escala(), ',', ok));
}

// Reports the line and the output on failure, but still returns the output, so the caller's own
// checks run too.
json liquidarbien(const json& linea) {
    bool ok = false;
    const json salida = liquidar(linea, ok);
    EXPECT_TRUE(ok) << linea.dump() << "\n" << salida.dump();
    return salida;
}

// The paid slip as liquidar-haberes writes the receipt of these facts: each
// row's amount without its sign, as typed from a printed slip.
json cobradopor(const json& linea) {
    // Builds the "cobrado" object from the tool's own receipt. Liquidating changed facts this way
    // gives paid amounts known to result from exactly that change.
    json pagado = json::object();
    const json salida = liquidarbien(linea);
    for (const json& fila : salida["recibo"]["renglones"]) {
        // A row with a text in "haber" is a credit. Any other row takes its amount from
        // "descuento".
        const std::string monto = fila["haber"].is_string() ? fila["haber"] : fila["descuento"];
        // Cuts the text at its first digit, so any sign or currency before it is dropped. For
        // example, "- 467,18" becomes "467,18".
        pagado[fila["cod"].get<std::string>()] = monto.substr(monto.find_first_of("0123456789"));
    }
    return pagado;
}

// Position 604 at 30 %, zone 2, with two children.
json base() {
    // The other tests change one or two fields of a copy of this line and compare the slips.
    json linea = json::parse(ejemplos::cargo604().json);
    linea["hijos"] = true;
    linea["cantidadhijos"] = "2";
    return linea;
}

// Each case changes one field, takes the paid slip of the changed facts, and compares it with the
// unchanged line. Because "completo" is true, rows missing from the paid slip count as $0, and the
// summary must name the one change with its value.
TEST(CompararLinea, UnSoloDatoCambiadoSeNombraConSuValor) {
    const struct caso {
        const char* campo;
        json valor;
        std::string texto;
    } casos[] = {
        {"antig", 50, "Con la banda «" + ejemplos::banda(50) + "» todos los importes escritos darían lo cobrado."},
        {"zona", 3, "Con la ubicación «" + ejemplos::zona(3) + "» todos"},
        {"punbas", "3200", "Con 3200 puntos básicos todos"},
        {"cantidadhijos", "3", "Con 3 hijos todos"},
        {"conyuge", true, "Con «Conyuge» marcado todos"},
        {"dinasist", "2", "Con 2 días de inasistencia todos"},
        {"Osplad", true, "Con «OSPLAD» marcado todos"},
        {"ULDEP", false, "Con «ULDEP» sin marcar todos"},
        {"opincentivo", false, "Con «Incentivo» sin marcar todos"},
    };
    for (const caso& c : casos) {
        json cambiada = base();
        cambiada[c.campo] = c.valor;
        json linea = base();
        linea["cobrado"] = cobradopor(cambiada);
        linea["completo"] = true;
        const json salida = liquidarbien(linea);
        ASSERT_TRUE(salida.contains("comparacion")) << c.campo;
        const std::string resumen = salida["comparacion"]["resumen"];
        EXPECT_NE(resumen.find(c.texto), std::string::npos) << c.campo << ": " << resumen;
    }
}

// With transport turned on, only the changed facts have row 029. The base line does not carry
// "completo", so only the rows given are compared.
TEST(CompararLinea, RenglonesTotalesYExplicaciones) {
    json cambiada = base();
    cambiada["transporte"] = true;
    cambiada["cantkm"] = "40";
    json linea = base();
    linea["cobrado"] = cobradopor(cambiada);
    linea["escala"] = nombreescala;
    const json c = liquidarbien(linea)["comparacion"];
    const json* transporte = nullptr;
    for (const json& f : c["renglones"])
        if (f["cod"] == "029") transporte = &f;
    ASSERT_NE(transporte, nullptr) << c.dump();
    // Paid but not calculated: "calculado" is null, and "diferencia" is the paid amount written
    // with a point.
    EXPECT_EQ((*transporte)["estado"], "solocobrado");
    EXPECT_TRUE((*transporte)["calculado"].is_null());
    EXPECT_EQ((*transporte)["cobrado"], "21,5552");
    EXPECT_EQ((*transporte)["diferencia"], "21.5552");
    ASSERT_FALSE((*transporte)["explicaciones"].empty());
    EXPECT_EQ((*transporte)["explicaciones"][0].get<std::string>().rfind("Con 40 km por semana, el transporte daría $ 21,5552, igual a lo cobrado.", 0), 0u)
        << (*transporte)["explicaciones"][0];
    // Exactly three totals, in the order thaberes, tdescuentos, liquido. The tests below index
    // them by that order.
    ASSERT_EQ(c["totales"].size(), 3u);
    EXPECT_EQ(c["totales"][0]["cod"], "thaberes");
    EXPECT_EQ(c["totales"][0]["estado"], "difiere");

    // A net pay typed that the km would move away from what was paid: the km
    // are no longer offered, and the net pay is explained or said unexplained.
    linea["cobrado"]["liquido"] = "1";
    const json conliquido = liquidarbien(linea)["comparacion"];
    EXPECT_EQ(conliquido["totales"][2]["cobrado"], "1");
    EXPECT_EQ(conliquido["totales"][2]["estado"], "difiere");
    EXPECT_FALSE(conliquido["totales"][2]["explicaciones"].empty()) << conliquido["totales"][2];
    for (const json& f : conliquido["renglones"])
        for (const json& e : f["explicaciones"])
            EXPECT_EQ(e.get<std::string>().find("Con 40 km"), std::string::npos) << e;
}

// Spouse and OSPLAD each change different rows, so neither change alone explains every difference,
// and the summary must name both together.
TEST(CompararLinea, DosCambiosSinRelacionSeNombranJuntos) {
    json cambiada = base();
    cambiada["conyuge"] = true;
    cambiada["Osplad"] = true;
    json linea = base();
    linea["cobrado"] = cobradopor(cambiada);
    linea["completo"] = true;
    const std::string resumen = liquidarbien(linea)["comparacion"]["resumen"];
    EXPECT_TRUE(resumen.starts_with("Dos cambios juntos explican todo: con «Conyuge» marcado y «OSPLAD» marcado"))
        << resumen;
}

// A code left out of "cobrado" is not compared; null, or "completo": true for
// every code left out, says the row is not on the paid slip.
TEST(CompararLinea, RenglonQueFaltaNuloOCompleto) {
    // Row 084 is dropped from a paid slip that otherwise matches the calculation. The line is then
    // checked three ways: without "completo", with it, and with null for the row.
    json linea = base();
    linea["cobrado"] = cobradopor(base());
    linea["cobrado"].erase("084");
    const auto estadode = [](const json& salida, const char* cod) {
        for (const json& f : salida["comparacion"]["renglones"])
            if (f["cod"] == cod) return f["estado"].get<std::string>();
        return std::string();
    };
    const json sindato = liquidarbien(linea);
    EXPECT_EQ(estadode(sindato, "084"), "sindato");
    // With no data for 084, the summary must not offer a single change.
    EXPECT_EQ(sindato["comparacion"]["resumen"].get<std::string>().find("Un solo cambio"), std::string::npos)
        << sindato["comparacion"]["resumen"];
    linea["completo"] = true;
    const json completo = liquidarbien(linea);
    EXPECT_EQ(estadode(completo, "084"), "solocalculado");
    // With "completo", the missing 084 is paid $0, so the summary must not say everything matches.
    EXPECT_EQ(completo["comparacion"]["resumen"].get<std::string>().find("coincide"), std::string::npos)
        << completo["comparacion"]["resumen"];
    linea.erase("completo");
    linea["cobrado"]["084"] = nullptr;
    EXPECT_EQ(estadode(liquidarbien(linea), "084"), "solocalculado");
}

// Each case spoils one field of an otherwise valid line. The error must name the field, including
// the code inside "cobrado".
TEST(CompararLinea, CobradoOEscalaMalDadosSonErroresQueNombranElCampo) {
    const struct caso {
        const char* campo;
        json valor;
        const char* mensaje;
    } casos[] = {
        {"cobrado", "1557,27", "el campo «cobrado» debe ser un objeto"},
        {"cobrado", json{{"010", 467.18}}, "el campo «cobrado.010» debe ser el importe entre comillas"},
        {"cobrado", json{{"010", "467.18"}}, "el campo «cobrado.010» no es un importe («467.18»)"},
        {"cobrado", json{{"010", "-5"}}, "el campo «cobrado.010» es negativo («-5»)"},
        {"completo", "sí", "el campo «completo»"},
        {"cobrado", json{{"010", {1, 2}}}, "el campo «cobrado.010» debe ser el importe entre comillas"},
        {"escala", "Escala de 1990 (vigente desde 1990-01-01)", "el campo «escala» nombra la escala"},
        {"escala", 3, "el campo «escala» debe ser el nombre de la escala"},
    };
    for (const caso& c : casos) {
        json linea = base();
        linea[c.campo] = c.valor;
        bool ok = true;
        const json salida = liquidar(linea, ok);
        EXPECT_FALSE(ok) << c.campo;
        const std::string error = salida.value("error", "");
        EXPECT_NE(error.find(c.mensaje), std::string::npos) << linea.dump() << "\n" << error;
    }
    bool ok = true;
    // A raw string is used because a json object keeps one value per key, so duplicate codes could
    // not be produced through `dump`.
    const json repetido = json::parse(liquidarlinea(R"({"categoria":"cargo","codigo":"604","cobrado":{"001":"1","001":"2"}})",
                                                    ejemplos::escala(), ',', ok));
    EXPECT_FALSE(ok);
    EXPECT_NE(repetido.value("error", "").find("«cobrado.001» aparece más de una vez"), std::string::npos) << repetido;
}

// A slip file, as the windows save it, is a line the tool computes as the
// facts themselves, comparing the paid amounts it holds.
TEST(ArchivoRecibo, LoGuardadoSeLiquidaComoLosDatos) {
    // Three examples of different categories. The paid amounts written into each saved slip do not
    // change its receipt, so its totals must equal the example's own.
    for (const ejemplos::ejemplo& e : {ejemplos::maslargo(), ejemplos::horasmedio7coma5(), ejemplos::cargo750hijos()}) {
        const std::string texto =
            escribirreciboguardado({e.datos, {{"001", "480,65"}, {"029", "5"}, {"liquido", "1,5"}}, nombreescala});
        bool ok = false;
        const json salida = json::parse(liquidarlinea(texto, ejemplos::escala(), ',', ok));
        EXPECT_TRUE(ok) << e.nombre << ": " << salida;
        EXPECT_EQ(salida["recibo"]["thaberes"], e.thaberes) << e.nombre;
        EXPECT_EQ(salida["recibo"]["liquido"], e.liquido) << e.nombre;
        EXPECT_TRUE(salida.contains("comparacion")) << e.nombre;
    }
}

}  // namespace
}  // namespace haberes
