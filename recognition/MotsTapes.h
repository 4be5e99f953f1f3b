// The words of a typed text as the suggestions and the verbs guessed by
// analogy look at them: cut at recognition's separators (and tabs and line
// breaks), each word's verb part ending at its first hyphen (googles-tu),
// in lower case, with where it lies in the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recognition/Analyseur.h"
#include "recognition/LettresFrancaises.h"

namespace quorvel {

// True when `suite`, what follows a hyphen, begins with a pronoun that a
// hyphen puts after a verb: the inverted subject, the euphonic t, an object
// of the imperative.
inline bool PronomApresTiret(std::string_view suite) {
    const std::string mot = lettres::EnMinuscules(suite.substr(0, suite.find('-')));
    // t', m' and what follows them: va-t'en, donne-m'en.
    if (mot.size() >= 2 && (mot[0] == 't' || mot[0] == 'm') && (mot[1] == '\'' || mot[1] == '\x92'))
        return true;
    for (const char* pronom :
         {"je",  "tu",  "il", "elle", "on",  "nous", "vous", "ils", "elles", "t",
          "moi", "toi", "le", "la",   "les", "lui",  "leur", "y",   "en",    "ce"})
        if (mot == pronom)
            return true;
    return false;
}

struct MotTape {
    std::size_t debut = 0, fin = 0; // the verb part is texte[debut, fin)
    bool apostrophe = false;        // an apostrophe follows the word (j', qu')
    std::string minuscules;         // the verb part in lower case
};

inline std::vector<MotTape> MotsTapes(std::string_view texte) {
    auto separe = [](char c) {
        return CAnalyseur::EstSeparateur(c) || c == '\t' || c == '\n' || c == '\r';
    };
    std::vector<MotTape> mots;
    std::size_t i = 0;
    while (i < texte.size()) {
        if (separe(texte[i])) {
            ++i;
            continue;
        }
        std::size_t fin = i;
        while (fin < texte.size() && !separe(texte[fin]))
            ++fin;
        MotTape m;
        m.debut = i;
        m.fin = fin;
        // A hyphen before a pronoun ends the verb (googles-tu, forwarde-le);
        // one inside a compound verb does not (entre-googler).
        for (std::size_t tiret = texte.substr(i, fin - i).find('-', 1);
             tiret != std::string_view::npos;
             tiret = texte.substr(i, fin - i).find('-', tiret + 1)) {
            if (PronomApresTiret(texte.substr(i + tiret + 1, fin - i - tiret - 1))) {
                m.fin = i + tiret;
                break;
            }
        }
        m.apostrophe = fin < texte.size() && (texte[fin] == '\'' || texte[fin] == '\x92');
        m.minuscules = lettres::EnMinuscules(texte.substr(m.debut, m.fin - m.debut));
        mots.push_back(std::move(m));
        i = fin;
    }
    return mots;
}

} // namespace quorvel
