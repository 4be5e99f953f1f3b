#include "cli/TablePrinter.h"

#include "cli/Terminal.h"
#include "database/Libelles.h"
#include "engine/Moteur.h"
#include "platform/Codec.h"

namespace quorvel::cli {

std::string EnTeteVerbe(const CBaseVerbes& base, int verbe) {
    const EntreeVerbe& e = base.Verbes[verbe];
    std::string details;
    auto ajoute = [&details](const std::string& partie) {
        if (!partie.empty())
            details += (details.empty() ? "" : ", ") + partie;
    };
    if (const char* groupe = LibelleGroupe(base.Groupe(verbe)))
        ajoute(groupe);
    switch (e.Auxiliaire) {
    case 1:
        ajoute("auxiliaire avoir");
        break;
    case 2:
        ajoute("auxiliaire \xEAtre");
        break;
    case 3:
        ajoute("auxiliaire avoir ou \xEAtre");
        break;
    default:
        break;
    }
    ajoute(LibelleTransitivite(e));
    if (const char* orthographe = LibelleOrthographe(e))
        ajoute(orthographe);
    std::string entete = e.Infinitif;
    if (!details.empty())
        entete += " (" + details + ")";
    return entete;
}

void EcritTableau(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
                  int temps, bool couleurs) {
    std::string entete = Cp1252VersUtf8(EnTeteVerbe(base, verbe));
    if (couleurs) {
        std::size_t fin = entete.find(" (");
        entete = kGras + entete.substr(0, fin) + kNormal +
                 (fin == std::string::npos ? "" : entete.substr(fin));
    }
    sortie += entete + "\n";

    char nom[kTailleNomTemps];
    char phrase[kTaillePhrase];
    for (int t = 0; t < kChampsSection; ++t) {
        if (temps >= 0 && t != temps)
            continue;
        base.NomTemps(t, nom, sizeof nom);
        sortie += "\n";
        if (couleurs)
            sortie += kCouleurTitre;
        sortie += Cp1252VersUtf8(nom);
        if (couleurs)
            sortie += kNormal;
        sortie += "\n";
        for (int p = 0; p < kPersonnes; ++p) {
            moteur::Conjugue(base, verbe, t, p, phrase, sizeof phrase, formes, couleurs ? 1 : 0);
            if (phrase[0] == '\0')
                continue;
            // The leading space of the sentences without prefix words only
            // places them on the program's tables; the indent does it here.
            const char* texte = phrase[0] == ' ' ? phrase + 1 : phrase;
            sortie += "  " + TexteMarque(texte, couleurs) + "\n";
        }
    }
}

} // namespace quorvel::cli
