// The labels of a verb's group, transitivity and spelling, as the search
// page, the detail dialog and `conjugaison` show them (cp1252).
#pragma once

namespace quorvel {

struct EntreeVerbe;

// "1er groupe", "2ème groupe", "3ème groupe"; null for any other group.
const char* LibelleGroupe(int groupe);
// "Transitif - Intransitif", "Transitif", "Intransitif", or "" for neither.
const char* LibelleTransitivite(const EntreeVerbe& entree);
// "orthographe de 1990" for an entry of the 1990 spelling (affuter, the
// second céder: il cèdera), null for any other.
const char* LibelleOrthographe(const EntreeVerbe& entree);

} // namespace quorvel
