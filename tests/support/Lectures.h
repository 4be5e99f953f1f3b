// The readings of a word as lists, from the index of forms and from the
// reference scan, for the tests that compare them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"
#include "recognition/IndexFormes.h"
#include "recognition/Reconnaisseur.h"

namespace quorvel::test {

struct LectureListe {
    int verbe, temps, personne;
    bool exacte;
    bool operator==(const LectureListe&) const = default;
};
using Liste = std::vector<LectureListe>;

inline std::ostream& operator<<(std::ostream& os, const LectureListe& l) {
    return os << "(" << l.verbe << ", " << l.temps << ", " << l.personne
              << (l.exacte ? ", exact)" : ", folded)");
}

// Every reading that `index` gives for `mot`.
inline Liste ListeIndex(const CIndexFormes& index, const char* mot, int accents) {
    Liste liste;
    std::vector<LectureTrouvee> l(static_cast<std::size_t>(index.MaxLectures()) + 1);
    const int nb = index.Lectures(mot, accents, l.data(), static_cast<int>(l.size()));
    for (int i = 0; i < nb; ++i)
        liste.push_back(
            {l[i].lecture.verbe, l[i].lecture.temps, l[i].lecture.personne, l[i].exacte});
    return liste;
}

// The same from a recogniser's index (none: no reading).
inline Liste ListeIndex(const CReconnaisseur& reconnaisseur, const char* mot, int accents) {
    return reconnaisseur.Index() ? ListeIndex(*reconnaisseur.Index(), mot, accents) : Liste();
}

// Every reading that the scan over `forme` finds (see ParcoursLectures).
template <typename SourceFormes>
Liste ListeParcours(const CBaseVerbes& base, SourceFormes&& forme, const char* mot, int accents) {
    Liste liste;
    ParcoursLectures(base, forme, mot, accents, [&](int v, int t, int r, bool exacte) {
        liste.push_back({v, t, r, exacte});
    });
    return liste;
}

// The same over FormeSimple itself.
inline Liste ListeReference(const CBaseVerbes& base, const char* mot, int accents) {
    auto formeSimple = [&base](int v, int t, int r, bool plier, char* tampon) -> const char* {
        moteur::FormeSimple(base, v, t, r, tampon, kTailleForme, 0);
        if (plier)
            CBaseVerbes::OteAccents(tampon);
        return tampon;
    };
    return ListeParcours(base, formeSimple, mot, accents);
}

} // namespace quorvel::test
