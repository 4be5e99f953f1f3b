// CLecture: what recognition read in one typed text. A value: the analyser
// returns it and keeps nothing of it, so that every reader (the search page,
// the quiz, the command line) holds its own.
#pragma once

#include <cstdint>

namespace quorvel {

struct CLecture {
    std::int32_t verbe = -1;          // verb index, -1 when no verb was recognised
    std::int32_t temps = -1;          // tense index 0 to 20
    std::int32_t personne = -1;       // person row (0 to 5; for tense 20 alone, 0 to 3)
    std::int32_t personnePronom = -1; // person of the typed subject pronoun, -1 for none
    std::int32_t negation = 0;        // 1 when a negation word was typed
    std::int32_t pronominale = 0;     // 1 when a reflexive pronoun was typed
    std::int32_t interrogative = 0;   // 1 when inverted (mange-t-il) or ending with "?"
    std::int32_t passive = 0;         // 1 for "être" and the participle of a passive verb
                                      // (il est aimé), in the tense of "être"

    bool Trouvee() const { return verbe != -1; }
    explicit operator bool() const { return Trouvee(); }
    bool operator==(const CLecture&) const = default;
};

} // namespace quorvel
