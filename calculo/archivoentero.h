#pragma once
// Files read and written whole: a reader that takes only a regular file of a
// bounded size and never waits on a pipe or a device, and a writer after which
// a file is either the new bytes or, when anything failed, the old ones.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace haberes {

// A file that could not be read or written. what() is a whole sentence in
// Spanish naming the file; razon() is why alone (see razonsistema).
class errorarchivo : public std::runtime_error {
public:
    errorarchivo(const std::string& mensaje, std::string razon)
        : std::runtime_error(mensaje), razon_(std::move(razon)) {}
    const std::string& razon() const { return razon_; }

private:
    std::string razon_;
};

// The bytes of a regular file of at most `tope` bytes. A folder, a pipe
// (FIFO), a device, a larger file or one that cannot be opened throws
// errorarchivo; nothing here waits for a writer.
std::string leerentero(const std::filesystem::path& archivo, std::size_t tope);

// Writes `contenido` into `destino` whole or not at all: into a temporary file
// of the same folder, flushed to the disk, which takes the place of `destino`
// (keeping its permissions) only when it is complete; a link is followed to
// the file it names. When anything fails, `destino` keeps its old bytes,
// nothing else is left behind, and errorarchivo says why and what to do.
// The temporary file has no name until it is complete, so even a save cut
// short by a crash leaves nothing behind, where the file system allows it.
void escribirentero(const std::filesystem::path& destino, std::string_view contenido);

// The same with a temporary file named from the start (.NAME.guardando-N), as
// escribirentero does by itself where files without a name are not allowed; a
// crash in the middle may leave that file behind, never a damaged `destino`.
// Either way, a save first removes such files of earlier saves of the same
// file whose process has ended.
void escribirenteroconnombre(const std::filesystem::path& destino, std::string_view contenido);

}  // namespace haberes
