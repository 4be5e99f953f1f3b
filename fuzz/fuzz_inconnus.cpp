// Typed text that the dictionary may not know, through what the search page
// and the command ask of it: the suggestions (at most five, each naming a
// verb of the base) and the verbs guessed by analogy (a verb-shaped
// infinitive, read in its own small database). The first byte chooses the
// accent mode (bit 0); the rest is cp1252 as it stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "BaseChargee.h"
#include "database/BaseVerbes.h"
#include "recognition/Inconnus.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const CBaseVerbes* base = &BaseChargee();
    static CInconnus* inconnus[2] = {new CInconnus(ReconnaisseurCharge(), false),
                                     new CInconnus(ReconnaisseurCharge(), true)};
    if (taille == 0 || taille > 200)
        return 0;
    const std::string texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const AideTexte aide = inconnus[donnees[0] & 1]->Aide(texte);
    if (aide.suggestions.size() > CSuggestions::kMaxSuggestions)
        std::abort();
    for (const Suggestion& s : aide.suggestions)
        if (s.verbe < 0 || s.verbe >= base->NbVerbes || s.texte.empty())
            std::abort();
    if (aide.devine && (aide.lecture.lecture.verbe != CVerbeDevine::kVerbeDevine ||
                        !CAnalogie::FormeDeVerbe(aide.lecture.infinitif)))
        std::abort();
    return 0;
}
