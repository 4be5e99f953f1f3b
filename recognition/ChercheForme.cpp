// CBaseVerbes::ChercheForme and its reference scan.
#include "recognition/ChercheForme.h"

#include "recognition/IndexFormes.h"

namespace quorvel {

int ChercheFormeReference(const CBaseVerbes& base, const char* mot, int* verbe, int* temps,
                          int* personne, int accents) {
    auto formeSimple = [&base](int v, int t, int r, bool plier, char* tampon) -> const char* {
        base.FormeSimple(v, t, r, tampon, kTailleForme, 0);
        if (plier)
            CBaseVerbes::OteAccents(tampon);
        return tampon;
    };
    return ParcoursChercheForme(base, formeSimple, mot, verbe, temps, personne, accents);
}

int CBaseVerbes::ChercheForme(const char* mot, int* verbe, int* temps, int* personne,
                              int accents) const {
    if (!mot || !mot[0] || !RecherchePossible(*this))
        return 0;
    // The index is set by ConstruitIndexFormes once the tables have loaded;
    // without it (not set, or no memory for it) the scan answers.
    if (IndexFormes)
        return IndexFormes->Cherche(mot, verbe, temps, personne, accents);
    return ChercheFormeReference(*this, mot, verbe, temps, personne, accents);
}

} // namespace quorvel
