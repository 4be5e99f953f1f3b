// The word search and its reference scan.
#include "recognition/ChercheForme.h"

#include "recognition/IndexFormes.h"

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

int ChercheForme(const CBaseVerbes& base, const char* mot, int* verbe, int* temps, int* personne,
                 int accents) {
    if (!mot || !mot[0] || !RecherchePossible(base))
        return 0;
    // The index is set by ConstruitIndexFormes once the tables have loaded;
    // without it (not set, or no memory for it) the scan answers.
    if (base.IndexFormes)
        return base.IndexFormes->Cherche(mot, verbe, temps, personne, accents);
    return ChercheFormeReference(base, mot, verbe, temps, personne, accents);
}

} // namespace quorvel
