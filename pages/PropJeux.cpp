#include "pages/PropJeux.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <ctime>
#include <random>

#include "database/BaseVerbes.h"
#include "detail/ConjugationSheet.h"
#include "platform/qt/Texte.h"
#include "resources/Ids.h"

namespace quorvel {

namespace {

constexpr int kIndicatifPresent = 0;
constexpr int kPremierePersonne = 0;

// The words of a typed text, cut as recognition cuts them: at each
// separator, an apostrophe staying at the end of its word ("j'", "m'"),
// any other separator dropped. Empty words are left out.
std::vector<std::string> Mots(const std::string& texte) {
    std::vector<std::string> mots;
    std::string mot;
    for (std::size_t i = 0; i < texte.size() && texte[i] != '\0'; ++i) {
        const char c = texte[i];
        mot += c;
        if (!CAnalyseur::EstSeparateur(c) && i + 1 != texte.size())
            continue;
        if (CAnalyseur::EstSeparateur(c) && c != '\'')
            mot.pop_back();
        if (!mot.empty())
            mots.push_back(mot);
        mot.clear();
    }
    return mots;
}

// Lower case of the ASCII letters: enough for the reflexive pronouns.
std::string MinusculesAscii(std::string mot) {
    for (char& c : mot)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return mot;
}

} // namespace

CPropJeux::CPropJeux(QWidget* parent) : CPage(172, parent) {
    // Seeded once, from the time in seconds.
    generateur_ = [moteur = std::minstd_rand(static_cast<unsigned>(std::time(nullptr)))]() mutable {
        return std::uniform_int_distribution<int>(0, kTirageMax)(moteur);
    };

    ConstruitControles();
    valide_ = Controle<QPushButton>(IDC_JEU_VALIDE);
    suivant_ = Controle<QPushButton>(IDC_JEU_SUIVANT);
    solution_ = Controle<QPushButton>(IDC_JEU_SOLUTION);
    annule_ = Controle<QPushButton>(IDC_JEU_ANNULE_SCORE);
    reponse_ = Controle<QLineEdit>(IDC_JEU_SAISIE);
    verbe_ = Controle<QLabel>(IDC_JEU_VERBE);
    question_ = Controle<QLabel>(IDC_JEU_PERSONNE);
    resultat_ = Controle<QLabel>(IDC_JEU_REPONSE);
    score_ = Controle<QLabel>(IDC_JEU_SCORE);

    connect(solution_, &QPushButton::clicked, this, &CPropJeux::MontreSolution);
    connect(valide_, &QPushButton::clicked, this, &CPropJeux::VerifieReponse);
    connect(suivant_, &QPushButton::clicked, this, &CPropJeux::QuestionSuivante);
    connect(annule_, &QPushButton::clicked, this, &CPropJeux::RemetScore);
    // Enter in the answer box presses the default button, as in a dialog;
    // once answered, that button is disabled and Enter does nothing.
    connect(reponse_, &QLineEdit::returnPressed, valide_, &QPushButton::click);

    AgranditTextes();

    // The question names the answer box; the verb asked is its description.
    question_->setBuddy(reponse_);
    reponse_->setAccessibleDescription(verbe_->text());
}

void CPropJeux::AppliqueZoom() {
    CPage::AppliqueZoom();
    AgranditTextes();
}

// The template gives the score label 8 units, a little less than a line of
// the dialog font here: a label grows to hold its text where the space below
// it is free.
void CPropJeux::AgranditTextes() {
    for (QLabel* texte : {verbe_, question_, resultat_, score_}) {
        QRect zone = texte->geometry();
        zone.setHeight(std::max(zone.height(), texte->heightForWidth(zone.width())));
        bool libre = true;
        for (QWidget* autre : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            libre = libre && (autre == texte || !autre->geometry().intersects(zone));
        if (libre)
            texte->setGeometry(zone);
    }
}

void CPropJeux::SetBase(CBaseVerbes* base) {
    base_ = base;
    analyseur_.SetBase(base);
    tirables_.clear();
    if (!base_)
        return;
    // A verb without a first person of the present (impersonal, defective,
    // without a model) would be a question without a solution.
    char forme[kTaillePhrase];
    for (int v = 0; v < base_->NbVerbes; ++v)
        if (base_->FormeSimple(v, kIndicatifPresent, kPremierePersonne, forme, sizeof forme, 0) &&
            forme[0] != '\0')
            tirables_.push_back(v);
}

void CPropJeux::OnInitDialog() {
    if (initialisee_ || !base_)
        return;
    initialisee_ = true;
    NouvelleQuestion();
    // The user types the answer at once.
    reponse_->setFocus();
}

void CPropJeux::showEvent(QShowEvent* event) {
    CPage::showEvent(event);
    if (!initialisee_)
        OnInitDialog();
}

int CPropJeux::IndexTire(int r, int nb) {
    if (nb <= 0)
        return -1;
    r = std::clamp(r, 0, kTirageMax);
    const int index = static_cast<int>(static_cast<long long>(r) * nb / kTirageMax);
    return index >= nb ? nb - 1 : index;
}

void CPropJeux::NouvelleQuestion() {
    const int index = IndexTire(generateur_(), static_cast<int>(tirables_.size()));
    if (index < 0)
        return;
    VerbeCourant = tirables_[index];

    char infinitif[kTailleInfinitif];
    base_->Infinitif(VerbeCourant, infinitif, sizeof infinitif);
    verbe_->setText(QStringLiteral("Verbe :") + VersQString(infinitif));
    question_->setText(
        QStringLiteral("Conjugaison : 1\u00E8re pers. du singulier, Indicatif Pr\u00E9sent"));
    reponse_->setAccessibleDescription(verbe_->text());
}

void CPropJeux::AfficheScore() {
    score_->setText(QString::asprintf("Score : %02d/%02d", NbBonnes, NbQuestions));
}

std::int32_t CPropJeux::Formes() const {
    // A verb that exists only as a pronominal verb is asked with its
    // reflexive pronoun: "je souviens" is not French.
    return base_ ? FormesAffichees(*base_, VerbeCourant, 0) : 0;
}

std::string CPropJeux::Solution() const {
    if (!base_ || VerbeCourant < 0)
        return {};
    char phrase[kTaillePhrase];
    base_->Conjugue(VerbeCourant, kIndicatifPresent, kPremierePersonne, phrase, sizeof phrase,
                    Formes(), 0);
    return phrase;
}

void CPropJeux::Repond(bool repondu) {
    solution_->setEnabled(!repondu);
    valide_->setEnabled(!repondu);
    suivant_->setEnabled(repondu);
}

void CPropJeux::MontreSolution() {
    Repond(true);
    resultat_->setText(QStringLiteral("R\u00E9ponse : ") + VersQString(Solution()));
    ++NbQuestions;
    AfficheScore();
}

bool CPropJeux::ReponseJuste(const std::string& reponse) {
    if (!base_ || VerbeCourant < 0)
        return false;
    // Recognition says whether the answer is in the first person. It
    // chooses one verb for a form that several verbs share (je suis: être
    // before suivre), so the verb itself is checked below, on the form.
    const CLecture lecture = analyseur_.Analyse(reponse);
    if (!lecture || lecture.personne != kPremierePersonne)
        return false;

    // Recognition may have folded accents (the `Accent` setting) and takes
    // any tense; the quiz asks for the present, spelt right. The verb word
    // is the last typed word that is one of the verb's forms.
    char present[kTaillePhrase];
    base_->FormeSimple(VerbeCourant, kIndicatifPresent, kPremierePersonne, present, sizeof present,
                       0);
    auto estFormeDuVerbe = [&](const std::string& mot) {
        char forme[kTaillePhrase];
        for (int t = 0; t < base_->NbTemps; ++t)
            for (int r = 0; r < kPersonnes; ++r)
                if (base_->FormeSimple(VerbeCourant, t, r, forme, sizeof forme, 0) &&
                    forme[0] != '\0' && mot == forme)
                    return true;
        return false;
    };
    const std::vector<std::string> mots = Mots(reponse);
    int verbe = -1;
    for (int i = static_cast<int>(mots.size()) - 1; i >= 0 && verbe < 0; --i)
        if (estFormeDuVerbe(mots[i]))
            verbe = i;
    if (verbe < 0 || mots[verbe] != present)
        return false;

    // In the pronominal voice the reflexive pronoun comes right before the
    // verb word, as in the solution ("me", or "m'" before a vowel).
    if (Formes() & VOIX_PRONOMINALE) {
        const std::vector<std::string> attendus = Mots(Solution());
        if (attendus.size() < 2 || verbe < 1 ||
            MinusculesAscii(mots[verbe - 1]) != attendus[attendus.size() - 2])
            return false;
    }
    return true;
}

void CPropJeux::VerifieReponse() {
    const std::string reponse = VersCp1252(reponse_->text());
    const bool juste = ReponseJuste(reponse);
    Repond(true);
    ++NbQuestions;
    if (juste) {
        resultat_->setText(QStringLiteral("Correct"));
        ++NbBonnes;
    } else {
        resultat_->setText(QStringLiteral("Faux : ") + VersQString(Solution()));
    }
    AfficheScore();
}

void CPropJeux::QuestionSuivante() {
    Repond(false);
    NouvelleQuestion();
    // The user types the next answer at once; the last one stays, selected.
    reponse_->setFocus();
    reponse_->selectAll();
}

void CPropJeux::RemetScore() {
    NbQuestions = 0;
    NbBonnes = 0;
    NouvelleQuestion();
    AfficheScore();
}

} // namespace quorvel
