// The auxiliary of a compound tense: which verb (`AuxiliaireDe`) and its word
// (`FormeAuxiliaire`), a form of "avoir" or "être" in the tense that the
// compound tense is built on.
#include "engine/Mot.h"

namespace quorvel::moteur {

// The pronominal voice takes "être" only for a verb whose `Voix` admits it:
// *chanter* keeps "avoir" (*j'ai chanté*). The passive flag is not looked at:
// `Conjugue` builds the passive voice from the words of "être" itself. A verb
// that takes either auxiliary takes the one `formes` choose, else its usual
// one (data/particularites.inc); a choice that the verb does not allow is
// ignored.
int AuxiliaireDe(const CBaseVerbes& base, int verbe, std::int32_t formes) {
    if (!VerbeValide(base, verbe))
        return -1;
    const EntreeVerbe& entree = base.Verbes[verbe];
    if (VoixDe(entree, formes).pronominale || entree.Auxiliaire == 2)
        return kVerbeEtre;
    if (entree.Auxiliaire != 3)
        return kVerbeAvoir;
    if (formes & AUXILIAIRE_ETRE)
        return kVerbeEtre;
    if (formes & AUXILIAIRE_AVOIR)
        return kVerbeAvoir;
    return (Particularites(entree.Infinitif) & kAuxiliaireUsuelEtre) ? kVerbeEtre : kVerbeAvoir;
}

int FormeAuxiliaire(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
                    std::size_t taille, std::int32_t formes) {
    if (out && taille > 0)
        out[0] = '\0';
    if (!CaseValide(base, verbe, temps, personne))
        return 0;
    const int tempsAuxiliaire = kTempsAuxiliaire[temps];
    if (tempsAuxiliaire < 0)
        return 1; // a simple tense: no auxiliary
    return FormeSimple(base, AuxiliaireDe(base, verbe, formes), tempsAuxiliaire, personne, out,
                       taille, 0);
}

bool Impersonnel(const CBaseVerbes& base, int verbe, std::int32_t formes) {
    if (!VerbeValide(base, verbe))
        return false;
    const EntreeVerbe& entree = base.Verbes[verbe];
    const unsigned particularites = Particularites(entree.Infinitif);
    return (particularites &
            (VoixDe(entree, formes).pronominale ? kPronominaleImpersonnelle : kVerbeImpersonnel)) != 0;
}

} // namespace quorvel::moteur
