// Terminal output of the conjugaison command: the core's cp1252 text is
// converted to UTF-8 on the way out.
#pragma once

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/Codec.h"

namespace quorvel::cli {

// The error (errno) of the first write to standard output that failed, 0
// while none has; main() reports it once at the end and exits with 1.
inline int& ErreurSortie() {
    static int erreur = 0;
    return erreur;
}
inline void NoteEcriture(bool reussie) {
    if (!reussie && ErreurSortie() == 0)
        ErreurSortie() = errno != 0 ? errno : EIO;
}

inline void Ecrit(std::FILE* flux, const std::string& texteCp1252) {
    std::string utf8 = Cp1252VersUtf8(texteCp1252);
    NoteEcriture(std::fwrite(utf8.data(), 1, utf8.size(), flux) == utf8.size());
}

// Standard output written in large blocks: the commands append their UTF-8
// lines to Tampon() and call VideSiPlein after each; Echec flushes at the end
// and says whether any write failed.
class CSortieTampon {
public:
    CSortieTampon() { tampon_.reserve(kBloc + 4096); }
    ~CSortieTampon() { Vide(); }
    CSortieTampon(const CSortieTampon&) = delete;
    CSortieTampon& operator=(const CSortieTampon&) = delete;
    std::string& Tampon() { return tampon_; }
    void VideSiPlein() {
        if (tampon_.size() >= kBloc)
            Vide();
    }
    void Vide() {
        if (!tampon_.empty() &&
            std::fwrite(tampon_.data(), 1, tampon_.size(), stdout) != tampon_.size()) {
            NoteEcriture(false);
            echec_ = true;
        }
        tampon_.clear();
    }
    bool Echec() {
        Vide();
        const bool videe = std::fflush(stdout) == 0;
        NoteEcriture(videe);
        return !videe || std::ferror(stdout) || echec_;
    }

private:
    static constexpr std::size_t kBloc = std::size_t{1} << 16;
    std::string tampon_;
    bool echec_ = false;
};

} // namespace quorvel::cli
