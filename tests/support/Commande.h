// Running the conjugaison command from a test, as a user or a script would:
// its exit status, its output and its error output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::test {

struct ResultatCommande {
    int statut = -1;
    std::string sortie;
    std::string erreurs;
};

// A text quoted for the shell.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

namespace detail {
inline std::string FichierTemporaire() {
    char modele[] = "/tmp/quorvel-test-XXXXXX";
    int fd = mkstemp(modele);
    if (fd < 0)
        return {};
    close(fd);
    return modele;
}
inline std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
} // namespace detail

// Runs conjugaison with `arguments` (already quoted for the shell); its
// standard input is `entree` (nothing when empty).
inline ResultatCommande Lance(const std::string& arguments, const std::string& entree = "") {
    ResultatCommande r;
    std::string fichierEntree = detail::FichierTemporaire();
    std::string fichierErreurs = detail::FichierTemporaire();
    if (fichierEntree.empty() || fichierErreurs.empty())
        return r;
    std::ofstream(fichierEntree, std::ios::binary) << entree;
    std::string commande = std::string(CONJUGAISON_PATH) + " " + arguments + " <" + fichierEntree +
                           " 2>" + fichierErreurs;
    if (FILE* tube = popen(commande.c_str(), "r")) {
        std::array<char, 65536> tampon;
        std::size_t n;
        while ((n = std::fread(tampon.data(), 1, tampon.size(), tube)) > 0)
            r.sortie.append(tampon.data(), n);
        int statut = pclose(tube);
        r.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }
    r.erreurs = detail::Lit(fichierErreurs);
    std::remove(fichierEntree.c_str());
    std::remove(fichierErreurs.c_str());
    return r;
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);)
        lignes.push_back(ligne);
    return lignes;
}

// The tab-separated fields of a line.
inline std::vector<std::string> Champs(const std::string& ligne) {
    std::vector<std::string> champs;
    std::size_t debut = 0, fin;
    while ((fin = ligne.find('\t', debut)) != std::string::npos) {
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = fin + 1;
    }
    champs.push_back(ligne.substr(debut));
    return champs;
}

} // namespace quorvel::test
