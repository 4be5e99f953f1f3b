#include "platform/FichierProjete.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

namespace quorvel {

std::unique_ptr<CFichierProjete> CFichierProjete::Ouvre(const std::string& chemin,
                                                        std::size_t tailleMax) {
    // O_NONBLOCK: a FIFO put in the file's place never blocks the open.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat etat;
    void* adresse = MAP_FAILED;
    std::size_t taille = 0;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0 &&
        static_cast<unsigned long long>(etat.st_size) <= tailleMax) {
        taille = static_cast<std::size_t>(etat.st_size);
        adresse = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (adresse == MAP_FAILED)
        return nullptr;
    // Searches jump from place to place: read no more around a page than it.
    ::madvise(adresse, taille, MADV_RANDOM);
    std::unique_ptr<CFichierProjete> fichier(
        new (std::nothrow) CFichierProjete(static_cast<const unsigned char*>(adresse), taille));
    if (!fichier)
        ::munmap(adresse, taille);
    return fichier;
}

CFichierProjete::~CFichierProjete() {
    ::munmap(const_cast<unsigned char*>(octets_), taille_);
}

} // namespace quorvel
