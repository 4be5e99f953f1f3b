#include "database/Libelles.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "database/BaseVerbes.h"

namespace quorvel {

namespace {

// The entries of the 1990 spelling, written by tools/import_verbs.py. Both
// spellings of céder share the infinitive: the model tells them apart.
struct Entree1990 {
    const char* infinitif; // cp1252
    int modele;
};

constexpr Entree1990 kOrthographe1990[] = {
#include "data/orthographe1990.inc"
};

} // namespace

const char* LibelleGroupe(int groupe) {
    switch (groupe) {
    case 1:
        return "1er groupe";
    case 2:
        return "2\xE8me groupe";
    case 3:
        return "3\xE8me groupe";
    default:
        return nullptr;
    }
}

const char* LibelleTransitivite(const EntreeVerbe& entree) {
    if (entree.Transitif == 1)
        return entree.Intransitif == 1 ? "Transitif - Intransitif" : "Transitif";
    return entree.Intransitif == 1 ? "Intransitif" : "";
}

const char* LibelleOrthographe(const EntreeVerbe& entree) {
    // The table's order: the bytes of the infinitive (strcmp compares them
    // as unsigned char), then the model.
    auto avant = [](const Entree1990& a, const EntreeVerbe& e) {
        const int c = std::strcmp(a.infinitif, e.Infinitif);
        return c < 0 || (c == 0 && a.modele < e.Modele);
    };
    auto fin = std::end(kOrthographe1990);
    auto it = std::lower_bound(std::begin(kOrthographe1990), fin, entree, avant);
    const bool trouve =
        it != fin && it->modele == entree.Modele && std::strcmp(it->infinitif, entree.Infinitif) == 0;
    return trouve ? "orthographe de 1990" : nullptr;
}

} // namespace quorvel
