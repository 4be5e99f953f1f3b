// The common verbs of French, the most used first, compiled in from
// data/verbes_courants.txt by tools/common_verbs.py. Recognition prefers a
// common verb to a rare homograph (recognition/IndexFormes.h keeps each
// verb's rank).
#pragma once

#include <cstddef>

namespace quorvel {

extern const char* const kVerbesCourants[]; // infinitives, cp1252
extern const std::size_t kNbVerbesCourants;

} // namespace quorvel
