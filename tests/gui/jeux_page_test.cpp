// The "Jouer" page, driven as a user drives it, with a generator that draws
// known verbs: the question, the two states of the buttons, the score, the
// check of an answer and the draw itself.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <deque>

#include "app/DlgSheet.h"
#include "settings/Parametres.h"
#include "database/BaseVerbes.h"
#include "pages/PropJeux.h"
#include "platform/qt/Texte.h"
#include "tests/support/TestDatabase.h"

using namespace quorvel;

namespace {

CBaseVerbes& Base() {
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

    std::deque<int> tirages;
    CPropJeux page;
};

const QString kQuestion = "Conjugaison : 1ère pers. du singulier, Indicatif Présent";

TEST_F(PageJeux, PremierAffichageEtDeuxSolutionsDeSuite) {
    Demande({"manger", "finir", "aller"});
    page.show();

    EXPECT_EQ(LabelVerbe(), "Verbe :manger");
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
    EXPECT_EQ(acces->text(QAccessible::Description), "Verbe :manger");

    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je mange");
    EXPECT_EQ(LabelScore(), "Score : 00/01");
    AttendEtat(true);
    // Enter does nothing once answered.
    QTest::keyClick(Reponse(), Qt::Key_Return);
    EXPECT_EQ(LabelScore(), "Score : 00/01");

    QTest::mouseClick(Suivant(), Qt::LeftButton);
    AttendEtat(false);
    EXPECT_EQ(LabelVerbe(), "Verbe :finir");
    EXPECT_EQ(LabelReponse(), "Réponse : je mange");
    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je finis");
    EXPECT_EQ(LabelScore(), "Score : 00/02");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    EXPECT_EQ(LabelVerbe(), "Verbe :aller");
    EXPECT_EQ(page.NbQuestions, 2);
    EXPECT_EQ(page.NbBonnes, 0);
}

TEST_F(PageJeux, UneBonneReponsePuisAnnulerLeScore) {
    Demande({"manger", "finir"});
    page.show();
    Repond("je mange");
    EXPECT_EQ(LabelReponse(), "Correct");
    EXPECT_EQ(LabelScore(), "Score : 01/01");
    AttendEtat(true);

    // A new verb in the answered state, which stays.
    QTest::mouseClick(Annule(), Qt::LeftButton);
    EXPECT_EQ(LabelScore(), "Score : 00/00");
    EXPECT_EQ(LabelVerbe(), "Verbe :finir");
    AttendEtat(true);
    EXPECT_EQ(page.NbQuestions, 0);
    EXPECT_EQ(page.NbBonnes, 0);
}

TEST_F(PageJeux, LaReponseTapeeEtSonVerdictRestentApresSuivant) {
    Demande({"manger", "finir", "manger"});
    page.show();
    Repond("je mangeais");
    EXPECT_EQ(LabelReponse(), "Faux : je mange");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    EXPECT_EQ(Reponse()->text(), "je mangeais");
    EXPECT_EQ(LabelReponse(), "Faux : je mange");
    EXPECT_EQ(LabelVerbe(), "Verbe :finir");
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

// Each answer to a question on one verb, with accents folded (the default
// setting) and compared exactly.
TEST_F(PageJeux, VerdictDesReponses) {
    const struct {
        const char* verbe;
        const char* reponse;
        bool juste;
    } cas[] = {
        {"manger", "je mange", true},
        {"manger", "mange", true}, // the form alone is the first person
        {"manger", "Je mange.", true},
        {"manger", "je ne mange pas", true},
        {"manger", "tu manges", false},
        {"manger", "il mange", false},
        {"manger", "je Mange", false},
        {"manger", "", false},
        {"manger", "xyz", false},
        {"finir", "je finis", true},
        {"avoir", "j'ai", true},
        {"être", "je suis", true},
        {"aller", "je vais", true},
        // A form that another verb shares, and recognition gives to the
        // other (je suis: être first), is still this verb's present.
        {"suivre", "je suis", true},
        {"vivre", "je vis", true}, // also voir's passé simple
        {"suivre", "tu suis", false},
        {"suivre", "je suivais", false},
        // Only the present: another tense is wrong, even with "je".
        {"manger", "je mangeais", false},
        {"manger", "j'ai mangé", false},
        {"manger", "je mangerai", false},
        {"manger", "je mange mangeais", false},
        {"finir", "je finirai", false},
        // Spelling counts, accents included.
        {"céder", "je cède", true},
        {"céder", "je cede", false},
        {"céder", "je céde", false},
        // A verb that exists only as a pronominal verb, with its reflexive
        // pronoun.
        {"souvenir", "je me souviens", true},
        {"souvenir", "Je me souviens", true},
        {"souvenir", "je ne me souviens pas", true},
        {"souvenir", "je souviens", false},
        {"souvenir", "je te souviens", false},
        {"abstenir", "je m'abstiens", true},
        {"abstenir", "je abstiens", false},
    };
    {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.verbe) + " / " + c.reponse);
            CPropJeux jeu;
            jeu.SetBase(&Base());
            jeu.VerbeCourant = Verbe(c.verbe);
            ASSERT_GE(jeu.VerbeCourant, 0);
            jeu.Controle<QLineEdit>(1041)->setText(QString::fromUtf8(c.reponse));
            jeu.VerifieReponse();
            const QString attendu =
                c.juste ? QString("Correct") : "Faux : " + VersQString(jeu.Solution());
            EXPECT_EQ(jeu.Controle<QLabel>(1068)->text(), attendu);
            EXPECT_EQ(jeu.NbBonnes, c.juste ? 1 : 0);
            EXPECT_EQ(jeu.NbQuestions, 1);
        }
    }
}

TEST_F(PageJeux, UnVerbePronominalEstDemandeAvecSonPronom) {
    Demande({"souvenir", "souvenir"});
    page.show();
    QTest::mouseClick(Solution(), Qt::LeftButton);
    EXPECT_EQ(LabelReponse(), "Réponse : je me souviens");
    QTest::mouseClick(Suivant(), Qt::LeftButton);
    Repond("je souviens");
    EXPECT_EQ(LabelReponse(), "Faux : je me souviens");
    Repond("je me souviens"); // validate is disabled: Enter changes nothing
    EXPECT_EQ(LabelScore(), "Score : 00/02");
}

// Only verbs with a first person of the present are drawn, so that no
// question is without a solution.
TEST_F(PageJeux, OnNeTireQueDesVerbesQuiOntUnePremierePersonne) {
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

// floor(r x n / 32767) over the drawable verbs, the last one for r = 32767.
TEST_F(PageJeux, BornesDuTirage) {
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
        EXPECT_EQ(LabelVerbe(), "Verbe :" + VersQString(infinitif));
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
