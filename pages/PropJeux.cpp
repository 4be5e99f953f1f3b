#include "pages/PropJeux.h"
#include "engine/Moteur.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <ctime>
#include <random>
#include <unordered_map>

#include "database/BaseVerbes.h"
#include "desktop/Accessibilite.h"
#include "desktop/Texte.h"
#include "detail/ConjugationSheet.h"
#include "recognition/VerbesCourants.h"
#include "resources/Ids.h"

namespace quorvel {

namespace {

// How the question names each person row.
const char* const kNomsPersonnes[kPersonnes] = {
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "1ère pers. du singulier"),
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "2e pers. du singulier"),
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "3e pers. du singulier"),
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "1ère pers. du pluriel"),
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "2e pers. du pluriel"),
    QT_TRANSLATE_NOOP("quorvel::CPropJeux", "3e pers. du pluriel"),
};
// The person list's items: the subject pronouns.
const char* const kPronoms[kPersonnes] = {"je", "tu", "il", "nous", "vous", "ils"};

// The words of a text as the quiz compares them: in lower case, cut at each
// separator of typed text (space ! ? . , " and the no-break space), an
// apostrophe (straight or typographic) staying at the end of its word.
QStringList Mots(const QString& texte) {
    QStringList mots;
    QString mot;
    for (QChar c : texte.toLower()) {
        if (c == QChar(0x2019))
            c = QLatin1Char('\'');
        const bool separateur = c.isSpace() || QStringLiteral("!?.,\"").contains(c);
        if (!separateur)
            mot += c;
        if (separateur || c == QLatin1Char('\'')) {
            if (!mot.isEmpty())
                mots << mot;
            mot.clear();
        }
    }
    if (!mot.isEmpty())
        mots << mot;
    return mots;
}

bool EstQue(const QString& mot) {
    return mot == QLatin1String("que") || mot == QLatin1String("qu'");
}

bool EstSujet(const QString& mot) {
    static const QStringList sujets = {"je", "j'", "tu", "il", "nous", "vous", "ils"};
    return sujets.contains(mot);
}

// The typed words `tapes` give the sentence `attendus` when they are the
// same words, or the same without its "que" and then without its subject
// pronoun.
bool MemesMots(QStringList tapes, QStringList attendus) {
    if (tapes == attendus)
        return true;
    if (!attendus.isEmpty() && EstQue(attendus.front())) {
        attendus.removeFirst();
        if (!tapes.isEmpty() && EstQue(tapes.front()))
            tapes.removeFirst();
    }
    if (tapes == attendus)
        return true;
    if (attendus.size() < 2 || !EstSujet(attendus.front()))
        return false;
    attendus.removeFirst();
    return tapes == attendus;
}

} // namespace

CPropJeux::CPropJeux(QWidget* parent) : CPage(kModele, parent) {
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
    choixVerbes_ = Controle<QComboBox>(IDC_JEU_CHOIX_VERBES);
    choixTemps_ = Controle<QComboBox>(IDC_JEU_CHOIX_TEMPS);
    choixPersonne_ = Controle<QComboBox>(IDC_JEU_CHOIX_PERSONNE);

    connect(solution_, &QPushButton::clicked, this, &CPropJeux::MontreSolution);
    connect(valide_, &QPushButton::clicked, this, &CPropJeux::VerifieReponse);
    connect(suivant_, &QPushButton::clicked, this, &CPropJeux::QuestionSuivante);
    connect(annule_, &QPushButton::clicked, this, &CPropJeux::RemetScore);
    // Enter in the answer box validates, and once answered goes on to the
    // next question, so that the quiz runs from the keyboard alone.
    connect(reponse_, &QLineEdit::returnPressed, this, [this] {
        if (valide_->isEnabled())
            VerifieReponse();
        else if (suivant_->isEnabled())
            QuestionSuivante();
    });

    // A new choice asks a new question at once; the score stays.
    question_->setWordWrap(true);
    choixVerbes_->addItems({tr("Verbes courants"), tr("Tous les verbes")});
    choixVerbes_->setAccessibleDescription(tr("Verbes"));
    choixTemps_->setAccessibleDescription(tr("Temps"));
    choixPersonne_->setAccessibleDescription(tr("Personne"));
    for (int p = 0; p < kPersonnes; ++p)
        choixPersonne_->addItem(QString::fromUtf8(kPronoms[p]));
    choixPersonne_->addItem(tr("toutes"));
    for (QComboBox* choix : {choixVerbes_, choixTemps_, choixPersonne_})
        connect(choix, &QComboBox::activated, this, [this] {
            if (initialisee_)
                QuestionSuivante();
        });

    AgranditTextes();

    // The question names the answer box; the verb asked is its description.
    question_->setBuddy(reponse_);
    reponse_->setAccessibleDescription(verbe_->text());
    confirme_ = [this] { return Confirme(); };
}

void CPropJeux::AppliqueZoom(double facteur) {
    CPage::AppliqueZoom(facteur);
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

void CPropJeux::SetBase(const CBaseVerbes* base) {
    base_ = base;
    temps_.clear();
    premiere_.clear();
    courants_.clear();
    tirables_.clear();
    tirablesFaits_.clear();
    if (base_) {
        std::unordered_map<std::string, int> premieres;
        char infinitif[kTailleInfinitif];
        for (int v = 0; v < base_->NbVerbes; ++v) {
            base_->Infinitif(v, infinitif, sizeof infinitif);
            premiere_.push_back(premieres.emplace(infinitif, v).first->second);
        }
        for (std::size_t i = 0; i < kNbVerbesCourants; ++i)
            if (auto it = premieres.find(kVerbesCourants[i]); it != premieres.end())
                courants_.push_back(it->second);
        std::sort(courants_.begin(), courants_.end());
        for (int t = 0; t < base_->NbTemps; ++t)
            if (ASujet(t))
                temps_.push_back(t);
        const std::size_t n = 2 * static_cast<std::size_t>(base_->NbTemps) * kPersonnes;
        tirables_.assign(n, {});
        tirablesFaits_.assign(n, false);
    }
    RemplitChoix();
}

void CPropJeux::RemplitChoix() {
    choixTemps_->clear();
    char nom[kTailleNomTemps];
    for (int t : temps_) {
        base_->NomTemps(t, nom, sizeof nom);
        choixTemps_->addItem(VersQString(nom));
    }
    choixTemps_->addItem(tr("Tous les temps"));
    // The list drops down as wide as its longest tense name; the box itself
    // is narrower, the question names the tense in full.
    int largeur = 0;
    for (int i = 0; i < choixTemps_->count(); ++i)
        largeur = std::max(largeur,
                           choixTemps_->fontMetrics().horizontalAdvance(choixTemps_->itemText(i)));
    choixTemps_->view()->setMinimumWidth(
        largeur + 2 * choixTemps_->fontMetrics().averageCharWidth() +
        choixTemps_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

const std::vector<int>& CPropJeux::VerbesTirables(int temps, int personne) const {
    static const std::vector<int> aucun;
    if (!base_ || temps < 0 || temps >= base_->NbTemps || personne < 0 || personne >= kPersonnes)
        return aucun;
    const bool tous = choixVerbes_->currentIndex() == 1;
    const std::size_t cle =
        (static_cast<std::size_t>(tous) * base_->NbTemps + temps) * kPersonnes + personne;
    if (!tirablesFaits_[cle]) {
        tirablesFaits_[cle] = true;
        // A verb without that form (impersonal, defective, without a model)
        // would be a question without a solution.
        char forme[kTaillePhrase];
        auto aUneForme = [&](int v) {
            return moteur::FormeSimple(*base_, v, temps, personne, forme, sizeof forme, 0) &&
                   forme[0] != '\0';
        };
        std::vector<int>& tirables = tirables_[cle];
        if (tous) {
            for (int v = 0; v < base_->NbVerbes; ++v)
                if (premiere_[v] == v && aUneForme(v))
                    tirables.push_back(v);
        } else {
            std::copy_if(courants_.begin(), courants_.end(), std::back_inserter(tirables),
                         aUneForme);
        }
    }
    return tirables_[cle];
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
    if (!base_ || temps_.empty())
        return;
    // The tense and the person first, when the lists leave them to chance.
    const int choixTemps = choixTemps_->currentIndex();
    TempsCourant = choixTemps >= 0 && choixTemps < static_cast<int>(temps_.size())
                       ? temps_[choixTemps]
                       : temps_[IndexTire(generateur_(), static_cast<int>(temps_.size()))];
    const int choixPersonne = choixPersonne_->currentIndex();
    PersonneCourante = choixPersonne >= 0 && choixPersonne < kPersonnes
                           ? choixPersonne
                           : IndexTire(generateur_(), kPersonnes);
    const std::vector<int>& tirables = VerbesTirables();
    const int index = IndexTire(generateur_(), static_cast<int>(tirables.size()));
    if (index < 0)
        return;
    VerbeCourant = tirables[index];

    char infinitif[kTailleInfinitif];
    base_->Infinitif(VerbeCourant, infinitif, sizeof infinitif);
    verbe_->setText(tr("Verbe : %1").arg(VersQString(infinitif)));
    char temps[kTailleNomTemps];
    base_->NomTemps(TempsCourant, temps, sizeof temps);
    question_->setText(
        tr("Conjugaison : %1, %2").arg(tr(kNomsPersonnes[PersonneCourante]), VersQString(temps)));
    reponse_->setAccessibleDescription(verbe_->text());
}

void CPropJeux::AfficheScore() {
    score_->setText(tr("Score : %1/%2")
                        .arg(NbBonnes, 2, 10, QLatin1Char('0'))
                        .arg(NbQuestions, 2, 10, QLatin1Char('0')));
}

std::int32_t CPropJeux::Formes(int verbe) const {
    // A verb that exists only as a pronominal verb is asked with its
    // reflexive pronoun: "je souviens" is not French.
    return base_ ? FormesAffichees(*base_, verbe, 0) : 0;
}

std::vector<int> CPropJeux::Orthographes(int verbe) const {
    std::vector<int> entrees;
    if (!base_ || verbe < 0 || verbe >= base_->NbVerbes)
        return entrees;
    entrees.push_back(verbe);
    for (int v = 0; v < base_->NbVerbes; ++v)
        if (v != verbe && premiere_[v] == premiere_[verbe])
            entrees.push_back(v);
    return entrees;
}

std::vector<std::string> CPropJeux::Solutions() const {
    std::vector<std::string> solutions;
    char phrase[kTaillePhrase];
    for (int v : Orthographes(VerbeCourant))
        if (moteur::Conjugue(*base_, v, TempsCourant, PersonneCourante, phrase, sizeof phrase,
                             Formes(v), 0) &&
            phrase[0] != '\0' &&
            std::find(solutions.begin(), solutions.end(), phrase) == solutions.end())
            solutions.push_back(phrase);
    return solutions;
}

std::string CPropJeux::Solution() const {
    const std::vector<std::string> solutions = Solutions();
    return solutions.empty() ? std::string() : solutions.front();
}

void CPropJeux::Repond(bool repondu) {
    // A button about to be disabled hands the keyboard on to "Suivant", not
    // to the next one in the tab order ("Annuler le score").
    const QWidget* focus = focusWidget();
    const bool focusSurUnBouton = focus == solution_ || focus == valide_;
    suivant_->setEnabled(repondu);
    if (repondu && focusSurUnBouton)
        suivant_->setFocus();
    solution_->setEnabled(!repondu);
    valide_->setEnabled(!repondu);
}

void CPropJeux::MontreVerdict(const QString& verdict) {
    resultat_->setText(verdict);
    // A screen reader says it: the label's new name, and the answer box's
    // description while the answer is on show (the box usually has the
    // focus, and a reader reads the focused object's new description).
    QAccessibleEvent nom(resultat_, QAccessible::NameChanged);
    EnvoieEvenement(nom);
    QAccessibleEvent alerte(resultat_, QAccessible::Alert);
    EnvoieEvenement(alerte);
    reponse_->setAccessibleDescription(verdict);
}

void CPropJeux::MontreSolution() {
    Repond(true);
    QStringList solutions;
    for (const std::string& s : Solutions())
        solutions << VersQString(s);
    MontreVerdict(tr("Réponse : %1").arg(solutions.join(tr(" ou "))));
    ++NbQuestions;
    AfficheScore();
}

bool CPropJeux::ReponseJuste(const QString& reponse) const {
    if (!base_ || VerbeCourant < 0)
        return false;
    const QStringList tapes = Mots(reponse);
    char phrase[kTaillePhrase];
    for (int v : Orthographes(VerbeCourant))
        for (std::int32_t negative : {0, static_cast<int>(FORME_NEGATIVE)})
            if (moteur::Conjugue(*base_, v, TempsCourant, PersonneCourante, phrase, sizeof phrase,
                                 Formes(v) | negative, 0) &&
                phrase[0] != '\0' && MemesMots(tapes, Mots(VersQString(phrase))))
                return true;
    return false;
}

void CPropJeux::VerifieReponse() {
    if (reponse_->text().trimmed().isEmpty()) {
        reponse_->setFocus();
        return;
    }
    const bool juste = ReponseJuste(reponse_->text());
    Repond(true);
    ++NbQuestions;
    if (juste) {
        ++NbBonnes;
        MontreVerdict(tr("Correct"));
    } else {
        QStringList solutions;
        for (const std::string& s : Solutions())
            solutions << VersQString(s);
        MontreVerdict(tr("Faux : %1").arg(solutions.join(tr(" ou "))));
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

bool CPropJeux::Confirme() {
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Quorvel"),
                      tr("Remettre le score (%1/%2) à zéro ?")
                          .arg(NbBonnes, 2, 10, QLatin1Char('0'))
                          .arg(NbQuestions, 2, 10, QLatin1Char('0')),
                      QMessageBox::NoButton, window());
    QPushButton* oui = boite.addButton(tr("Remettre à zéro"), QMessageBox::AcceptRole);
    QPushButton* non = boite.addButton(tr("Garder le score"), QMessageBox::RejectRole);
    // A key pressed by mistake keeps the score.
    boite.setDefaultButton(non);
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

void CPropJeux::RemetScore() {
    // Nothing to lose at 00/00; otherwise the user says so first.
    if (NbQuestions > 0 && !(confirme_ && confirme_()))
        return;
    NbQuestions = 0;
    NbBonnes = 0;
    resultat_->setText(TexteModele("Réponse : ---"));
    AfficheScore();
    QuestionSuivante();
    reponse_->clear();
}

} // namespace quorvel
