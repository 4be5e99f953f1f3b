// A full disk for the length of a scope, without mounting anything: the
// process may not write files beyond `octets` bytes (RLIMIT_FSIZE), so a
// longer write fails with EFBIG as it would with ENOSPC on a full file
// system. SIGXFSZ, which the kernel sends along, is ignored meanwhile.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace quorvel::test {

class CDisquePlein {
public:
    explicit CDisquePlein(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        ancien_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~CDisquePlein() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, ancien_);
    }
    CDisquePlein(const CDisquePlein&) = delete;
    CDisquePlein& operator=(const CDisquePlein&) = delete;

private:
    rlimit avant_{};
    void (*ancien_)(int) = SIG_DFL;
};

} // namespace quorvel::test
