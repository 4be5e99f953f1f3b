#include "cli/TsvWriter.h"

#include <charconv>
#include <cstring>

#include "engine/Moteur.h"
#include "platform/Codec.h"

namespace quorvel::cli {

void EcritTsv(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
              int temps) {
    EcritTsv(sortie, base, verbe, formes, temps, verbe);
}

void EcritTsv(std::string& sortie, const CBaseVerbes& base, int verbe, std::int32_t formes,
              int temps, int numero) {
    // Each line is assembled in a local buffer and appended at once: a
    // million lines for --tout, with no allocation of their own.
    char debut[16 + kTailleInfinitif * 3];
    char* fin = std::to_chars(debut, debut + 16, numero).ptr;
    *fin++ = '\t';
    fin = EcritCp1252EnUtf8(base.Verbes[verbe].Infinitif, fin);
    *fin++ = '\t';
    const std::size_t tailleDebut = static_cast<std::size_t>(fin - debut);

    char mot[kTaillePhrase];
    char phrase[kTaillePhrase];
    char ligne[sizeof debut + 8 + 3 * (2 * kTaillePhrase) + 1];
    for (int t = 0; t < kChampsSection; ++t) {
        if (temps >= 0 && t != temps)
            continue;
        for (int p = 0; p < kPersonnes; ++p) {
            moteur::FormeVerbe(base, verbe, t, p, mot, sizeof mot, formes, 0);
            moteur::Conjugue(base, verbe, t, p, phrase, sizeof phrase, formes, 0);
            char* l = ligne;
            std::memcpy(l, debut, tailleDebut);
            l += tailleDebut;
            l = std::to_chars(l, l + 4, t).ptr;
            *l++ = '\t';
            *l++ = static_cast<char>('0' + p);
            *l++ = '\t';
            l = EcritCp1252EnUtf8(mot, l);
            *l++ = '\t';
            l = EcritCp1252EnUtf8(phrase, l);
            *l++ = '\n';
            sortie.append(ligne, static_cast<std::size_t>(l - ligne));
        }
    }
}

} // namespace quorvel::cli
