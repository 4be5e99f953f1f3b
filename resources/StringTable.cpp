#include "resources/StringTable.h"

#include "resources/Version.h"

namespace quorvel {

const char* Chaine(int id) {
    // cp1252 bytes: \xE9 is "é", \xE0 "à".
    switch (id) {
    case IDS_MEMOIRE:
        return "M\xE9moire insuffisante pour la cr\xE9"
               "ation des tableaux.";
    case IDS_FICHIER:
        return "Fichier non trouv\xE9.";
    case IDS_CREATION:
        return "Impossible de cr\xE9"
               "er un fichier.";
    case IDS_ECRITURE:
        return "Erreur Ecriture";
    case IDS_VERSION:
        return QUORVEL_VERSION;
    case IDS_MAJ_ILLISIBLE:
        return "Impossible de lire la mise \xE0 jour.";
    case IDS_MAJ_AJOUR:
        return "Vous poss\xE9"
               "dez la derni\xE8re version du logiciel.";
    case IDS_MAJ_DISPO:
        return "Une mise \xE0 jour est disponible sur le site.";
    case IDS_LECTURE:
        return "Erreur Lecture";
    default:
        return "";
    }
}

} // namespace quorvel
