// A fuzzer's checks without libFuzzer: runs its LLVMFuzzerTestOneInput once
// over each file named, or each file of each folder named, as libFuzzer does
// with -runs=0. The test build links every fuzzer with it and CTest replays
// its seeds and the inputs that once failed, so a change that breaks what a
// fuzzer checks fails the tests, not only a fuzzing run. A check that fails
// aborts with its message (verificar.h).
//   fuzz_NOMBRE ARCHIVO|CARPETA...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo);

namespace {

namespace fs = std::filesystem;

// The files of a folder, in name order; a file alone.
std::vector<fs::path> entradas(const fs::path& lugar) {
    std::vector<fs::path> archivos;
    if (!fs::is_directory(lugar)) return {lugar};
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(lugar))
        if (e.is_regular_file()) archivos.push_back(e.path());
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Uso: %s ARCHIVO|CARPETA...\n", argv[0]);
        return 2;
    }
    std::size_t cuantas = 0;
    for (int i = 1; i < argc; ++i) {
        // A folder that is missing or empty would pass without a check.
        const std::vector<fs::path> archivos = entradas(argv[i]);
        if (archivos.empty() || !fs::exists(argv[i])) {
            std::fprintf(stderr, "%s: no hay entradas en %s\n", argv[0], argv[i]);
            return 1;
        }
        for (const fs::path& archivo : archivos) {
            std::ifstream f(archivo, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            if (!f.good() && !f.eof()) {
                std::fprintf(stderr, "%s: no se pudo leer %s\n", argv[0], archivo.c_str());
                return 1;
            }
            std::fprintf(stderr, "%s\n", archivo.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++cuantas;
        }
    }
    std::printf("%zu entradas sin fallas\n", cuantas);
    return 0;
}
