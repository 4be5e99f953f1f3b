// The auxiliary word of a compound tense (`FormeAuxiliaire`): a form of
// "avoir" or "être" in the tense that the compound tense is built on.
#include "engine/Mot.h"

namespace quorvel {

// The pronominal flag selects "être" only for a verb whose `Voix` admits the
// pronominal voice: *chanter* keeps "avoir" (*j'ai chanté*). The passive
// flag is not looked at: `Conjugue` builds the passive voice from the words
// of "être" itself.
int CBaseVerbes::FormeAuxiliaire(int verbe, int temps, int personne, char* out, std::size_t taille,
                                 std::int32_t formes) const {
    if (out && taille > 0)
        out[0] = '\0';
    if (!moteur::VerbeValide(*this, verbe) || temps < 0 || temps >= kNbTemps)
        return 1;
    int tempsAuxiliaire = kTempsAuxiliaire[temps];
    if (tempsAuxiliaire < 0)
        return 1;
    const EntreeVerbe& entree = Verbes[verbe];
    bool pronominale = (formes & VOIX_PRONOMINALE) && (entree.Voix & kVoixPronominale);
    int auxiliaire = pronominale || entree.Auxiliaire == 2 ? kVerbeEtre : kVerbeAvoir;
    FormeSimple(auxiliaire, tempsAuxiliaire, personne, out, taille, 0);
    return 1;
}

} // namespace quorvel
