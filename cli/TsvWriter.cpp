#include "cli/TsvWriter.h"

#include "platform/Codec.h"

namespace quorvel::cli {

void EcritTsv(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
              int temps) {
    const std::string debut =
        std::to_string(verbe) + "\t" + Cp1252VersUtf8(base.Verbes[verbe].Infinitif) + "\t";
    char mot[kTaillePhrase];
    char phrase[kTaillePhrase];
    for (int t = 0; t < kChampsSection; ++t) {
        if (temps >= 0 && t != temps)
            continue;
        for (int p = 0; p < kPersonnes; ++p) {
            base.FormeSimple(verbe, t, p, mot, sizeof mot, 0);
            base.Conjugue(verbe, t, p, phrase, sizeof phrase, formes, 0);
            sortie += debut;
            sortie += std::to_string(t);
            sortie += '\t';
            sortie += static_cast<char>('0' + p);
            sortie += '\t';
            sortie += Cp1252VersUtf8(mot);
            sortie += '\t';
            sortie += Cp1252VersUtf8(phrase);
            sortie += '\n';
        }
    }
}

} // namespace quorvel::cli
