// A file mapped read-only into memory: its bytes are read in place, and the
// system brings a page in only when it is touched.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quorvel {

class CFichierProjete {
public:
    // The regular file `chemin` mapped read-only (its start aligned on a
    // page), or null when it cannot be opened, is no regular file, is empty
    // or larger than `tailleMax`.
    static std::unique_ptr<CFichierProjete> Ouvre(const std::string& chemin,
                                                  std::size_t tailleMax);
    ~CFichierProjete();
    CFichierProjete(const CFichierProjete&) = delete;
    CFichierProjete& operator=(const CFichierProjete&) = delete;

    const unsigned char* Octets() const { return octets_; }
    std::size_t Taille() const { return taille_; }

private:
    CFichierProjete(const unsigned char* octets, std::size_t taille)
        : octets_(octets), taille_(taille) {}
    const unsigned char* octets_;
    std::size_t taille_;
};

} // namespace quorvel
