// CAnalyseur: cuts a typed text into words, recognises the subject
// pronouns, the negation words, "que" and the reflexive pronouns, looks every
// other word up in the index of forms, chooses among its readings with what
// the whole text says, combines an auxiliary with a participle and lets the
// pronoun decide the person. Each analysis returns what it read as a
// CLecture; the analyser keeps only its working state between two words.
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
#include "recognition/Lecture.h"

namespace quorvel {

class CBaseVerbes;

class CAnalyseur {
public:
    // Without a database no word is found. `accentsExacts` is the mode of
    // the `Accent` setting: false (its default) folds accents, so that *a*
    // finds *à*; true makes them count.
    CAnalyseur() = default;
    explicit CAnalyseur(const CBaseVerbes& base, bool accentsExacts = false)
        : base_(&base), accentsExacts_(accentsExacts) {}
    virtual ~CAnalyseur() = default;
    CAnalyseur(const CAnalyseur&) = delete;
    CAnalyseur& operator=(const CAnalyseur&) = delete;

    // Store a reference that the analyser never frees.
    void SetBase(const CBaseVerbes& base) { base_ = &base; }
    void SetBase(const CBaseVerbes* base) { base_ = base; }
    void SetAccentsExacts(bool exacts) { accentsExacts_ = exacts; }
    bool AccentsExacts() const { return accentsExacts_; }

    // Recognises the whole typed text (cp1252, any length; a zero byte ends
    // it). The reading has no verb (`Trouvee()` false) when nothing was
    // recognised, an empty text included.
    CLecture Analyse(const char* texte);
    CLecture Analyse(std::string_view texte);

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
    // state; `lu` keeps its memory from one text to the next.
    void Lit(std::string_view texte, TexteLu& lu) const;
    // Between the two, a few texts later: asks the memory for the index's
    // records of the words, now that their cases are near.
    void PrepareFiches(const TexteLu& lu) const;
    CLecture Analyse(const TexteLu& lu);

    // The word separators: space ' ! ? . , " the digits 1 to 9, and the
    // typographic apostrophe (0x92), which counts as an apostrophe.
    static bool EstSeparateur(char c);

private:
    // Sets the working state to its values before the first word.
    void Reinitialise();
    // The readings of one verb word (lower case, n bytes), the best first
    // by the rules above; the auxiliary rules then take it.
    void TraiteVerbe(const char* mot, std::size_t n, CIndexFormes::Cle cleIndex, const TexteLu& lu);
    // The auxiliary rules for a found word.
    void AppliqueVerbe(int v, int t, int r);
    // Resolution after the last word.
    void Resout();
    // The verb words of a text read by Lit, each with its length and key.
    template <typename F> static void PourChaqueMotLu(const TexteLu& lu, F&& f);

    const CBaseVerbes* base_ = nullptr;
    bool accentsExacts_ = false;

    // The working state of one analysis; Analyse returns what it holds at
    // the end as a CLecture.
    std::int32_t personne = -1;       // person row
    std::int32_t temps = -1;          // tense index
    std::int32_t verbe = -1;          // verb index
    std::int32_t verbeAux = -1;       // pending auxiliary: 0 avoir, 1 être, -1 none
    std::int32_t tempsAux = -1;       // tense of the pending auxiliary word
    std::int32_t personneAux = -1;    // row of the pending auxiliary word
    std::int32_t negation = 0;        // 1 when a negation word was typed
    std::int32_t personnePronom = -1; // person of the typed subject pronoun
    std::int32_t pronominale = 0;     // 1 when a reflexive pronoun was typed
    std::int32_t interrogative = 0;   // 1 when inverted (mange-t-il) or ending with "?"

    TexteLu lu_; // Analyse(texte)'s, kept for its memory
};

} // namespace quorvel
