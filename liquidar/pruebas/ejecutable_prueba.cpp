// liquidar-haberes run from a shell, as a user would: standard input, standard
// output, options, environment and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ejemplos.h"
#include "liquidarlinea.h"

namespace {

using json = nlohmann::json;

struct resultado {
    int estado = -1;
    std::vector<std::string> lineas;
    std::string salida;
};

// Runs a shell command and keeps its standard output and exit status.
resultado ejecutarorden(const std::string& orden) {
    resultado hecho;
    FILE* tubo = popen(orden.c_str(), "r");
    EXPECT_NE(tubo, nullptr) << orden;
    if (tubo == nullptr) return hecho;
    char bloque[4096];
    for (std::size_t leidos; (leidos = fread(bloque, 1, sizeof bloque, tubo)) > 0;)
        hecho.salida.append(bloque, leidos);
    const int estado = pclose(tubo);
    hecho.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    std::istringstream partes(hecho.salida);
    for (std::string linea; std::getline(partes, linea);) hecho.lineas.push_back(linea);
    return hecho;
}

// The user's folder of scales is this test's own, empty unless a test puts a
// scale in it: the tool's default scale is the built-in one.
const std::filesystem::path datosusuario =
    std::filesystem::temp_directory_path() / ("liquidar-datos-" + std::to_string(getpid()));

// Runs `prefijo liquidar-haberes argumentos < entrada` through the shell.
resultado ejecutar(const std::string& argumentos, const std::string& entrada,
                   const std::string& prefijo = "") {
    char plantilla[] = "/tmp/liquidar-entrada-XXXXXX";
    const int descriptor = mkstemp(plantilla);
    EXPECT_GE(descriptor, 0);
    close(descriptor);
    std::ofstream(plantilla) << entrada;
    const resultado hecho =
        ejecutarorden("export XDG_DATA_HOME='" + datosusuario.string() + "'; " + prefijo + " '" LIQUIDAR_HABERES
                      "' " + argumentos + " < " + plantilla + " 2>/dev/null");
    std::remove(plantilla);
    return hecho;
}

// Position 604 with 30 %, zone 2 and three deductions.
const ejemplos::ejemplo cargo604 = ejemplos::cargo604();
const std::string ejemploA = cargo604.json;

TEST(LiquidarHaberes, Cargo604ConComa) {
    const resultado r = ejecutar("--separador ,", ejemploA + "\n");
    EXPECT_EQ(r.estado, 0) << r.salida;
    ASSERT_EQ(r.lineas.size(), 1u) << r.salida;
    const json recibo = json::parse(r.lineas[0])["recibo"];
    EXPECT_EQ(recibo["usados"], 11);
    EXPECT_EQ(recibo["renglones"].size(), 11u);
    EXPECT_EQ(recibo["thaberes"], cargo604.thaberes);
    EXPECT_EQ(recibo["tdescuentos"], cargo604.tdescuentos);
    EXPECT_EQ(recibo["liquido"], cargo604.liquido);
}

// A bad line gives its error and the tool goes on; blank lines are skipped.
TEST(LiquidarHaberes, LineasMalasNoDetienenLasSiguientes) {
    const std::string entrada = "no es JSON\n"
                                R"({"categoria":"cargo","punbas":3146})" "\n"
                                "\n"
                                R"({"categoria":"cargo","codigo":"000"})" "\n"
                                R"({"categoria":"horasmedio","numerohorasmed":"7.5"})" "\n" +
                                ejemploA + "\n" +
                                R"({"categoria":"horasmedio","numerohorasmed":"7,5"})";
    const resultado r = ejecutar("--separador ,", entrada);
    EXPECT_EQ(r.estado, 1) << r.salida;
    ASSERT_EQ(r.lineas.size(), 6u) << r.salida;
    for (std::size_t i = 0; i < 4; ++i) {
        const json linea = json::parse(r.lineas[i], nullptr, false);
        EXPECT_TRUE(linea.is_object() && linea.contains("error")) << "línea " << i << ": " << r.lineas[i];
    }
    EXPECT_EQ(json::parse(r.lineas[4])["recibo"]["liquido"], cargo604.liquido);
    EXPECT_EQ(json::parse(r.lineas[5])["recibo"]["punbasicos"], "485,25");
}

TEST(LiquidarHaberes, TodasBienSaleConCero) {
    const resultado r = ejecutar("--separador=.", ejemploA + "\n" + ejemploA + "\n");
    EXPECT_EQ(r.estado, 0) << r.salida;
    ASSERT_EQ(r.lineas.size(), 2u);
    EXPECT_EQ(json::parse(r.lineas[1])["recibo"]["thaberes"], "$ 3042.6741");
}

// Without --separador the locale named in the environment decides.
TEST(LiquidarHaberes, SeparadorDelEntorno) {
    const std::string horas = R"({"categoria":"horasmedio","numerohorasmed":"7,5"})" "\n";
    const resultado argentina = ejecutar("", horas, "env -u LC_NUMERIC LANG=C LC_ALL=es_AR.UTF-8");
    EXPECT_EQ(argentina.estado, 0) << argentina.salida;
    const resultado c = ejecutar("", horas, "env -u LC_ALL -u LC_NUMERIC LANG=C");
    EXPECT_EQ(c.estado, 1) << c.salida;
    const resultado opcion = ejecutar("--separador ,", horas, "env LC_ALL=C");
    EXPECT_EQ(opcion.estado, 0) << opcion.salida;
}

// A line of a later format is answered as always, and standard error names
// it by its number (blank lines counted) with the fields passed over.
TEST(LiquidarHaberes, AvisoDeUnaLineaDeUnFormatoMasNuevo) {
    const std::string nueva = R"({"formato":2,"Escuela":"N° 12",)" + ejemploA.substr(1);
    const std::string entrada = ejemploA + "\n\n" + nueva + "\n";
    const resultado r = ejecutar("--separador ,", entrada);
    EXPECT_EQ(r.estado, 0) << r.salida;
    ASSERT_EQ(r.lineas.size(), 2u) << r.salida;
    EXPECT_EQ(r.lineas[1], r.lineas[0]);
    const std::filesystem::path archivo = datosusuario.string() + "-entrada";
    std::ofstream(archivo) << entrada;
    const resultado errores = ejecutarorden("export XDG_DATA_HOME='" + datosusuario.string() + "'; '" LIQUIDAR_HABERES
                                            "' --separador , < '" + archivo.string() + "' 2>&1 >/dev/null");
    std::filesystem::remove(archivo);
    EXPECT_EQ(errores.salida, "liquidar-haberes: la línea 3 es de un formato más nuevo (2) que el que lee este "
                              "programa (1): no se usa su campo «Escuela», que este programa no conoce.\n");
}

TEST(LiquidarHaberes, AyudaEnCastellano) {
    const resultado r = ejecutar("--help", "");
    EXPECT_EQ(r.estado, 0);
    EXPECT_NE(r.salida.find("Uso: liquidar-haberes"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("--separador"), std::string::npos);
    EXPECT_NE(r.salida.find("--explicar"), std::string::npos);
    EXPECT_NE(r.salida.find("Estado de salida"), std::string::npos);
    // The bands and zones are written in from the scale.
    EXPECT_NE(r.salida.find("110 o 120"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("-1 (ninguna) a 4"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find(std::to_string(haberes::largomaximolinea) + " bytes"), std::string::npos)
        << "la ayuda no dice el largo máximo de una línea";
}

TEST(LiquidarHaberes, VersionEnLaSalidaEstandar) {
    const resultado r = ejecutar("--version", "");
    EXPECT_EQ(r.estado, 0);
    ASSERT_FALSE(r.lineas.empty());
    EXPECT_EQ(r.lineas[0], "liquidar-haberes " VERSION_HABERES);
}

// The help and the version on a full disk: the failure is said, not hidden.
TEST(LiquidarHaberes, SalidaQueNoSePuedeEscribir) {
    for (const std::string opcion : {"--help", "--version"}) {
        const resultado r = ejecutarorden("'" LIQUIDAR_HABERES "' " + opcion + " 2>&1 >/dev/full");
        EXPECT_EQ(r.estado, 1) << opcion;
        EXPECT_NE(r.salida.find("no se pudo escribir la salida"), std::string::npos) << opcion << ": " << r.salida;
    }
}

TEST(LiquidarHaberes, ExplicarDiceComoSeObtuvoCadaImporte) {
    const resultado r = ejecutar("--separador , --explicar", ejemploA + "\n");
    EXPECT_EQ(r.estado, 0) << r.salida;
    ASSERT_EQ(r.lineas.size(), 1u) << r.salida;
    const json recibo = json::parse(r.lineas[0])["recibo"];
    EXPECT_EQ(recibo["renglones"][0]["explicacion"], "3146 puntos × $ 0,495 por punto = $ 1557,27");
    EXPECT_TRUE(recibo["explicacion"]["thaberes"].is_string());
}

TEST(LiquidarHaberes, OrdenIncorrectaSaleConDos) {
    for (const std::string argumentos :
         {"--separador ';'", "--separador", "--separador=", "--otra", "datos.json", "-s ,"}) {
        const resultado r = ejecutar(argumentos, ejemploA + "\n");
        EXPECT_EQ(r.estado, 2) << "argumentos: " << argumentos;
        EXPECT_EQ(r.salida, "") << "argumentos: " << argumentos;
    }
}

// Lines the tool refuses in its reading of them: each gets its error line and
// the next line is answered.
TEST(LiquidarHaberes, LineasHostilesNoDetienenLasSiguientes) {
    const struct {
        const char* caso;
        std::string linea;
        const char* mensaje;
    } casos[] = {
        {"byte nulo", std::string(R"({"categoria":"horasmedio"})" "\0basura", 33), "carácter nulo"},
        {"un byte más que el límite", std::string(haberes::largomaximolinea + 1, ' '), "1048576 bytes"},
        {"20 MiB en una línea", R"({"Docente":")" + std::string(20 << 20, 'a') + "\"}", "1048576 bytes"},
    };
    for (const auto& c : casos) {
        const resultado r = ejecutar("--separador ,", ejemploA + "\n" + c.linea + "\n" + ejemploA + "\n");
        EXPECT_EQ(r.estado, 1) << c.caso;
        ASSERT_EQ(r.lineas.size(), 3u) << c.caso << ": " << r.salida.substr(0, 500);
        EXPECT_EQ(json::parse(r.lineas[0])["recibo"]["liquido"], cargo604.liquido) << c.caso;
        const json error = json::parse(r.lineas[1], nullptr, false);
        EXPECT_TRUE(error.contains("error") &&
                    error["error"].get<std::string>().find(c.mensaje) != std::string::npos)
            << c.caso << ": " << r.lineas[1];
        EXPECT_EQ(json::parse(r.lineas[2])["recibo"]["liquido"], cargo604.liquido) << c.caso;
    }
}

// A read error is not the end of the input: it is said with its reason, and
// the status is 1.
TEST(LiquidarHaberes, ErrorDeLecturaDeLaEntrada) {
    const resultado r = ejecutarorden("'" LIQUIDAR_HABERES "' --separador , < /tmp 2>&1");
    EXPECT_EQ(r.estado, 1) << r.salida;
    EXPECT_NE(r.salida.find("no se pudo leer la entrada estándar: es una carpeta"), std::string::npos) << r.salida;
}

// A text as one word for the shell.
std::string palabra(const std::string& texto) {
    std::string citado = "'";
    for (const char c : texto) citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return citado + "'";
}

// The first write that fails ends the run at once, with its reason on standard
// error and status 1, whatever input is still coming: endless input to a full
// device, to a pipe closed with SIGPIPE ignored, to a closed descriptor, and
// the help to a full device. `timeout` would turn a run that goes on into 124.
TEST(LiquidarHaberes, EscrituraFallidaTerminaEnseguida) {
    const std::string herramienta = "timeout 20 " + palabra(LIQUIDAR_HABERES) + " --separador ,";
    const std::string sinfin = "yes " + palabra(ejemploA) + " | ";
    const std::string tuberia = "trap '' PIPE; e=$(mktemp); " + sinfin + herramienta +
                                " 2>\"$e\" | head -c 0; s=${PIPESTATUS[1]}; cat \"$e\"; rm -f \"$e\"; exit $s";
    const struct {
        const char* caso;
        std::string orden;  // what it writes is the tool's standard error
        const char* razon;
    } casos[] = {
        {"dispositivo lleno", sinfin + herramienta + " 2>&1 >/dev/full", "el disco está lleno"},
        {"tubería cerrada con SIGPIPE ignorada", "bash -c " + palabra(tuberia), "el programa que leía la salida la cerró"},
        {"descriptor cerrado", sinfin + herramienta + " 2>&1 >&-", "la entrada o la salida no está abierta"},
        {"ayuda a un dispositivo lleno", palabra(LIQUIDAR_HABERES) + " --help 2>&1 >/dev/full", "el disco está lleno"},
    };
    for (const auto& c : casos) {
        const resultado r = ejecutarorden(c.orden);
        EXPECT_EQ(r.estado, 1) << c.caso << ": " << r.salida.substr(0, 300);
        EXPECT_NE(r.salida.find(std::string("no se pudo escribir la salida: ") + c.razon), std::string::npos)
            << c.caso << ": " << r.salida.substr(0, 300);
    }
}

// Under a limit of 100 MiB of memory every line is answered, whatever it
// holds: a line many times that size, a nested or long array within 1 MiB. The
// sanitizers reserve far more address space than that, so this needs a plain
// build.
TEST(LiquidarHaberes, MemoriaAcotadaCualquieraSeaLaEntrada) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "con AddressSanitizer no se puede limitar la memoria virtual";
#endif
    const std::size_t mib = 1 << 20;
    std::string ceros = "0";
    while (ceros.size() < mib - 100) ceros += ",0";
    const std::string lineas[] = {
        R"({"categoria":"cargo","Docente":")" + std::string(64 * mib, 'a') + "\"}",
        R"({"categoria":"cargo","Docente":[)" + ceros + "]}",
        R"({"categoria":"cargo","Docente":)" + std::string(mib / 2 - 50, '[') + std::string(mib / 2 - 50, ']') + "}",
        R"({"categoria":"cargo","Docente":[)" + std::string(32 * mib, '1') + "]}",
    };
    std::string entrada;
    for (const std::string& linea : lineas) entrada += linea + "\n" + ejemploA + "\n";
    const resultado r = ejecutar("--separador ,", entrada, "ulimit -v 102400 &&");
    EXPECT_EQ(r.estado, 1) << r.salida.substr(0, 500);
    ASSERT_EQ(r.lineas.size(), 8u) << r.salida.substr(0, 1000);
    for (std::size_t i = 0; i < r.lineas.size(); i += 2) {
        const json error = json::parse(r.lineas[i], nullptr, false);
        EXPECT_TRUE(error.contains("error")) << "línea " << i + 1 << ": " << r.lineas[i].substr(0, 300);
        EXPECT_EQ(json::parse(r.lineas[i + 1])["recibo"]["liquido"], cargo604.liquido) << "línea " << i + 2;
    }
}

// The scale: given with --escala, or the one in force found in the user's
// folder; each line names it; a broken file computes nothing.
TEST(LiquidarHaberes, EscalaDeUnArchivoODeLaCarpetaDelUsuario) {
    const resultado dada = ejecutar("--separador , --escala '" HABERES_ESCALA_PRUEBA "'", ejemploA + "\n");
    ASSERT_EQ(dada.estado, 0) << dada.salida;
    const json conprueba = json::parse(dada.lineas.at(0));
    EXPECT_EQ(conprueba["liquidacion"]["asignacion"], "1887.6");  // 3146 × 0,6
    EXPECT_EQ(conprueba["escala"], "Escala de prueba (vigente desde 2030-05-01)");

    // In the user's folder: a scale in force since 2020 replaces the built-in
    // one; one from 2030 is not yet in force.
    const std::filesystem::path carpeta = datosusuario / "simulador-haberes/escalas";
    std::filesystem::create_directories(carpeta);
    std::ifstream prueba(HABERES_ESCALA_PRUEBA);
    std::stringstream texto;
    texto << prueba.rdbuf();
    std::string vigente = texto.str();
    vigente.replace(vigente.find("2030-05-01"), 10, "2020-03-01");
    vigente.replace(vigente.find("Escala de prueba"), 16, "Escala de marzo");
    std::ofstream(carpeta / "marzo.toml") << vigente;
    std::filesystem::copy_file(HABERES_ESCALA_PRUEBA, carpeta / "futura.toml");
    const resultado usuario = ejecutar("--separador ,", ejemploA + "\n");
    const json conmarzo = json::parse(usuario.lineas.at(0));
    EXPECT_EQ(conmarzo["liquidacion"]["asignacion"], "1887.6");
    EXPECT_EQ(conmarzo["escala"], "Escala de marzo (vigente desde 2020-03-01)");

    // Each slip takes the scale of its month; the built-in one is part of the
    // history, and a slip kept with its scale keeps it.
    const std::string sinperiodo = ejemploA.substr(0, ejemploA.rfind('}'));
    const struct {
        std::string campos;
        std::string escala;
    } meses[] = {
        {R"(,"periodo":"2020-02")", "Escala de referencia (vigente desde 2008-01-01)"},
        {R"(,"periodo":"2020-03")", "Escala de marzo (vigente desde 2020-03-01)"},
        {R"(,"periodo":"2030-05")", "Escala de prueba (vigente desde 2030-05-01)"},
        {R"x(,"periodo":"2030-05","escala":"Escala de marzo (vigente desde 2020-03-01)")x",
         "Escala de marzo (vigente desde 2020-03-01)"},
    };
    for (const auto& m : meses) {
        const resultado r = ejecutar("--separador ,", sinperiodo + m.campos + "}\n");
        const json respuesta = json::parse(r.lineas.at(0));
        EXPECT_EQ(respuesta["escala"], m.escala) << m.campos << ": " << r.salida;
    }
    const json octubre = json::parse(ejecutar("--separador ,", sinperiodo + R"(,"periodo":"2026-10"})" "\n").lineas.at(0));
    EXPECT_EQ(octubre["recibo"]["periodo"], "Período: octubre de 2026");
    const json malmes = json::parse(ejecutar("--separador ,", sinperiodo + R"(,"periodo":"2026-13"})" "\n").lineas.at(0));
    EXPECT_NE(malmes.value("error", "").find("«periodo» debe ser un mes"), std::string::npos) << malmes;

    // The same slip on another scale, row by row: March's values differ from
    // the built-in ones, and the difference is the other less the one in use.
    const json otra = json::parse(
        ejecutar("--separador ,", sinperiodo + R"(,"periodo":"2020-02","comparar_escala":"Escala de marzo"})" "\n")
            .lineas.at(0))["otraescala"];
    EXPECT_EQ(otra["otra"], "Escala de marzo (vigente desde 2020-03-01)") << otra;
    ASSERT_FALSE(otra["renglones"].empty()) << otra;
    EXPECT_EQ(otra["renglones"][0]["cod"], "001");
    EXPECT_EQ(otra["renglones"][0]["otra"], "1887.6");  // 3146 × 0,6
    bool todosrestan = true;
    for (const json& f : otra["totales"])
        todosrestan = todosrestan && std::abs(std::stod(f["diferencia"].get<std::string>()) -
                                              (std::stod(f["otra"].get<std::string>()) -
                                               std::stod(f["enuso"].get<std::string>()))) < 1e-6;
    EXPECT_TRUE(todosrestan) << otra["totales"];
    const json sinotra = json::parse(
        ejecutar("--separador ,", sinperiodo + R"(,"comparar_escala":"Escala de nadie"})" "\n").lineas.at(0));
    EXPECT_NE(sinotra.value("error", "").find("comparar_escala"), std::string::npos) << sinotra;

    // A slip paid on the built-in scale, compared as a month of March's: the
    // scale is named as the cause.
    const json febrero = json::parse(
        ejecutar("--separador ,", sinperiodo + R"(,"periodo":"2020-02"})" "\n").lineas.at(0))["recibo"];
    const auto importe = [](const json& texto) {
        std::string t = texto.get<std::string>();
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '$' || c == ' '; }), t.end());
        return t;
    };
    json pagado = json::object();
    for (const json& r : febrero["renglones"]) pagado[r["cod"].get<std::string>()] = importe(r["haber"].is_null() ? r["descuento"] : r["haber"]);
    for (const char* total : {"thaberes", "tdescuentos", "liquido"}) pagado[total] = importe(febrero[total]);
    const json marzo = json::parse(ejecutar("--separador ,", sinperiodo + R"(,"periodo":"2020-03","cobrado":)" +
                                                               pagado.dump() + "}\n")
                                       .lineas.at(0));
    EXPECT_NE(marzo["comparacion"]["resumen"].get<std::string>().find(
                  "Con la escala «Escala de referencia» (vigente desde 2008-01-01)"),
              std::string::npos)
        << marzo["comparacion"]["resumen"];

    // The history in date order, the built-in scale in its place.
    const resultado lista = ejecutar("--escalas", "");
    EXPECT_EQ(lista.estado, 0);
    const std::vector<std::string> historia = {
        "Escala de referencia\t2008-01-01\t(incluida en el programa)",
        "Escala de marzo\t2020-03-01\t" + (carpeta / "marzo.toml").string() + "\t(en uso)",
        "Escala de prueba\t2030-05-01\t" + (carpeta / "futura.toml").string()};
    EXPECT_EQ(lista.lineas, historia) << lista.salida;
    // A broken file among the installed ones is named on standard error, with
    // its reason, once per run however many lines there are.
    std::ofstream(carpeta / "rota.toml") << "nombre = ";
    const resultado errores = ejecutarorden("export XDG_DATA_HOME='" + datosusuario.string() + "'; printf '" +
                                            ejemploA + "\\n" + ejemploA + "\\n' | '" LIQUIDAR_HABERES "' 2>&1 >/dev/null");
    std::size_t veces = 0;
    for (std::size_t donde = 0; (donde = errores.salida.find("rota.toml", donde)) != std::string::npos; ++donde) ++veces;
    EXPECT_EQ(veces, 1u) << errores.salida;
    std::filesystem::remove_all(datosusuario);

    std::ofstream(std::filesystem::temp_directory_path() / "rota-liquidar.toml") << "nombre = ";
    const resultado rota = ejecutar("--escala " + (std::filesystem::temp_directory_path() / "rota-liquidar.toml").string(),
                                    ejemploA + "\n");
    EXPECT_EQ(rota.estado, 2);
    EXPECT_EQ(rota.salida, "");
    const resultado falta = ejecutar("--escala /no/existe.toml", ejemploA + "\n");
    EXPECT_EQ(falta.estado, 2);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "rota-liquidar.toml");
}

// The help lists every band and zone of the scale in use, by name.
TEST(LiquidarHaberes, AyudaConLasBandasYZonasDeLaEscala) {
    const resultado r = ejecutar("--help --escala '" HABERES_ESCALA_PRUEBA "'", "");
    EXPECT_EQ(r.estado, 0);
    const haberes::escalasalarial& enuso = ejemplos::escaladeprueba();
    std::vector<std::string> partes = {"Escala en uso este mes: Escala de prueba (vigente desde 2030-05-01)", "\"Seguro3011\"",
                                       "descseguro,"};
    for (const haberes::escala::banda& b : enuso.bandas)
        partes.push_back(std::to_string(b.antig) + ": «" + b.leyenda + "»");
    for (std::size_t i = 0; i < enuso.zonas.size(); ++i)
        partes.push_back(std::to_string(i) + ": «" + enuso.zonas[i].nombre + "» (" +
                         std::to_string(enuso.zonas[i].porcentaje) + " %)");
    for (const std::string& parte : partes) EXPECT_NE(r.salida.find(parte), std::string::npos) << parte;
}

}  // namespace
