// The table of what the flag byte of a verb cannot say (its pronominal
// voice's particulars, its usual auxiliary, an impersonal verb), written by
// tools/audit_voices.py into data/particularites.inc and looked up by
// infinitive with a binary search: the table is sorted by byte value.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/Mot.h"

namespace quorvel::moteur {

namespace {

struct Particularite {
    const char* infinitif; // cp1252
    unsigned proprietes;   // kParticipeInvariable, kSansTempsComposes... (engine/Mot.h)
};

constexpr Particularite kParticularites[] = {
#include "data/particularites.inc"
};

bool Avant(const char* a, const char* b) {
    return std::strcmp(a, b) < 0; // strcmp compares as unsigned char: the table's order
}

} // namespace

unsigned Particularites(const char* infinitif) {
    auto fin = std::end(kParticularites);
    auto it = std::lower_bound(
        std::begin(kParticularites), fin, infinitif,
        [](const Particularite& p, const char* i) { return Avant(p.infinitif, i); });
    return it != fin && std::strcmp(it->infinitif, infinitif) == 0 ? it->proprietes : 0;
}

} // namespace quorvel::moteur
