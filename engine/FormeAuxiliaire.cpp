// The auxiliary of a compound tense: which verb (`AuxiliaireDe`) and its word
// (`FormeAuxiliaire`), a form of "avoir" or "être" in the tense that the
// compound tense is built on.
#include "engine/Mot.h"

namespace quorvel {

// The pronominal voice takes "être" only for a verb whose `Voix` admits it:
// *chanter* keeps "avoir" (*j'ai chanté*). The passive flag is not looked at:
// `Conjugue` builds the passive voice from the words of "être" itself. A verb
// that takes either auxiliary takes the one `formes` choose, else its usual
// one (data/particularites.inc); a choice that the verb does not allow is
// ignored.
int CBaseVerbes::AuxiliaireDe(int verbe, std::int32_t formes) const {
    if (!moteur::VerbeValide(*this, verbe))
        return -1;
    const EntreeVerbe& entree = Verbes[verbe];
    if (moteur::VoixDe(entree, formes).pronominale || entree.Auxiliaire == 2)
        return kVerbeEtre;
    if (entree.Auxiliaire != 3)
        return kVerbeAvoir;
    if (formes & AUXILIAIRE_ETRE)
        return kVerbeEtre;
    if (formes & AUXILIAIRE_AVOIR)
        return kVerbeAvoir;
    return (moteur::Particularites(entree.Infinitif) & moteur::kAuxiliaireUsuelEtre) ? kVerbeEtre
                                                                                      : kVerbeAvoir;
}

int CBaseVerbes::FormeAuxiliaire(int verbe, int temps, int personne, char* out, std::size_t taille,
                                 std::int32_t formes) const {
    if (out && taille > 0)
        out[0] = '\0';
    if (!moteur::VerbeValide(*this, verbe) || temps < 0 || temps >= kNbTemps)
        return 1;
    int tempsAuxiliaire = kTempsAuxiliaire[temps];
    if (tempsAuxiliaire < 0)
        return 1;
    FormeSimple(AuxiliaireDe(verbe, formes), tempsAuxiliaire, personne, out, taille, 0);
    return 1;
}

bool CBaseVerbes::Impersonnel(int verbe, std::int32_t formes) const {
    if (!moteur::VerbeValide(*this, verbe))
        return false;
    const EntreeVerbe& entree = Verbes[verbe];
    const unsigned particularites = moteur::Particularites(entree.Infinitif);
    return (particularites & (moteur::VoixDe(entree, formes).pronominale
                                  ? moteur::kPronominaleImpersonnelle
                                  : moteur::kVerbeImpersonnel)) != 0;
}

} // namespace quorvel
