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
        const std::size_t tiret = texte.substr(i, fin - i).find('-', 1);
        if (tiret != std::string_view::npos)
            m.fin = i + tiret;
        m.apostrophe = fin < texte.size() && (texte[fin] == '\'' || texte[fin] == '\x92');
        m.minuscules = lettres::EnMinuscules(texte.substr(m.debut, m.fin - m.debut));
        mots.push_back(std::move(m));
        i = fin;
    }
    return mots;
}

} // namespace quorvel
