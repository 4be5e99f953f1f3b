// Typed text through recognition, over the embedded database. The first
// byte chooses the Accent setting (bit 0) and whether the rest is UTF-8 that
// goes through the typed-text conversion first (bit 1), as the search page
// and the command hand it over; otherwise it is cp1252 as it stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BaseChargee.h"
#include "database/BaseVerbes.h"
#include "platform/Codec.h"
#include "recognition/Analyseur.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const CBaseVerbes* base = &BaseChargee();
    if (taille == 0)
        return 0;
    const bool accentsExacts = donnees[0] & 1;
    std::string texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    if (donnees[0] & 2) {
        std::string cp1252;
        if (!SaisieVersCp1252(texte, cp1252))
            return 0;
        texte = cp1252;
    }
    CAnalyseur analyseur(ReconnaisseurCharge(), accentsExacts);
    const CLecture lecture = analyseur.Analyse(std::string_view(texte));
    if (lecture &&
        (lecture.verbe >= base->NbVerbes || lecture.temps < 0 || lecture.temps >= base->NbTemps))
        std::abort();                 // a recognised text names a verb and a tense that exist
    analyseur.Analyse(texte.c_str()); // up to the first zero byte
    // Every reading: the first is Analyse's, each names what exists.
    const std::vector<CLecture> lectures = analyseur.Lectures(texte);
    if (!lectures.empty() && !(lectures[0] == lecture))
        std::abort();
    for (const CLecture& l : lectures)
        if (!l || l.verbe >= base->NbVerbes || l.temps < 0 || l.temps >= base->NbTemps)
            std::abort();
    return 0;
}
