// CPropJeux: the "Jouer" page (template 172), the quiz on the conjugation of
// one person of one tense, by default the first person singular of the
// present indicative of a common verb. A verb is drawn at random, the user
// types its form, the page says whether it is right and keeps the score.
// Three lists choose the verbs drawn (common ones or all), the tense and the
// person. Start-up adds it to the sheet as the fourth tab.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/Page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class CBaseVerbes;

class CPropJeux : public CPage {
    Q_OBJECT
public:
    // The draw's source: a pseudo-random integer from 0 to 32767.
    using Generateur = std::function<int()>;
    static constexpr int kTirageMax = 32767;

    // Seeds the page's own generator once, from the current time.
    explicit CPropJeux(QWidget* parent = nullptr);
    static constexpr int kModele = 172; // the page's dialog template

    void SetBase(const CBaseVerbes* base);
    // Replaces the generator (tests draw known verbs); call before the page
    // is first shown.
    void SetGenerateur(Generateur generateur) { generateur_ = std::move(generateur); }

    // Page initialisation, once the references are set: the first question.
    // It runs by itself when the page is first shown.
    void OnInitDialog();

    // Draws a verb (and the tense and the person when the lists leave them
    // to chance) and shows the question; the answer box, the answer label
    // and the score stay as they are.
    void NouvelleQuestion();
    // "Score : right/asked".
    void AfficheScore();
    // "La solution ?": shows the expected answer; the question counts as lost.
    void MontreSolution();
    // "Je valide ma réponse.": checks the typed answer. An empty answer is
    // not an answer: nothing changes.
    void VerifieReponse();
    // "Suivant": back to asking, with a new verb.
    void QuestionSuivante();
    // "Annuler le score": once the user confirms (`Confirme`), counters to 0,
    // the verdict cleared and a new question to answer.
    void RemetScore();

    // The expected answers for the question asked (cp1252): the sentence of
    // each spelling of the verb ("je paie", "je paye"), the first being the
    // one shown. A verb that exists only as a pronominal verb is asked in
    // the pronominal voice ("je me souviens").
    std::vector<std::string> Solutions() const;
    // The first of them.
    std::string Solution() const;
    // The index into `nb` drawable verbs that the draw `r` gives.
    static int IndexTire(int r, int nb);

    // The verbs the draw chooses from for `temps` and `personne`, in table
    // order: the common verbs (or all), each infinitive once, that have a
    // form there. Without arguments, for the question asked.
    const std::vector<int>& VerbesTirables(int temps, int personne) const;
    const std::vector<int>& VerbesTirables() const {
        return VerbesTirables(TempsCourant, PersonneCourante);
    }
    // The tenses the quiz offers, in table order: those with six persons
    // but the imperative.
    const std::vector<int>& TempsProposes() const { return temps_; }

    // The three lists: common verbs or all; a tense of `TempsProposes` or,
    // after them, any; a person (0 to 5) or, after them, any. A change
    // asks a new question.
    QComboBox* ChoixVerbes() const { return choixVerbes_; }
    QComboBox* ChoixTemps() const { return choixTemps_; }
    QComboBox* ChoixPersonne() const { return choixPersonne_; }

    // Asks the user before the score is reset; the page's own asks with a
    // message box, tests answer for the user.
    using Confirmation = std::function<bool()>;
    void SetConfirmation(Confirmation confirmation) { confirme_ = std::move(confirmation); }

    std::int32_t NbQuestions = 0; // answers checked plus solutions shown
    std::int32_t NbBonnes = 0;    // answers found right
    std::int32_t VerbeCourant = -1;
    std::int32_t TempsCourant = 0;     // the tense asked
    std::int32_t PersonneCourante = 0; // the person row asked

    // Lays the controls out again at the sheet's zoom, the labels grown to
    // their texts.
    void AppliqueZoom(double facteur) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AgranditTextes();
    void RemplitChoix();
    // Right when the typed words are those of an expected answer, in any
    // case, the subject pronoun (and "que") free to be left out, the
    // negative form accepted.
    bool ReponseJuste(const QString& reponse) const;
    // The form flags the question on verb entry `verbe` is asked with.
    std::int32_t Formes(int verbe) const;
    // The entries of the verb list that share `verbe`'s infinitive (its
    // other spellings), `verbe` first.
    std::vector<int> Orthographes(int verbe) const;
    // The two states: asking (solution and validate enabled) or answered
    // ("Suivant" enabled).
    void Repond(bool repondu);
    // Shows the verdict and tells assistive technologies.
    void MontreVerdict(const QString& verdict);
    bool Confirme();

    // In the order of the template's controls they stand for.
    QPushButton* valide_ = nullptr;      // 1040
    QPushButton* suivant_ = nullptr;     // 1070
    QPushButton* solution_ = nullptr;    // 1039
    QPushButton* annule_ = nullptr;      // 1042
    QLineEdit* reponse_ = nullptr;       // 1041
    QLabel* verbe_ = nullptr;            // 1006
    QLabel* question_ = nullptr;         // 1069
    QLabel* resultat_ = nullptr;         // 1068
    QLabel* score_ = nullptr;            // 1067
    QComboBox* choixVerbes_ = nullptr;   // 1080
    QComboBox* choixTemps_ = nullptr;    // 1081
    QComboBox* choixPersonne_ = nullptr; // 1082

    const CBaseVerbes* base_ = nullptr;
    Generateur generateur_;
    Confirmation confirme_;
    std::vector<int> temps_;
    // For each entry, the first entry of its infinitive.
    std::vector<int> premiere_;
    std::vector<int> courants_; // first entries of the common verbs, sorted
    // Drawable verbs by list (0 common, 1 all), tense and person, made the
    // first time they are asked for.
    mutable std::vector<std::vector<int>> tirables_;
    mutable std::vector<bool> tirablesFaits_;
    bool initialisee_ = false;
};

} // namespace quorvel
