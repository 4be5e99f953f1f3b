// CAnalyseur: cuts a typed text into words, recognises the subject
// pronouns and the negation words, looks every other word up with
// CBaseVerbes::ChercheForme, combines an auxiliary with a participle and lets
// the pronoun decide the person. It holds the result of the last recognition,
// which the search page, the detail dialog and the quiz read.
#pragma once

#include <cstdint>
#include <string_view>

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
    const CBaseVerbes* base = nullptr;

    // The 16 word separators: space ' ! ? . , " and the digits 1 to 9.
    static bool EstSeparateur(char c);

private:
    // One complete word (zero-terminated, cp1252, as typed).
    void TraiteMot(const char* mot);
    // The auxiliary rules for a found word.
    void AppliqueVerbe(int v, int t, int r);
    // Resolution after the last word.
    void Resout();
};

} // namespace quorvel
