// The word search of recognition: the verb, tense and person row of one
// typed word.
//
// `ChercheForme` answers from the recogniser's index of forms
// (recognition/IndexFormes.h, the installed file or one built for other
// tables). The original scan, which builds the forms of every verb in turn,
// stays here as the reference implementation: for every word in both accent
// modes, the index's readings must be exactly those the scan can find
// (ParcoursLectures), in its order, the first being the scan's own answer
// (ChercheFormeReference).
// tests/recognition_test.cpp checks it on a sample and on small databases,
// tests/recognition_sweep_test.cpp on every form of the shipped data.
#pragma once

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "database/BaseVerbes.h"
#include "engine/Moteur.h"

namespace quorvel {

// The engine's word buffer: no form that FormeSimple builds is this long, so
// a longer word is never found.
constexpr int kTailleForme = 80;

// Tenses that the search tries, in its order; each with rows 0 to 5.
// The past participle comes first, then the simple tenses, then the
// infinitive and the present participle. Compound tenses are never tried.
constexpr int kTempsRecherche[] = {20, 0, 2, 4, 6, 8, 10, 12, 14, 17, 19};
constexpr int kNbTempsRecherche = sizeof(kTempsRecherche) / sizeof(kTempsRecherche[0]);

// True when verb `verbe` has a model whose header field 2 is "c": the verbs
// that the second pass of the search tries without the first-letter test.
// Verbs without a model (Modele 0 or 255) are never marked.
inline bool VerbeMarqueC(const CBaseVerbes& base, int verbe) {
    int m = base.Verbes[verbe].Modele;
    if (m == kSansModele || m == kVerbeDefectif || m > base.NbModeles)
        return false;
    return std::strcmp(base.Modeles[m - 1].Champs[0][2], "c") == 0;
}

// True when the tables the search reads (verb list and model table) are loaded.
inline bool RecherchePossible(const CBaseVerbes& base) {
    return (base.Charge & kChargeVerbes) && (base.Charge & kChargeModeles) && base.Verbes &&
           base.Modeles;
}

// Byte-for-byte equality of two zero-terminated texts (strcmp(a, b) == 0,
// inline: the scan compares short texts tens of thousands of times).
inline bool Egaux(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The form whose first byte the first pass compares with the word's: the
// present "je" form; for a verb that has none, the present "il" form (the
// impersonal verbs: il advient), else the infinitive.
template <typename SourceFormes>
const char* FormePremiereLettre(SourceFormes&& forme, int v, bool plier, char* tampon) {
    for (auto [t, r] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{17, 0}}) {
        const char* f = forme(v, t, r, plier, tampon);
        if (f[0])
            return f;
    }
    return "";
}

// The reference scan, over a source of forms. `forme(v, t, r, plier, tampon)`
// returns the form that FormeSimple (no marks) builds for verb v, tense t and
// row r, folded with OteAccents when `plier` is true; it may build it in
// `tampon` (kTailleForme bytes) or return a text of its own. The reference
// passes FormeSimple itself; a test may pass a cache of its results.
template <typename SourceFormes>
int ParcoursChercheForme(const CBaseVerbes& base, SourceFormes&& forme, const char* mot, int* verbe,
                         int* temps, int* personne, int accents) {
    // 1. An empty word finds nothing.
    if (!mot || !mot[0] || !RecherchePossible(base))
        return 0;
    // With accents ignored, a form spelt exactly as typed still comes before
    // the forms that only match once accents are folded: "je mange" is the
    // present, not the participle "mangé" folded to "mange".
    if (accents == 0 && ParcoursChercheForme(base, forme, mot, verbe, temps, personne, 1))
        return 1;
    // 2. A private copy, folded when accents is 0. A word as long as the
    // engine's buffer cannot equal any form.
    std::size_t n = ::strnlen(mot, kTailleForme);
    if (n >= static_cast<std::size_t>(kTailleForme))
        return 0;
    char copie[kTailleForme];
    std::memcpy(copie, mot, n + 1);
    const bool plier = accents == 0;
    if (plier)
        CBaseVerbes::OteAccents(copie);

    char tampon[kTailleForme];
    auto essaie = [&](int v) {
        for (int t : kTempsRecherche)
            for (int r = 0; r < kPersonnes; ++r) {
                const char* f = forme(v, t, r, plier, tampon);
                if (f[0] && Egaux(f, copie)) {
                    if (verbe)
                        *verbe = v;
                    if (temps)
                        *temps = t;
                    if (personne)
                        *personne = r;
                    return true;
                }
            }
        return false;
    };

    // 3. First pass: the verbs whose present "je" form (FormePremiereLettre)
    // begins with the word's first byte, in table order.
    for (int v = 0; v < base.NbVerbes; ++v) {
        const char* premiere = FormePremiereLettre(forme, v, plier, tampon);
        if (!premiere[0] || premiere[0] != copie[0])
            continue;
        if (essaie(v))
            return 1;
    }
    // 4. Second pass: the verbs of the models marked "c", without the test.
    for (int v = 0; v < base.NbVerbes; ++v)
        if (VerbeMarqueC(base, v) && essaie(v))
            return 1;
    // 5. Nothing matched.
    return 0;
}

// Every reading that the scan can find, in its order: the same passes and
// tests as ParcoursChercheForme, without stopping at the first equal form;
// a reading that both passes reach is given once, by the first. With
// accents folded (0), the readings spelt exactly as typed come first
// (`trouve(v, t, r, true)`), then those that only match once folded and were
// not given already (`trouve(v, t, r, false)`). The reference of the index's
// lists (recognition/IndexFormes.h).
template <typename SourceFormes, typename Rappel>
void ParcoursLectures(const CBaseVerbes& base, SourceFormes&& forme, const char* mot, int accents,
                      Rappel&& trouve) {
    if (!mot || !mot[0] || !RecherchePossible(base))
        return;
    std::size_t n = ::strnlen(mot, kTailleForme);
    if (n >= static_cast<std::size_t>(kTailleForme))
        return;
    char tampon[kTailleForme];
    // One mode; `deja(v, t, r)` tells a reading given before.
    auto passe = [&](const char* copie, bool plier, bool exacte, auto&& deja) {
        auto essaie = [&](int v) {
            for (int t : kTempsRecherche)
                for (int r = 0; r < kPersonnes; ++r) {
                    const char* f = forme(v, t, r, plier, tampon);
                    if (f[0] && Egaux(f, copie) && !deja(v, t, r))
                        trouve(v, t, r, exacte);
                }
        };
        std::vector<bool> premiere(static_cast<std::size_t>(base.NbVerbes), false);
        for (int v = 0; v < base.NbVerbes; ++v) {
            const char* p = FormePremiereLettre(forme, v, plier, tampon);
            if (p[0] && p[0] == copie[0]) {
                premiere[static_cast<std::size_t>(v)] = true;
                essaie(v);
            }
        }
        for (int v = 0; v < base.NbVerbes; ++v)
            if (VerbeMarqueC(base, v) && !premiere[static_cast<std::size_t>(v)])
                essaie(v);
    };
    // The readings spelt as typed (the exact mode), kept to leave them out
    // of the folded ones.
    std::vector<int> exactes; // v << 16 | t << 8 | r
    auto garde = [&](int v, int t, int r) {
        exactes.push_back(v << 16 | t << 8 | r);
        return false;
    };
    passe(mot, false, true, garde);
    if (accents != 0)
        return;
    char copie[kTailleForme];
    std::memcpy(copie, mot, n + 1);
    CBaseVerbes::OteAccents(copie);
    passe(copie, true, false, [&](int v, int t, int r) {
        for (int e : exactes)
            if (e == (v << 16 | t << 8 | r))
                return true;
        return false;
    });
}

// The reference implementation: the scan over FormeSimple, with
// the arguments and results of `ChercheForme`. With accents
// folded (0), both first look for the word spelt exactly as typed.
int ChercheFormeReference(const CBaseVerbes& base, const char* mot, int* verbe, int* temps,
                          int* personne, int accents);

class CReconnaisseur;

// The word search: the verb, tense and person row of one typed word
// (cp1252), from the recogniser's index of forms, or by the reference scan
// when it has none. Returns 1 and sets the outputs when found, 0 leaving
// them untouched otherwise.
int ChercheForme(const CReconnaisseur& reconnaisseur, const char* mot, int* verbe, int* temps,
                 int* personne, int accents);

} // namespace quorvel
