// The word search and its reference scan.
#include "recognition/ChercheForme.h"

#include "recognition/IndexFormes.h"
#include "recognition/Reconnaisseur.h"

namespace quorvel {

int ChercheFormeReference(const CBaseVerbes& base, const char* mot, int* verbe, int* temps,
                          int* personne, int accents) {
    auto formeSimple = [&base](int v, int t, int r, bool plier, char* tampon) -> const char* {
        moteur::FormeSimple(base, v, t, r, tampon, kTailleForme, 0);
        if (plier)
            CBaseVerbes::OteAccents(tampon);
        return tampon;
    };
    return ParcoursChercheForme(base, formeSimple, mot, verbe, temps, personne, accents);
}

int ChercheForme(const CReconnaisseur& reconnaisseur, const char* mot, int* verbe, int* temps,
                 int* personne, int accents) {
    const CBaseVerbes& base = reconnaisseur.Base();
    if (!mot || !mot[0] || !RecherchePossible(base))
        return 0;
    // Without the index (the small database of a guessed verb, or no memory
    // for it) the scan answers.
    if (const CIndexFormes* index = reconnaisseur.Index())
        return index->Cherche(mot, verbe, temps, personne, accents);
    return ChercheFormeReference(base, mot, verbe, temps, personne, accents);
}

} // namespace quorvel
