// CAnalyseur: cuts a typed text into words, recognises the subject
// pronouns, the negation words, "que" and the reflexive pronouns, looks every
// other word up in the index of forms, chooses among its readings with what
// the whole text says, combines an auxiliary with a participle and lets the
// pronoun decide the person. It holds the result of the last recognition,
// which the search page, the detail dialog and the quiz read.
//
// Choosing a reading. A word may be several forms (*mange*: present or
// subjunctive, first or third person; *finis*: present, passé simple or a
// plural participle; *faut*: falloir or faillir). The readings are ranked by,
// in this order:
//   1. the context: after an auxiliary, the past participle; after a hyphen
//      and a pronoun that only an imperative takes (*lave-toi*), the
//      imperative of that person; with a subject pronoun, a simple personal
//      form of that person, and the past participle last;
//   2. after *que*, a subjunctive;
//   3. a form spelt exactly as typed before one that only matches once
//      accents are folded;
//   4. without *que*, an indicative or a conditional;
//   5. in a pronominal text, a verb entry that has the pronominal voice;
//   6. a common verb before a rarer one (data/verbes_courants.txt);
//   7. the order of the word search (verb list order, then its tense order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "recognition/IndexFormes.h"

namespace quorvel {

class CBaseVerbes;
class CParametres;

class CAnalyseur {
public:
    // Start-up constructs it, then gives it the database and the settings.
    // Readers must not rely on the results before the first Reinitialise or
    // Analyse; the fields start at their reset values all the same.
    CAnalyseur() = default;
    CAnalyseur(const CBaseVerbes& base, const CParametres& parametres);
    virtual ~CAnalyseur() = default;
    CAnalyseur(const CAnalyseur&) = delete;
    CAnalyseur& operator=(const CAnalyseur&) = delete;

    // Store a reference that the analyser never frees.
    void SetBase(const CBaseVerbes& base) { this->base = &base; }
    void SetBase(const CBaseVerbes* base) { this->base = base; }
    void SetParametres(const CParametres& parametres) { this->parametres = &parametres; }
    void SetParametres(const CParametres* parametres) { this->parametres = parametres; }

    // Sets the result fields to their reset values; returns 1.
    int Reinitialise();

    // Recognises the whole typed text (cp1252, any length; a zero byte ends
    // it). Returns 1 when a verb was recognised (`verbe` is not -1), else 0.
    // An empty text returns 0 and leaves every field as it was.
    int Analyse(const char* texte);
    int Analyse(std::string_view texte);

    // What Analyse reads of a text before it looks anything up: what the
    // whole text says (pronoun, negation, que, reflexive pronouns, the parts
    // after a hyphen) and its verb words in lower case.
    class TexteLu {
    public:
        TexteLu() = default;

    private:
        friend class CAnalyseur;
        bool vide = true;
        bool que = false;   // "que" or "qu'" typed
        int imperatif = -1; // row of the imperative a hyphen asks for, 6 any row, -1 none
        std::int32_t personnePronom = -1, negation = 0, pronominale = 0, interrogative = 0;
        // The verb words: a length byte, the index's key (4 bytes, see
        // CIndexFormes::Prepare), the word, a zero byte.
        std::string mots;
    };

    // Analyse in two steps, for a caller that analyses many texts: Lit
    // reads `texte` into `lu` and asks the memory for the index's cases of
    // its words without waiting for them; Analyse(lu) then does the rest,
    // with the same results as Analyse(texte). Reading each text a few
    // texts ahead of its analysis makes the waits for memory of several
    // searches overlap instead of following one another. Lit changes no
    // result field; `lu` keeps its memory from one text to the next.
    void Lit(std::string_view texte, TexteLu& lu) const;
    // Between the two, a few texts later: asks the memory for the index's
    // records of the words, now that their cases are near.
    void PrepareFiches(const TexteLu& lu) const;
    int Analyse(const TexteLu& lu);

    // The recognition state. Without settings, accents are folded
    // (the default of the `Accent` setting); without a database no word is
    // found.
    const CParametres* parametres = nullptr;
    std::int32_t personne = -1;       // person row (0 to 5; for tense 20 alone, 0 to 3)
    std::int32_t temps = -1;          // tense index 0 to 20
    std::int32_t verbe = -1;          // verb index
    std::int32_t verbeAux = -1;       // pending auxiliary: 0 avoir, 1 être, -1 none
    std::int32_t tempsAux = -1;       // tense of the pending auxiliary word
    std::int32_t personneAux = -1;    // row of the pending auxiliary word
    std::int32_t negation = 0;        // 1 when a negation word was typed
    std::int32_t personnePronom = -1; // person of the typed subject pronoun
    std::int32_t pronominale = 0;     // 1 when a reflexive pronoun was typed
    std::int32_t interrogative = 0;   // 1 when inverted (mange-t-il) or ending with "?"
    const CBaseVerbes* base = nullptr;

    // The word separators: space ' ! ? . , " the digits 1 to 9, and the
    // typographic apostrophe (0x92), which counts as an apostrophe.
    static bool EstSeparateur(char c);

private:
    // The readings of one verb word (lower case, n bytes), the best first
    // by the rules above; the auxiliary rules then take it.
    void TraiteVerbe(const char* mot, std::size_t n, CIndexFormes::Cle cleIndex, const TexteLu& lu);
    // The auxiliary rules for a found word.
    void AppliqueVerbe(int v, int t, int r);
    // Resolution after the last word.
    void Resout();
    // The verb words of a text read by Lit, each with its length and key.
    template <typename F> static void PourChaqueMotLu(const TexteLu& lu, F&& f);

    TexteLu lu_; // Analyse(texte)'s, kept for its memory
};

} // namespace quorvel
