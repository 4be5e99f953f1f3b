// Terminal output of the conjugaison command: the core's cp1252 text is
// converted to UTF-8 on the way out.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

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

// Standard output written in large blocks: the commands add their UTF-8
// text with Ajoute, or write a line in place (Place, then Avance), and call
// VideSiPlein after each; Echec flushes at the end and says whether any
// write failed.
class CSortieTampon {
public:
    CSortieTampon() : bloc_(new char[kBloc + kMarge]), capacite_(kBloc + kMarge) {}
    ~CSortieTampon() { Vide(); }
    CSortieTampon(const CSortieTampon&) = delete;
    CSortieTampon& operator=(const CSortieTampon&) = delete;
    // Room for `n` bytes after what waits: the caller writes there, then
    // keeps what it wrote with Avance. Uninitialised, so that asking for
    // more than a line needs costs nothing; a block too small for `n` (a
    // line of a very long text) is written out, then made larger.
    char* Place(std::size_t n) {
        if (taille_ + n > capacite_) {
            Vide();
            if (n > capacite_) {
                bloc_.reset(new char[n]);
                capacite_ = n;
            }
        }
        return bloc_.get() + taille_;
    }
    void Avance(std::size_t n) { taille_ += n; }
    void Ajoute(std::string_view texte) {
        std::memcpy(Place(texte.size()), texte.data(), texte.size());
        Avance(texte.size());
    }
    void VideSiPlein() {
        if (taille_ >= kBloc)
            Vide();
    }
    void Vide() {
        if (taille_ != 0 && std::fwrite(bloc_.get(), 1, taille_, stdout) != taille_) {
            NoteEcriture(false);
            echec_ = true;
        }
        taille_ = 0;
    }
    bool Echec() {
        Vide();
        const bool videe = std::fflush(stdout) == 0;
        NoteEcriture(videe);
        return !videe || std::ferror(stdout) || echec_;
    }

private:
    // Written out once it holds kBloc bytes; kMarge more lets the line that
    // fills it be written in place.
    static constexpr std::size_t kBloc = std::size_t{1} << 16, kMarge = std::size_t{1} << 14;
    std::unique_ptr<char[]> bloc_;
    std::size_t capacite_;
    std::size_t taille_ = 0;
    bool echec_ = false;
};

} // namespace quorvel::cli
