// CPropJeux: the "Jouer" page (template 172), the quiz on the first person
// singular of the present indicative. A verb is drawn at random, the user
// types its form, the page says whether it is right and keeps the score.
// Start-up adds it to the sheet as the fourth tab.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recognition/Analyseur.h"

#include "platform/qt/Page.h"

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

    void SetBase(CBaseVerbes* base);
    // Replaces the generator (tests draw known verbs); call before the page
    // is first shown.
    void SetGenerateur(Generateur generateur) { generateur_ = std::move(generateur); }

    // Page initialisation, once the references are set: the first question.
    // It runs by itself when the page is first shown.
    void OnInitDialog();

    // Draws a verb and shows it with the question; the answer box, the
    // answer label and the score stay as they are.
    void NouvelleQuestion();
    // "Score : right/asked".
    void AfficheScore();
    // "La solution ?": shows the expected answer; the question counts as lost.
    void MontreSolution();
    // "Je valide ma réponse.": checks the typed answer.
    void VerifieReponse();
    // "Suivant": back to asking, with a new verb.
    void QuestionSuivante();
    // "Annuler le score": counters to 0 and a new verb; the buttons keep
    // their state.
    void RemetScore();

    // The expected answer for `VerbeCourant` (cp1252): "je mange", or
    // "je me souviens" for a verb that exists only as a pronominal verb.
    std::string Solution() const;
    // The index into `nb` drawable verbs that the draw `r` gives.
    static int IndexTire(int r, int nb);
    // The verbs the draw chooses from, in table order: those that have a
    // first person singular of the present indicative.
    const std::vector<int>& VerbesTirables() const { return tirables_; }

    std::int32_t NbQuestions = 0; // answers checked plus solutions shown
    std::int32_t NbBonnes = 0;    // answers found right
    std::int32_t VerbeCourant = -1;

    // Lays the controls out again at the sheet's zoom, the labels grown to
    // their texts.
    void AppliqueZoom() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AgranditTextes();
    // Right when recognition gives the verb asked at person 0 and the typed
    // verb word is its present form, spelt exactly (reflexive pronoun
    // included for a pronominal verb).
    bool ReponseJuste(const std::string& reponse);
    // The form flags the question is asked and checked with.
    std::int32_t Formes() const;
    // The two states: asking (solution and validate enabled) or answered
    // ("Suivant" enabled).
    void Repond(bool repondu);

    // In the order of the template's controls they stand for.
    QPushButton* valide_ = nullptr;   // 1040
    QPushButton* suivant_ = nullptr;  // 1070
    QPushButton* solution_ = nullptr; // 1039
    QPushButton* annule_ = nullptr;   // 1042
    QLineEdit* reponse_ = nullptr;    // 1041
    QLabel* verbe_ = nullptr;         // 1006
    QLabel* question_ = nullptr;      // 1069
    QLabel* resultat_ = nullptr;      // 1068
    QLabel* score_ = nullptr;         // 1067

    CBaseVerbes* base_ = nullptr;
    // The quiz's own recognition: reading an answer never changes what the
    // other pages show.
    CAnalyseur analyseur_;
    Generateur generateur_;
    std::vector<int> tirables_;
    bool initialisee_ = false;
};

} // namespace quorvel
