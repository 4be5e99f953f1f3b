#include "cli/Terminal.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "database/BaseVerbes.h"
#include "platform/Codec.h"

namespace quorvel::cli {

bool UtiliseCouleurs(Couleur choix, std::FILE* flux) {
    if (choix == Couleur::Toujours)
        return true;
    if (choix == Couleur::Jamais)
        return false;
    const char* sansCouleur = std::getenv("NO_COLOR");
    if (sansCouleur && *sansCouleur)
        return false;
    const char* terminal = std::getenv("TERM");
    if (terminal && std::strcmp(terminal, "dumb") == 0)
        return false;
    return isatty(fileno(flux)) == 1;
}

std::string TexteMarque(const std::string& cp1252, bool couleurs) {
    std::string texte;
    texte.reserve(cp1252.size() + 16);
    bool dansTerminaison = false;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        bool marque = cp1252[i] == kMarqueTerminaison;
        if (marque) {
            if (++i == cp1252.size())
                break;
        }
        if (couleurs && marque != dansTerminaison) {
            texte += marque ? kCouleurTerminaison : kNormal;
            dansTerminaison = marque;
        }
        texte += cp1252[i];
    }
    if (dansTerminaison)
        texte += kNormal;
    return Cp1252VersUtf8(texte);
}

} // namespace quorvel::cli
