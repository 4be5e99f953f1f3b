// The "Jouer" page, driven as a user drives it, with a generator that draws
// known verbs: the question, the two states of the buttons, the score, the
// check of an answer and the draw itself.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <map>

#include "app/DlgSheet.h"
#include "database/BaseVerbes.h"
#include "desktop/Texte.h"
#include "pages/PropJeux.h"
#include "settings/Parametres.h"
#include "tests/support/TestDatabase.h"

using namespace quorvel;

namespace {

const CBaseVerbes& Base() {
    return test::BaseEmbarquee();
}

int Verbe(const std::string& infinitifUtf8) {
    return test::IndexVerbe(Base(), infinitifUtf8);
}

// The page wired as start-up wires it; the generator hands out the draws
// queued in `tirages` (0 once they are used up).
class PageJeux : public ::testing::Test {
protected:
    PageJeux() {
        page.SetBase(&Base());
        page.SetGenerateur([this] {
            if (tirages.empty())
                return 0;
            int r = tirages.front();
            tirages.pop_front();
            return r;
        });
        page.SetConfirmation([this] {
            ++confirmations;
            return confirme;
        });
    }

    // A draw that gives the verb `infinitifUtf8`.
    int TirageDe(const std::string& infinitifUtf8) const {
        const std::vector<int>& tirables = page.VerbesTirables();
        auto i = std::find(tirables.begin(), tirables.end(), Verbe(infinitifUtf8));
        EXPECT_NE(i, tirables.end()) << infinitifUtf8;
        const long long index = i - tirables.begin();
        const long long n = static_cast<long long>(tirables.size());
        return static_cast<int>((index * CPropJeux::kTirageMax + n - 1) / n);
    }
    // The next questions ask these verbs, in this order.
    void Demande(std::initializer_list<const char*> infinitifs) {
        for (const char* infinitif : infinitifs)
            tirages.push_back(TirageDe(infinitif));
    }

    QPushButton* Bouton(int id) const { return page.Controle<QPushButton>(id); }
    QPushButton* Valide() const { return Bouton(1040); }
    QPushButton* Suivant() const { return Bouton(1070); }
    QPushButton* Solution() const { return Bouton(1039); }
    QPushButton* Annule() const { return Bouton(1042); }
    QLineEdit* Reponse() const { return page.Controle<QLineEdit>(1041); }
    QString Texte(int id) const { return page.Controle<QLabel>(id)->text(); }
    QString LabelVerbe() const { return Texte(1006); }
    QString LabelQuestion() const { return Texte(1069); }
    QString LabelReponse() const { return Texte(1068); }
    QString LabelScore() const { return Texte(1067); }

    // Asking: solution and validate enabled, "Suivant" disabled; answered:
    // the other way round.
    void AttendEtat(bool repondu) const {
        EXPECT_EQ(Solution()->isEnabled(), !repondu);
        EXPECT_EQ(Valide()->isEnabled(), !repondu);
        EXPECT_EQ(Suivant()->isEnabled(), repondu);
    }

    // Types the answer as the user would (QTest's keyClicks knows only
    // ASCII keys, an accented letter is its own key with its text) and
    // presses Enter.
    void Repond(const QString& texte) {
        Reponse()->selectAll();
        QTest::keyClick(Reponse(), Qt::Key_Backspace);
        for (QChar c : texte) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Reponse(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Reponse(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
        QTest::keyClick(Reponse(), Qt::Key_Return);
    }

    // Whether the user confirms a reset of the score, and how many times
    // they were asked.
    bool confirme = true;
    int confirmations = 0;
    std::deque<int> tirages;
    CPropJeux page;
};

const QString kQuestion = "Conjugaison : 1ère pers. du singulier, Indicatif Présent";

TEST_F(PageJeux, PremierAffichageEtDeuxSolutionsDeSuite) {
    Demande({"manger", "finir", "aller"});
    page.show();

    EXPECT_EQ(LabelVerbe(), "Verbe : manger");
    EXPECT_EQ(LabelQuestion(), kQuestion);
    // The template's texts, until the first answer.
    EXPECT_EQ(LabelScore(), "Score : 00/00");
    EXPECT_EQ(LabelReponse(), "Réponse : ---");
    AttendEtat(false);
    EXPECT_EQ(page.focusWidget(), Reponse());
    // The answer box is named by the question before it.
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(Reponse());
    ASSERT_NE(acces, nullptr);
    EXPECT_EQ(acces->text(QAccessible::Name), kQuestion);
    EXPECT_EQ(acces->text(QAccessible::Description), "Verbe : manger");

    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je mange");
    EXPECT_EQ(LabelScore(), "Score : 00/01");
    AttendEtat(true);

    QTest::mouseClick(Suivant(), Qt::LeftButton);
    AttendEtat(false);
    EXPECT_EQ(LabelVerbe(), "Verbe : finir");
    EXPECT_EQ(LabelReponse(), "Réponse : je mange");
    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je finis");
    EXPECT_EQ(LabelScore(), "Score : 00/02");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    EXPECT_EQ(LabelVerbe(), "Verbe : aller");
    EXPECT_EQ(page.NbQuestions, 2);
    EXPECT_EQ(page.NbBonnes, 0);
}

TEST_F(PageJeux, AnnulerLeScoreDemandeConfirmationPuisPoseUneQuestionARepondre) {
    Demande({"manger", "finir", "aller"});
    page.show();
    // Nothing to lose at 00/00: no question, a new verb.
    QTest::mouseClick(Annule(), Qt::LeftButton);
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(LabelVerbe(), "Verbe : finir");

    Repond("je finis");
    EXPECT_EQ(LabelReponse(), "Correct");
    EXPECT_EQ(LabelScore(), "Score : 01/01");
    AttendEtat(true);

    // The user keeps the score: nothing changes.
    confirme = false;
    QTest::mouseClick(Annule(), Qt::LeftButton);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(LabelScore(), "Score : 01/01");
    EXPECT_EQ(LabelReponse(), "Correct");
    EXPECT_EQ(LabelVerbe(), "Verbe : finir");
    AttendEtat(true);

    // Confirmed: a new question that can be answered, the old verdict and
    // answer gone.
    confirme = true;
    QTest::mouseClick(Annule(), Qt::LeftButton);
    EXPECT_EQ(confirmations, 2);
    EXPECT_EQ(LabelScore(), "Score : 00/00");
    EXPECT_EQ(LabelReponse(), "Réponse : ---");
    EXPECT_EQ(LabelVerbe(), "Verbe : aller");
    EXPECT_EQ(Reponse()->text(), "");
    EXPECT_EQ(page.focusWidget(), Reponse());
    AttendEtat(false);
    EXPECT_EQ(page.NbQuestions, 0);
    EXPECT_EQ(page.NbBonnes, 0);
    Repond("je vais");
    EXPECT_EQ(LabelReponse(), "Correct");
    EXPECT_EQ(LabelScore(), "Score : 01/01");
}

// The page's own confirmation is a message box whose default button keeps
// the score.
TEST(PageJeuxConfirmation, LaBoiteGardeLeScoreParDefaut) {
    CPropJeux page;
    page.SetBase(&Base());
    page.show();
    page.Controle<QLineEdit>(1041)->setText(VersQString(page.Solution()));
    page.VerifieReponse();
    ASSERT_EQ(page.NbQuestions, 1);

    // Enter presses the default button.
    QString texte;
    QTimer::singleShot(0, [&texte] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        texte = boite->text();
        QTest::keyClick(boite, Qt::Key_Return);
    });
    QTest::mouseClick(page.Controle<QPushButton>(1042), Qt::LeftButton);
    EXPECT_EQ(texte, "Remettre le score (01/01) à zéro ?");
    EXPECT_EQ(page.NbQuestions, 1);

    // The other button resets it.
    QTimer::singleShot(0, [] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        for (QAbstractButton* b : boite->buttons())
            if (boite->buttonRole(b) == QMessageBox::AcceptRole)
                b->click();
    });
    QTest::mouseClick(page.Controle<QPushButton>(1042), Qt::LeftButton);
    EXPECT_EQ(page.NbQuestions, 0);
}

// From the keyboard: Enter validates, Enter again goes on; Space on "La
// solution ?" leaves the focus on "Suivant", so a second Space goes on
// instead of resetting the score; an empty answer is not counted.
TEST_F(PageJeux, AuClavier) {
    Demande({"manger", "finir", "aller", "avoir"});
    page.show();
    QTest::keyClick(Reponse(), Qt::Key_Return); // nothing typed yet
    EXPECT_EQ(LabelScore(), "Score : 00/00");
    EXPECT_EQ(LabelReponse(), "Réponse : ---");
    AttendEtat(false);

    Repond("je mange");
    EXPECT_EQ(LabelScore(), "Score : 01/01");
    QTest::keyClick(Reponse(), Qt::Key_Return);
    EXPECT_EQ(LabelVerbe(), "Verbe : finir");
    AttendEtat(false);
    EXPECT_EQ(LabelScore(), "Score : 01/01");

    Repond("   ");
    EXPECT_EQ(LabelScore(), "Score : 01/01");
    AttendEtat(false);

    Solution()->setFocus();
    QTest::keyClick(Solution(), Qt::Key_Space);
    EXPECT_EQ(LabelReponse(), "Réponse : je finis");
    EXPECT_EQ(LabelScore(), "Score : 01/02");
    ASSERT_EQ(page.focusWidget(), Suivant());
    QTest::keyClick(Suivant(), Qt::Key_Space);
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(LabelScore(), "Score : 01/02");
    EXPECT_EQ(LabelVerbe(), "Verbe : aller");
    EXPECT_EQ(page.focusWidget(), Reponse());
}

TEST_F(PageJeux, LaReponseTapeeEtSonVerdictRestentApresSuivant) {
    Demande({"manger", "finir", "manger"});
    page.show();
    Repond("je mangeais");
    EXPECT_EQ(LabelReponse(), "Faux : je mange");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    EXPECT_EQ(Reponse()->text(), "je mangeais");
    EXPECT_EQ(LabelReponse(), "Faux : je mange");
    EXPECT_EQ(LabelVerbe(), "Verbe : finir");
    // Back in the answer box, ready to type over the last answer.
    EXPECT_EQ(page.focusWidget(), Reponse());
    EXPECT_EQ(Reponse()->selectedText(), "je mangeais");

    Repond("je finis");
    EXPECT_EQ(LabelReponse(), "Correct");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    EXPECT_EQ(Reponse()->text(), "je finis");
    EXPECT_EQ(LabelReponse(), "Correct");
    EXPECT_EQ(LabelScore(), "Score : 01/02");
}

// Each answer to a question on one verb, tense and person, compared word
// for word in any case, accents included.
TEST_F(PageJeux, VerdictDesReponses) {
    const struct {
        const char* verbe;
        int temps;
        int personne;
        const char* reponse;
        bool juste;
    } cas[] = {
        {"manger", 0, 0, "je mange", true},
        {"manger", 0, 0, "mange", true}, // the subject pronoun may be left out
        {"manger", 0, 0, "Je mange.", true},
        {"manger", 0, 0, "  je   mange  ", true},
        {"manger", 0, 0, "je ne mange pas", true},
        {"manger", 0, 0, "tu manges", false},
        {"manger", 0, 0, "il mange", false},
        {"manger", 0, 0, "je Mange", true},
        {"goutter", 0, 0, "JE GOUTTE", true},
        {"céder", 0, 0, "JE CÈDE", true},
        {"manger", 0, 0, "xyz", false},
        {"finir", 0, 0, "je finis", true},
        {"avoir", 0, 0, "j'ai", true},
        {"avoir", 0, 0, "j’ai", true},
        {"avoir", 0, 0, "je ai", false},
        {"être", 0, 0, "je suis", true},
        {"aller", 0, 0, "je vais", true},
        // A form that another verb shares is this verb's present too.
        {"suivre", 0, 0, "je suis", true},
        {"vivre", 0, 0, "je vis", true},
        {"suivre", 0, 0, "tu suis", false},
        {"suivre", 0, 0, "je suivais", false},
        // Only the tense asked.
        {"manger", 0, 0, "je mangeais", false},
        {"manger", 0, 0, "j'ai mangé", false},
        {"manger", 0, 0, "je mangerai", false},
        {"manger", 0, 0, "je mange mangeais", false},
        {"manger", 0, 0, "que je mange", false},
        {"finir", 0, 0, "je finirai", false},
        // Spelling counts, accents included.
        {"céder", 0, 0, "je cède", true},
        {"céder", 0, 0, "je cede", false},
        {"céder", 0, 0, "je céde", false},
        // Both spellings of a verb that has two.
        {"sous-payer", 0, 0, "je sous-paie", true},
        {"sous-payer", 0, 0, "je sous-paye", true},
        {"payer", 0, 5, "ils paient", true},
        {"payer", 0, 5, "ils payent", true},
        {"payer", 0, 5, "ils paint", false},
        // A verb that exists only as a pronominal verb, with its reflexive
        // pronoun.
        {"souvenir", 0, 0, "je me souviens", true},
        {"souvenir", 0, 0, "Je me souviens", true},
        {"souvenir", 0, 0, "me souviens", true},
        {"souvenir", 0, 0, "je ne me souviens pas", true},
        {"souvenir", 0, 0, "je souviens", false},
        {"souvenir", 0, 0, "je te souviens", false},
        {"abstenir", 0, 0, "je m'abstiens", true},
        {"abstenir", 0, 0, "je abstiens", false},
        {"souvenir", 3, 3, "nous nous étions souvenus", true},
        // Other tenses and persons.
        {"manger", 8, 0, "que je mange", true},
        {"manger", 8, 0, "je mange", true}, // "que" may be left out too
        {"manger", 8, 2, "qu'il mange", true},
        {"manger", 1, 2, "il a mangé", true},
        {"manger", 1, 2, "a mangé", true},
        {"manger", 1, 2, "il n'a pas mangé", true},
        {"manger", 1, 2, "il mange", false},
        {"aller", 1, 3, "nous sommes allés", true},
        {"aller", 1, 3, "nous avons allé", false},
        {"finir", 4, 5, "ils finirent", true},
        {"finir", 14, 4, "vous finiriez", true},
        {"finir", 14, 4, "vous finirez", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.verbe) + " / " + c.reponse);
        CPropJeux jeu;
        jeu.SetBase(&Base());
        jeu.VerbeCourant = Verbe(c.verbe);
        jeu.TempsCourant = c.temps;
        jeu.PersonneCourante = c.personne;
        ASSERT_GE(jeu.VerbeCourant, 0);
        jeu.Controle<QLineEdit>(1041)->setText(QString::fromUtf8(c.reponse));
        jeu.VerifieReponse();
        QStringList solutions;
        for (const std::string& s : jeu.Solutions())
            solutions << VersQString(s);
        const QString attendu = c.juste ? QString("Correct") : "Faux : " + solutions.join(" ou ");
        EXPECT_EQ(jeu.Controle<QLabel>(1068)->text(), attendu);
        EXPECT_EQ(jeu.NbBonnes, c.juste ? 1 : 0);
        EXPECT_EQ(jeu.NbQuestions, 1);
    }
}

// Every verb whose two conjugations spell the first person of the present
// two ways (43 in the base): either spelling, asked on either entry, is right.
TEST_F(PageJeux, LesDeuxOrthographesDeChaqueVerbeSontJustes) {
    std::map<std::string, std::vector<int>> entrees;
    for (int v = 0; v < Base().NbVerbes; ++v)
        entrees[Base().Verbes[v].Infinitif].push_back(v);
    int verbes = 0;
    for (const auto& [infinitif, liste] : entrees) {
        if (liste.size() < 2)
            continue;
        CPropJeux jeu;
        jeu.SetBase(&Base());
        jeu.VerbeCourant = liste[0];
        const std::vector<std::string> solutions = jeu.Solutions();
        if (solutions.size() < 2)
            continue;
        ++verbes;
        for (int v : liste)
            for (const std::string& solution : solutions) {
                jeu.VerbeCourant = v;
                jeu.Controle<QLineEdit>(1041)->setText(VersQString(solution));
                jeu.VerifieReponse();
                EXPECT_EQ(jeu.Controle<QLabel>(1068)->text(), "Correct") << solution;
            }
    }
    EXPECT_EQ(verbes, 193);
}

// A verb with two spellings: the solution shows both, the draw takes it once.
TEST_F(PageJeux, UnVerbeADeuxOrthographes) {
    const int payer = Verbe("payer");
    ASSERT_STREQ(Base().Verbes[payer + 1].Infinitif, "payer");
    page.VerbeCourant = payer;
    const std::vector<std::string> solutions = page.Solutions();
    ASSERT_EQ(solutions.size(), 2u);
    EXPECT_EQ(VersQString(solutions[0]) + " / " + VersQString(solutions[1]), "je paie / je paye");
    page.ChoixVerbes()->setCurrentIndex(1);
    const std::vector<int>& tirables = page.VerbesTirables();
    EXPECT_EQ(std::count(tirables.begin(), tirables.end(), payer), 1);
    EXPECT_EQ(std::count(tirables.begin(), tirables.end(), payer + 1), 0);
}

TEST_F(PageJeux, UnVerbePronominalEstDemandeAvecSonPronom) {
    Demande({"souvenir", "souvenir"});
    page.show();
    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je me souviens");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    Repond("je souviens");
    EXPECT_EQ(LabelReponse(), "Faux : je me souviens");
    Repond("je me souviens"); // answered: Enter goes on, nothing counted
    EXPECT_EQ(LabelScore(), "Score : 00/02");
}

// Only verbs with a first person of the present are drawn, so that no
// question is without a solution.
TEST_F(PageJeux, OnNeTireQueDesVerbesQuiOntUnePremierePersonne) {
    page.ChoixVerbes()->setCurrentIndex(1); // every verb
    const std::vector<int>& tirables = page.VerbesTirables();
    for (const char* absent : {"falloir", "pleuvoir", "échoir", "neiger"}) {
        ASSERT_GE(Verbe(absent), 0) << absent;
        EXPECT_EQ(std::count(tirables.begin(), tirables.end(), Verbe(absent)), 0) << absent;
    }
    for (const char* present : {"avoir", "manger", "souvenir", "agir"})
        EXPECT_EQ(std::count(tirables.begin(), tirables.end(), Verbe(present)), 1) << present;
    EXPECT_TRUE(std::is_sorted(tirables.begin(), tirables.end()));
    EXPECT_GT(tirables.size(), Base().NbVerbes * 9u / 10);
    for (int v : tirables) {
        page.VerbeCourant = v;
        EXPECT_FALSE(page.Solution().empty()) << Base().Verbes[v].Infinitif;
    }
}

// The lists: common verbs by default; a tense and a person chosen, or left
// to chance (then drawn before the verb).
TEST_F(PageJeux, LesListesChoisissentLesVerbesLeTempsEtLaPersonne) {
    EXPECT_EQ(page.ChoixVerbes()->currentText(), "Verbes courants");
    EXPECT_EQ(page.ChoixTemps()->currentText(), "Indicatif Présent");
    EXPECT_EQ(page.ChoixPersonne()->currentText(), "je");
    const std::vector<int>& courants = page.VerbesTirables();
    auto tire = [&](const char* v) {
        return std::count(courants.begin(), courants.end(), Verbe(v)) == 1;
    };
    EXPECT_TRUE(tire("manger") && tire("être") && tire("souvenir"));
    EXPECT_FALSE(tire("décadrer") || tire("chlinguer") || tire("moulurer"));
    EXPECT_FALSE(tire("falloir")); // no first person
    EXPECT_GT(courants.size(), 500u);
    EXPECT_LT(courants.size(), 1000u);
    // The tenses offered: six persons each, the imperative left out.
    EXPECT_EQ(page.TempsProposes(),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16}));
    EXPECT_EQ(page.ChoixTemps()->count(), 16);
    EXPECT_EQ(page.ChoixTemps()->itemText(15), "Tous les temps");
    EXPECT_EQ(page.ChoixPersonne()->itemText(6), "toutes");

    const int n = static_cast<int>(page.TempsProposes().size());
    const struct {
        int temps;    // item of the tense list
        int personne; // item of the person list
        std::vector<int> tirages;
        const char* question;
        const char* solution;
    } cas[] = {
        {2, 3, {0}, "Conjugaison : 1ère pers. du pluriel, Indicatif Imparfait", "nous avions"},
        {8, 5, {0}, "Conjugaison : 3e pers. du pluriel, Subjonctif Présent", "Qu'ils aient"},
        // Any tense and person: the first ones, then the last ones.
        {n, 6, {0, 0, 0}, "Conjugaison : 1ère pers. du singulier, Indicatif Présent", "j'ai"},
        {n,
         6,
         {32767, 32767, 0},
         "Conjugaison : 3e pers. du pluriel, Conditionnel Passé 2ème Forme",
         "ils eussent eu"},
    };
    page.show();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.question);
        page.ChoixTemps()->setCurrentIndex(c.temps);
        page.ChoixPersonne()->setCurrentIndex(c.personne);
        tirages.assign(c.tirages.begin(), c.tirages.end());
        // A choice made by the user asks a new question at once.
        emit page.ChoixPersonne()->activated(c.personne);
        EXPECT_TRUE(tirages.empty());
        EXPECT_EQ(LabelVerbe(), "Verbe : avoir");
        EXPECT_EQ(LabelQuestion(), QString::fromUtf8(c.question));
        EXPECT_EQ(VersQString(page.Solution()), QString::fromUtf8(c.solution));
    }
}

// floor(r x n / 32767) over the drawable verbs, the last one for r = 32767.
TEST_F(PageJeux, BornesDuTirage) {
    page.ChoixVerbes()->setCurrentIndex(1); // every verb
    const std::vector<int>& tirables = page.VerbesTirables();
    const int n = static_cast<int>(tirables.size());
    const struct {
        int r;
        int index;
    } cas[] = {
        {0, 0},
        {1, 0},
        {16384, static_cast<int>(16384LL * n / 32767)},
        {32766, static_cast<int>(32766LL * n / 32767)},
        {32767, n - 1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CPropJeux::IndexTire(c.r, n), c.index) << c.r;
        tirages.push_back(c.r);
        page.NouvelleQuestion();
        EXPECT_EQ(page.VerbeCourant, tirables[c.index]) << c.r;
        char infinitif[kTailleInfinitif];
        Base().Infinitif(page.VerbeCourant, infinitif, sizeof infinitif);
        EXPECT_EQ(LabelVerbe(), "Verbe : " + VersQString(infinitif));
    }
    // The first and the last verb of the list.
    EXPECT_EQ(tirables.front(), Verbe("avoir"));
    EXPECT_EQ(tirables.back(), Verbe("zyeuter"));
    // A small base: r = 32767 is the last verb too, not one past it.
    EXPECT_EQ(CPropJeux::IndexTire(32767, 3), 2);
    EXPECT_EQ(CPropJeux::IndexTire(32766, 3), 2);
    EXPECT_EQ(CPropJeux::IndexTire(10922, 3), 0);
    EXPECT_EQ(CPropJeux::IndexTire(10923, 3), 1);
}

} // namespace

namespace {

// The page in the sheet after one right and one wrong answer: every text
// shows whole in its control and no two controls overlap.
// QUORVEL_CAPTURE=file.png keeps a picture of the sheet to look at.
TEST_F(PageJeux, ApresUneBonneEtUneMauvaiseReponseChaqueTexteTientDansSonControle) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    feuille.AddPage(&page);
    // The fixture's page outlives the sheet: it leaves the sheet first.
    struct Rend {
        QWidget& page;
        ~Rend() { page.setParent(nullptr); }
    } rend{page};
    page.ChoixVerbes()->setCurrentIndex(1); // every verb
    Demande({"souvenir", "déchiqueter", "manger"});
    feuille.show();
    Repond("je me souviens");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    Repond("je déchiquete");
    QApplication::processEvents();
    EXPECT_EQ(LabelScore(), "Score : 01/02");
    if (QString chemin = qEnvironmentVariable("QUORVEL_CAPTURE"); !chemin.isEmpty())
        feuille.grab().save(chemin);

    for (QLabel* texte : page.findChildren<QLabel*>())
        EXPECT_LE(texte->heightForWidth(texte->width()), texte->height())
            << texte->text().toStdString();
    for (QPushButton* bouton : page.findChildren<QPushButton*>()) {
        EXPECT_LE(bouton->sizeHint().width(), bouton->width() + 2) << bouton->text().toStdString();
        EXPECT_LE(bouton->sizeHint().height(), bouton->height() + 2)
            << bouton->text().toStdString();
    }
    // The lists show their items whole (the tense list the present; it
    // drops down wider).
    for (QComboBox* liste : {page.ChoixVerbes(), page.ChoixTemps(), page.ChoixPersonne()}) {
        for (int i = 0; i < (liste == page.ChoixTemps() ? 1 : liste->count()); ++i) {
            QStyleOptionComboBox option;
            option.initFrom(liste);
            option.currentText = liste->itemText(i);
            const QSize besoin = liste->style()->sizeFromContents(
                QStyle::CT_ComboBox, &option,
                liste->fontMetrics().size(Qt::TextSingleLine, option.currentText), liste);
            EXPECT_LE(besoin.width(), liste->width()) << option.currentText.toStdString();
        }
    }
    EXPECT_GE(page.ChoixTemps()->view()->minimumWidth(),
              page.ChoixTemps()->fontMetrics().horizontalAdvance("Subjonctif Plus-que-parfait"));
    // The typed line shows whole in the answer box.
    EXPECT_TRUE(
        Reponse()->rect().contains(Reponse()->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    std::vector<QWidget*> controles;
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            controles.push_back(w);
    for (std::size_t i = 0; i < controles.size(); ++i) {
        EXPECT_TRUE(page.rect().contains(controles[i]->geometry()));
        for (std::size_t j = i + 1; j < controles.size(); ++j)
            EXPECT_FALSE(controles[i]->geometry().intersects(controles[j]->geometry()))
                << i << " " << j;
    }
}

} // namespace
