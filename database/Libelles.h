// The labels of a verb's group and transitivity, as the search page, the
// detail dialog and `conjugaison` show them (cp1252).
#pragma once

namespace quorvel {

struct EntreeVerbe;

// "1er groupe", "2ème groupe", "3ème groupe"; null for any other group.
const char* LibelleGroupe(int groupe);
// "Transitif - Intransitif", "Transitif", "Intransitif", or "" for neither.
const char* LibelleTransitivite(const EntreeVerbe& entree);

} // namespace quorvel
