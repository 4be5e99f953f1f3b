// The search page and what the dictionary does not know: a misspelt text
// shows "Vouliez-vous dire :" and up to five suggestions in the result view,
// each a button that the mouse, the keyboard and screen readers reach;
// choosing one shows its verb. A new verb is shown conjugated by analogy,
// its header saying so.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>

#include "search_support.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

class PageSuggestions : public ::testing::Test, public Recherche<> {
protected:
    PageSuggestions() {
        page.resize(page.TailleModele());
        page.show();
    }
    QPushButton* Bouton(int i) const { return Vue().BoutonSuggestion(i); }
    int NbVisibles() const {
        int n = 0;
        for (int i = 0; i < CResultat::kMaxSuggestions; ++i)
            n += Bouton(i)->isVisible();
        return n;
    }
};

} // namespace

TEST_F(PageSuggestions, UnTexteMalEcritProposeDesVerbesQuOnChoisitALaSourisOuAuClavier) {
    Tape("nous mangons");
    // QUORVEL_CAPTURE=file.png keeps a picture of the page to look at.
    if (QString chemin = qEnvironmentVariable("QUORVEL_CAPTURE"); !chemin.isEmpty())
        page.grab().save(chemin);
    EXPECT_EQ(Vue().Message(), QString::fromUtf8("Verbe non trouvé. Vouliez-vous dire :"));
    ASSERT_GE(NbVisibles(), 1);
    EXPECT_LE(NbVisibles(), 5);
    EXPECT_EQ(Bouton(0)->text(), QString::fromUtf8("nous mangeons (manger)"));
    EXPECT_EQ(page.VerbeCourant().verbe(), -1);

    // Screen readers: the view's children are the suggestions, named by
    // their text; the view's description is the question.
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(&Vue());
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(vue->childCount(), NbVisibles());
    EXPECT_EQ(vue->text(QAccessible::Description),
              QString::fromUtf8("Verbe non trouvé. Vouliez-vous dire :"));
    ASSERT_NE(vue->child(0), nullptr);
    EXPECT_EQ(vue->child(0)->text(QAccessible::Name), Bouton(0)->text());
    EXPECT_EQ(vue->indexOfChild(vue->child(0)), 0);

    // The mouse: the first suggestion shows manger, first person plural.
    QTest::mouseClick(Bouton(0), Qt::LeftButton);
    EXPECT_EQ(Saisie()->toPlainText(), "nous mangeons");
    EXPECT_EQ(page.VerbeCourant().verbe(), test::IndexVerbe(Base(), "manger"));
    EXPECT_EQ(Ligne(3), "nous mangeons");
    EXPECT_EQ(NbVisibles(), 0);
    EXPECT_EQ(Vue().Message(), "");

    // The keyboard: Tab from the view reaches the first suggestion, then
    // the next; Space chooses it and the edit box has the focus again.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    Remplace("mangger");
    ASSERT_GE(NbVisibles(), 2);
    EXPECT_EQ(Bouton(0)->text(), "manger");
    Vue().setFocus();
    QTest::keyClick(&Vue(), Qt::Key_Tab);
    ASSERT_EQ(page.focusWidget(), Bouton(0));
    QTest::keyClick(Bouton(0), Qt::Key_Tab);
    ASSERT_EQ(page.focusWidget(), Bouton(1));
    QTest::keyClick(Bouton(1), Qt::Key_Backtab);
    ASSERT_EQ(page.focusWidget(), Bouton(0));
    QTest::keyClick(Bouton(0), Qt::Key_Space);
    EXPECT_EQ(Saisie()->toPlainText(), "manger");
    EXPECT_EQ(Ligne(6), "manger");
    EXPECT_EQ(page.focusWidget(), Saisie());

    // A text with no verb near it: the plain message, no suggestion.
    Remplace("xqzt");
    EXPECT_EQ(Vue().Message(), QString::fromUtf8("Verbe non trouvé"));
    EXPECT_EQ(NbVisibles(), 0);
}

TEST_F(PageSuggestions, UnVerbeNouveauEstConjugueParAnalogieEtLeDit) {
    Tape("tu as googl");
    Tape(QString::fromUtf8("é"));
    if (QString chemin = qEnvironmentVariable("QUORVEL_CAPTURE"); !chemin.isEmpty())
        page.grab().save(QString(chemin).replace(".png", "-devine.png"));
    EXPECT_EQ(page.VerbeDevine(), "googler");
    EXPECT_EQ(Ligne(6), "googler");
    EXPECT_EQ(Ligne(7), "1er groupe");
    EXPECT_EQ(Ligne(8), "absent du dictionnaire");
    EXPECT_EQ(Ligne(9), QString::fromUtf8("conjugué comme aimer"));
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(&Vue());
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(
        vue->text(QAccessible::Description),
        QString::fromUtf8("googler, 1er groupe, absent du dictionnaire, conjugué comme aimer"));
    EXPECT_EQ(vue->childCount(), 10);
    EXPECT_EQ(ListeTemps()->currentIndex(), 1);
    EXPECT_EQ(Ligne(1), QString::fromUtf8("tu as googlé"));
    EXPECT_EQ(Vue().ligneSelectionnee, 1);
    // No entry of the base is current; the tense list still redraws it.
    EXPECT_EQ(page.VerbeCourant().verbe(), -1);
    ListeTemps()->setCurrentIndex(0);
    emit ListeTemps()->activated(0);
    EXPECT_EQ(Ligne(3), "nous googlons");

    // A known verb again leaves the guess.
    Remplace("manger");
    EXPECT_EQ(page.VerbeDevine(), "");
    EXPECT_EQ(Ligne(6), "manger");
    EXPECT_EQ(Ligne(9), "");
    EXPECT_EQ(vue->childCount(), 9);
}
