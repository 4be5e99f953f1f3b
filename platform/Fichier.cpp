#include "platform/Fichier.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

const char* const kMarqueTemporaire = ".quorvel-tmp-";

namespace {

constexpr int kMaxLiens = 40;          // as the kernel's own limit on a chain of links
constexpr std::size_t kAleatoires = 6; // the XXXXXX of mkstemp

ResultatFichier Echec(ErreurFichier erreur, int numero = errno) {
    return {erreur, numero};
}

void Ferme(int fd) {
    // close() is not retried on EINTR: on Linux the descriptor is gone.
    ::close(fd);
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

std::string Nom(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool EcritTout(int fd, std::string_view octets) {
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk. A file
// system that cannot sync a folder (EINVAL) has nothing more to do, and the
// file is in place either way: the result of this sync is not the save's.
void SynchroniseDossier(const std::string& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    Ferme(fd);
}

mode_t Umask() {
    const mode_t masque = ::umask(022);
    ::umask(masque);
    return masque;
}

} // namespace

std::string ResultatFichier::Raison() const {
    switch (erreur) {
    case ErreurFichier::Aucune:
        return {};
    case ErreurFichier::PasUnFichier:
        return "pas un fichier ordinaire";
    case ErreurFichier::TropGrand:
        return "fichier trop grand";
    default:
        return numeroErreur ? std::strerror(numeroErreur) : "erreur inconnue";
    }
}

ResultatFichier LitFichier(const std::string& chemin, std::size_t tailleMax, std::string& contenu) {
    contenu.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; what is not a
    // regular file is refused right after.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Echec(errno == ENOENT || errno == ENOTDIR ? ErreurFichier::Absent
                                                         : ErreurFichier::Lecture);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        Ferme(fd);
        return Echec(ErreurFichier::Lecture, e);
    }
    if (!S_ISREG(st.st_mode)) {
        Ferme(fd);
        return Echec(ErreurFichier::PasUnFichier, S_ISDIR(st.st_mode) ? EISDIR : 0);
    }
    if (static_cast<std::size_t>(st.st_size) > tailleMax) {
        Ferme(fd);
        return Echec(ErreurFichier::TropGrand, EFBIG);
    }
    // A regular file: reads may block as on any disk, and never wait for
    // anyone.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    contenu.reserve(static_cast<std::size_t>(st.st_size));
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            Ferme(fd);
            contenu.clear();
            return Echec(ErreurFichier::Lecture, e);
        }
        if (n == 0)
            break;
        // A file that grows while it is read stops at the limit all the same.
        if (contenu.size() + static_cast<std::size_t>(n) > tailleMax) {
            Ferme(fd);
            contenu.clear();
            return Echec(ErreurFichier::TropGrand, EFBIG);
        }
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    Ferme(fd);
    return {};
}

std::string CheminRemplace(const std::string& chemin, LienFichier lien) {
    std::string courant = chemin;
    if (lien == LienFichier::Remplacer)
        return courant;
    for (int i = 0; i < kMaxLiens; ++i) {
        struct stat st;
        if (::lstat(courant.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return courant;
        std::string cible(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(courant.c_str(), cible.data(), cible.size());
        if (n < 0 || static_cast<std::size_t>(n) >= cible.size())
            return courant;
        cible.resize(static_cast<std::size_t>(n));
        // A relative link names a file of the link's own folder.
        courant = !cible.empty() && cible[0] == '/' ? cible : Dossier(courant) + "/" + cible;
    }
    return courant; // a loop of links: the rename will say so
}

std::string PrefixeTemporaire(const std::string& chemin) {
    return Dossier(chemin) + "/." + Nom(chemin) + kMarqueTemporaire;
}

void BalaieTemporaires(const std::string& chemin) {
    const std::string dossier = Dossier(chemin);
    const std::string prefixe = "." + Nom(chemin) + kMarqueTemporaire;
    DIR* d = ::opendir(dossier.c_str());
    if (!d)
        return;
    const std::time_t limite = std::time(nullptr) - 60;
    while (const dirent* entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        if (nom.size() != prefixe.size() + kAleatoires ||
            nom.compare(0, prefixe.size(), prefixe) != 0)
            continue;
        const std::string complet = dossier + "/" + nom;
        struct stat st;
        if (::lstat(complet.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < limite)
            ::unlink(complet.c_str());
    }
    ::closedir(d);
}

ResultatFichier EssaieRemplacement(const std::string& chemin, LienFichier lien) {
    std::string modele = PrefixeTemporaire(CheminRemplace(chemin, lien)) + "XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return Echec(ErreurFichier::Creation);
    Ferme(fd);
    ::unlink(modele.c_str());
    return {};
}

ResultatFichier RemplaceFichier(const std::string& chemin, std::string_view contenu,
                                LienFichier lien, mode_t modeNouveau) {
    const std::string cible = CheminRemplace(chemin, lien);
    BalaieTemporaires(cible);
    std::string temporaire = PrefixeTemporaire(cible) + "XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0)
        return Echec(ErreurFichier::Creation);
    struct stat st;
    const mode_t mode = ::lstat(cible.c_str(), &st) == 0 && S_ISREG(st.st_mode)
                            ? (st.st_mode & 07777)
                            : (modeNouveau & ~Umask() & 07777);
    ::fchmod(fd, mode);
    ResultatFichier resultat;
    if (!EcritTout(fd, contenu) || ::fsync(fd) != 0)
        resultat = Echec(ErreurFichier::Ecriture);
    // close() reports the errors of a network file system's delayed writes.
    if (::close(fd) != 0 && resultat)
        resultat = Echec(ErreurFichier::Ecriture);
    if (resultat && ::rename(temporaire.c_str(), cible.c_str()) != 0)
        resultat = Echec(ErreurFichier::MiseEnPlace);
    if (!resultat) {
        ::unlink(temporaire.c_str());
        return resultat;
    }
    SynchroniseDossier(Dossier(cible));
    return resultat;
}

} // namespace quorvel
