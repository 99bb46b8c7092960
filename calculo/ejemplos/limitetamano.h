#pragma once
// For tests of saving: a limit on the size of any file this process writes,
// for the length of one save. The write past it fails with EFBIG (the signal
// that would end the process is ignored), as it fails on a full disk.
#include <sys/resource.h>

#include <csignal>

namespace ejemplos {

class limitetamano {
public:
    explicit limitetamano(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~limitetamano() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    limitetamano(const limitetamano&) = delete;
    limitetamano& operator=(const limitetamano&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = nullptr;
};

}  // namespace ejemplos
