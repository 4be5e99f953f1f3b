// The auxiliary word of a compound tense (`FormeAuxiliaire`): a form of
// "avoir" or "être" in the tense that the compound tense is built on.
#include "engine/Mot.h"

namespace quorvel {

namespace {

constexpr int kAvoir = 0;
constexpr int kEtre = 1;

// The tense of the auxiliary for each tense, -1 for the tenses that are not
// compound. 16, the second form of the conditional past, takes
// the imperfect subjunctive.
constexpr int kTempsAuxiliaire[kChampsSection] = {
    -1, 0, -1, 2, -1, 4, -1, 6, -1, 8, -1, 10, -1, 12, -1, 14, 10, -1, 17, -1, -1,
};

} // namespace

// The pronominal flag selects "être" only for a verb whose `Voix` admits the
// pronominal voice: *chanter* keeps "avoir" (*j'ai chanté*). The passive
// flag is not looked at: `Conjugue` builds the passive voice from the words
// of "être" itself.
int CBaseVerbes::FormeAuxiliaire(int verbe, int temps, int personne, char* out, std::size_t taille,
                                 std::int32_t formes) const {
    if (out && taille > 0)
        out[0] = '\0';
    if (!moteur::VerbeValide(*this, verbe) || temps < 0 || temps >= kChampsSection)
        return 1;
    int tempsAuxiliaire = kTempsAuxiliaire[temps];
    if (tempsAuxiliaire < 0)
        return 1;
    const EntreeVerbe& entree = Verbes[verbe];
    bool pronominale = (formes & VOIX_PRONOMINALE) && (entree.Voix & kVoixPronominale);
    int auxiliaire = pronominale || entree.Auxiliaire == 2 ? kEtre : kAvoir;
    FormeSimple(auxiliaire, tempsAuxiliaire, personne, out, taille, 0);
    return 1;
}

} // namespace quorvel
