// What a screen reader gets through Qt's accessibility interfaces: a name
// for every control of the search page and the detail dialog, the result
// view's lines (the selected one current) with the infinitive, the group
// and the transitivity, the announcement of a new result, and the detail
// tables' tense names and lines.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/DlgSheet.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "platform/qt/Accessibilite.h"
#include "search_support.h"

using namespace quorvel;
using namespace quorvel::search_test;

namespace {

QAccessibleInterface* Interface(QObject* objet) {
    return QAccessible::queryAccessibleInterface(objet);
}

QString Nom(QAccessibleInterface* i) {
    return i ? i->text(QAccessible::Name) : QStringLiteral("<aucune interface>");
}

// Records the accessibility events the program sends for one object.
class Evenements {
public:
    explicit Evenements(QObject* objet) {
        SetTemoinAccessible([this, objet](const QAccessibleEvent& e) {
            if (e.object() == objet)
                recus.push_back({e.type(), e.child()});
        });
    }
    ~Evenements() { SetTemoinAccessible(nullptr); }
    bool Recu(QAccessible::Event type, int enfant) const {
        return std::find(recus.begin(), recus.end(), std::make_pair(type, enfant)) != recus.end();
    }
    std::vector<std::pair<QAccessible::Event, int>> recus;
};

// Every control that the user can reach or act on has a name.
void ToutEstNomme(QWidget* fenetre) {
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QPlainTextEdit*>(w) ||
                              qobject_cast<QAbstractItemView*>(w) ||
                              w->focusPolicy() & Qt::TabFocus;
        // The parts Qt builds inside its own controls are named by them.
        const bool interne = w->parent() && !w->property("idControle").isValid() &&
                             !qobject_cast<QTabWidget*>(w) && w->objectName().startsWith("qt_");
        if (!controle || interne || !w->property("idControle").isValid())
            continue;
        EXPECT_FALSE(Nom(Interface(w)).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->property("idControle").toInt();
    }
}

class Accessibilite : public ::testing::Test, public Recherche<> {
protected:
    Accessibilite() {
        page.resize(page.TailleModele());
        page.show();
        page.activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&page);
    }
    QAccessibleInterface* VueA() { return Interface(&Vue()); }
};

} // namespace

TEST_F(Accessibilite, ChaqueControleALeNomQuUnLecteurDEcranLit) {
    ToutEstNomme(&page);
    // The edit box is named by its label, which is tied to it.
    QAccessibleInterface* saisie = Interface(Saisie());
    EXPECT_EQ(Nom(saisie), "Je recherche");
    auto etiquettes = saisie->relations(QAccessible::Label);
    ASSERT_EQ(etiquettes.size(), 1);
    EXPECT_EQ(Nom(etiquettes[0].first), "Je recherche :");
    // A drop-down list reads its current item as its name here.
    EXPECT_EQ(Nom(Interface(ListeTemps())), QString::fromUtf8("Indicatif Présent"));
    EXPECT_EQ(Interface(ListeTemps())->text(QAccessible::Description), "Temps");
    EXPECT_EQ(Nom(Interface(page.Controle(1050))), "Tableaux des conjugaisons");
    EXPECT_EQ(Interface(page.Controle(1077))->text(QAccessible::Description), "Voix");
    // The voices are radio buttons to a screen reader, the checked one read
    // as checked, and pressing one through the reader chooses it.
    Tape("laver");
    QAccessibleInterface* active = Interface(page.Controle(1075));
    QAccessibleInterface* pronominale = Interface(page.Controle(1077));
    EXPECT_EQ(active->role(), QAccessible::RadioButton);
    EXPECT_EQ(Nom(active), "Active");
    EXPECT_TRUE(active->state().checked);
    EXPECT_FALSE(pronominale->state().checked);
    pronominale->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(pronominale->state().checked);
    EXPECT_FALSE(active->state().checked);
    EXPECT_EQ(Ligne(0), "je me lave");
    EXPECT_EQ(Interface(page.Controle(1072))->role(), QAccessible::CheckBox);

    CDlgDetail detail;
    detail.SetBase(Base());
    detail.SetVerbeCourant(page.VerbeCourant());
    detail.show();
    ToutEstNomme(&detail);
    EXPECT_EQ(Nom(Interface(detail.Controle(IDC_LISTE_VERBES))), "Liste des verbes");
    EXPECT_EQ(Nom(Interface(detail.Controle(IDC_IMPRIMER))), "Imprimer");
    EXPECT_EQ(Interface(&detail)->text(QAccessible::Name), QString::fromUtf8("Détail du verbe"));
}

TEST(AccessibiliteFeuille, LaFeuilleEstUneFenetreQuiPorteSonTitre) {
    CDlgSheet feuille("Quorvel - 4.0.0");
    Recherche<> r;
    feuille.AddPage(&r.page);
    feuille.show();
    QAccessibleInterface* fenetre = Interface(&feuille);
    EXPECT_EQ(fenetre->role(), QAccessible::Window);
    EXPECT_EQ(Nom(fenetre), "Quorvel - 4.0.0");
}

TEST_F(Accessibilite, LaVueDuResultatLitSesLignesEtLaLigneChoisie) {
    QAccessibleInterface* vue = VueA();
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->role(), QAccessible::List);
    EXPECT_EQ(vue->childCount(), 0);
    EXPECT_TRUE(vue->state().focusable);

    Tape("je mangeais");
    EXPECT_EQ(Nom(vue), "Conjugaison : manger");
    EXPECT_EQ(vue->text(QAccessible::Description), "manger, 1er groupe, Transitif - Intransitif");
    ASSERT_EQ(vue->childCount(), 9);
    const struct {
        int enfant;
        const char* nom;
        QAccessible::Role role;
        bool choisie;
    } lignes[] = {
        {0, "je mangeais", QAccessible::ListItem, true},
        {1, "tu mangeais", QAccessible::ListItem, false},
        {5, "ils mangeaient", QAccessible::ListItem, false},
        {6, "manger", QAccessible::StaticText, false},
        {7, "1er groupe", QAccessible::StaticText, false},
        {8, "Transitif - Intransitif", QAccessible::StaticText, false},
    };
    for (const auto& l : lignes) {
        QAccessibleInterface* enfant = vue->child(l.enfant);
        ASSERT_TRUE(enfant) << l.enfant;
        EXPECT_EQ(Nom(enfant), QString::fromUtf8(l.nom));
        EXPECT_EQ(enfant->role(), l.role) << l.nom;
        EXPECT_EQ(enfant->state().selected, l.choisie) << l.nom;
        EXPECT_EQ(enfant->parent(), vue);
        EXPECT_EQ(vue->indexOfChild(enfant), l.enfant);
        EXPECT_TRUE(Vue().rect().contains(Vue().mapFromGlobal(enfant->rect().center()))) << l.nom;
    }
    // The view takes the keyboard: the selected line is then its current
    // item, and it follows the arrows.
    Vue().setFocus();
    ASSERT_TRUE(Vue().hasFocus());
    QTest::keyClick(&Vue(), Qt::Key_Down);
    EXPECT_TRUE(vue->child(1)->state().selected);
    EXPECT_FALSE(vue->child(0)->state().selected);
    EXPECT_EQ(vue->focusChild(), vue->child(1));
    EXPECT_TRUE(vue->child(1)->state().focused);

    // A text that is not recognised: no lines, the message instead.
    Remplace("xyzzy");
    EXPECT_EQ(vue->childCount(), 0);
    EXPECT_EQ(vue->text(QAccessible::Description), QString::fromUtf8("Verbe non trouvé"));
}

TEST_F(Accessibilite, UnNouveauResultatEstAnnonce) {
    Tape("je mangeai");
    Evenements evenements(&Vue());
    Tape("s"); // je mangeais: another tense of the same verb
    EXPECT_TRUE(evenements.Recu(QAccessible::NameChanged, -1));
    EXPECT_TRUE(evenements.Recu(QAccessible::DescriptionChanged, -1));
    EXPECT_TRUE(evenements.Recu(QAccessible::Selection, 0));

    // A line chosen with the mouse is announced as the selection.
    evenements.recus.clear();
    QTest::mouseClick(&Vue(), Qt::LeftButton, {},
                      QPoint(30, CResultat::kHautPremiereLigne + 15 * 3 + 7));
    EXPECT_TRUE(evenements.Recu(QAccessible::Selection, 3));
}

TEST_F(Accessibilite, LesTableauxDuDetailLisentTempsEtLignes) {
    Tape("manger");
    CDlgDetail detail;
    detail.SetBase(Base());
    detail.SetVerbeCourant(page.VerbeCourant());
    detail.show();
    QApplication::processEvents();
    QAccessibleInterface* tableaux = Interface(detail.Tableaux());
    ASSERT_TRUE(tableaux);
    EXPECT_EQ(Nom(tableaux), "Tableaux : manger");

    struct Cas {
        int onglet;
        int temps; // how many tenses the tab shows
        const char* premier;
        int ligne;
        const char* texte; // "" for a person the tense lacks (invisible)
    };
    const Cas cas[] = {
        {0, 8, "Indicatif Présent", 0, "je mange"},
        {1, 4, "Subjonctif Présent", 3, "Que nous mangions"},
        {2, 3, "Conditionnel Présent", 5, "ils mangeraient"},
        {3, 6, "Impératif Présent", 0, "mange"},
        {3, 6, "Impératif Présent", 1, ""},
    };
    auto* onglets = detail.Controle<QTabWidget>(IDC_ONGLETS);
    for (const Cas& c : cas) {
        onglets->setCurrentIndex(c.onglet);
        ASSERT_EQ(tableaux->childCount(), c.temps) << c.onglet;
        QAccessibleInterface* temps = tableaux->child(0);
        EXPECT_EQ(Nom(temps), QString::fromUtf8(c.premier));
        EXPECT_EQ(temps->role(), QAccessible::List);
        ASSERT_EQ(temps->childCount(), 6);
        QAccessibleInterface* ligne = temps->child(c.ligne);
        EXPECT_EQ(Nom(ligne), QString::fromUtf8(c.texte)) << c.premier;
        EXPECT_EQ(ligne->state().invisible, !*c.texte) << c.premier;
        EXPECT_EQ(tableaux->indexOfChild(temps), 0);
        EXPECT_EQ(temps->indexOfChild(ligne), c.ligne);
    }
    // The forms chosen in the dialog are read as they are drawn.
    onglets->setCurrentIndex(0);
    QTest::mouseClick(detail.Controle(IDC_NEGATIVE), Qt::LeftButton);
    EXPECT_EQ(Nom(tableaux->child(0)->child(0)), "je ne mange pas");
}
