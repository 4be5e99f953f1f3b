// What a screen reader gets through Qt's accessibility interfaces: a name
// for every control of the search page and the detail dialog, the result
// view's lines (the selected one current) with the infinitive, the group
// and the transitivity, the announcement of a new result, and the detail
// tables' tense names and lines; then the whole sheet, tab by tab: names,
// one focused object, the values, the swatches' and check boxes' actions
// and the quiz's verdict.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/DlgSheet.h"
#include "desktop/Accessibilite.h"
#include "desktop/Texte.h"
#include "detail/DlgDetail.h"
#include "detail/Tableaux.h"
#include "pages/Config.h"
#include "pages/Prop2.h"
#include "pages/PropJeux.h"
#include "resources/Ids.h"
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
        // The imperative's three persons, one under the other.
        {3, 6, "Impératif Présent", 1, "mangeons"},
        {3, 6, "Impératif Présent", 2, "mangez"},
        {3, 6, "Impératif Présent", 3, ""},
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

// The whole sheet as start-up builds it, read tab by tab through the
// accessibility interfaces, as a screen reader walks it.
namespace {

struct Noeud {
    QAccessibleInterface* i;
    int profondeur;
};

// Every object below `racine` that is not hidden.
void Parcourt(QAccessibleInterface* racine, int profondeur, std::vector<Noeud>& noeuds) {
    for (int k = 0; k < racine->childCount(); ++k) {
        QAccessibleInterface* enfant = racine->child(k);
        if (!enfant || enfant->state().invisible)
            continue;
        noeuds.push_back({enfant, profondeur});
        Parcourt(enfant, profondeur + 1, noeuds);
    }
}

class FeuilleEntiere : public ::testing::Test {
protected:
    FeuilleEntiere() {
        config.SetParametres(&recherche.parametres);
        config.NbVerbes = CConfig::NbInfinitifs(Base());
        jeux.SetBase(&Base());
        for (CPage* page : std::initializer_list<CPage*>{&recherche.page, &config, &info, &jeux})
            feuille.AddPage(page);
        feuille.show();
        feuille.activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&feuille);
    }
    ~FeuilleEntiere() override {
        // The pages outlive the sheet: they leave it first.
        for (CPage* page : std::initializer_list<CPage*>{&recherche.page, &config, &info, &jeux})
            page->setParent(nullptr);
    }

    // The visible objects of tab `onglet`, once it is shown.
    std::vector<Noeud> Onglet(int onglet) {
        feuille.Onglets()->setCurrentIndex(onglet);
        QApplication::processEvents();
        std::vector<Noeud> noeuds;
        Parcourt(Interface(&feuille), 0, noeuds);
        return noeuds;
    }
    static QAccessibleInterface* Trouve(const std::vector<Noeud>& noeuds, QObject* objet) {
        for (const Noeud& n : noeuds)
            if (n.i->object() == objet)
                return n.i;
        return nullptr;
    }

    Recherche<> recherche;
    CConfig config;
    CProp2 info;
    CPropJeux jeux;
    CDlgSheet feuille{"Quorvel - 4.0.0"};
};

} // namespace

// On every tab: each control a user can act on has a name and a role, and
// one object at most says it has the focus.
TEST_F(FeuilleEntiere, ChaqueOngletSeLitNommeAvecUnSeulObjetFocalise) {
    const QAccessible::Role controles[] = {
        QAccessible::Button,   QAccessible::CheckBox,     QAccessible::RadioButton,
        QAccessible::ComboBox, QAccessible::EditableText, QAccessible::List,
        QAccessible::PageTab,
    };
    recherche.Tape("je mange");
    for (int onglet = 0; onglet < 4; ++onglet) {
        SCOPED_TRACE(feuille.Onglets()->tabText(onglet).toStdString());
        const std::vector<Noeud> noeuds = Onglet(onglet);
        ASSERT_GT(noeuds.size(), 10u);
        int focalises = 0;
        for (const Noeud& n : noeuds) {
            focalises += n.i->state().focused;
            const bool controle = std::find(std::begin(controles), std::end(controles),
                                            n.i->role()) != std::end(controles);
            const char* classe =
                n.i->object() ? n.i->object()->metaObject()->className() : "(partie)";
            if (controle) {
                EXPECT_FALSE(Nom(n.i).trimmed().isEmpty()) << n.i->role() << " " << classe;
            }
        }
        EXPECT_LE(focalises, 1);
        // Tab moves the focus on, and still one object has it.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
        focalises = 0;
        for (const Noeud& n : Onglet(onglet))
            focalises += n.i->state().focused;
        EXPECT_EQ(focalises, 1);
    }
}

// The sheet's tabs: read by their text, the current one selected, and
// chosen through their press action.
TEST_F(FeuilleEntiere, LesOngletsSeLisentEtSeChoisissent) {
    std::vector<QAccessibleInterface*> onglets;
    for (const Noeud& n : Onglet(0))
        if (n.i->role() == QAccessible::PageTab)
            onglets.push_back(n.i);
    ASSERT_EQ(onglets.size(), 4u);
    QStringList noms;
    for (QAccessibleInterface* o : onglets)
        noms << Nom(o);
    EXPECT_EQ(noms, (QStringList{"Rechercher", "Option", "Information", "Jouer"}));
    EXPECT_TRUE(onglets[0]->state().selected);
    EXPECT_FALSE(onglets[0]->state().focused); // the search field has the focus
    ASSERT_TRUE(onglets[3]->actionInterface());
    onglets[3]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(feuille.Onglets()->currentIndex(), 3);
    EXPECT_TRUE(onglets[3]->state().selected);
    EXPECT_FALSE(onglets[0]->state().selected);
}

// The values are read, not only their captions: the number of verbs and
// the version read as their text, with the caption as their label.
TEST_F(FeuilleEntiere, LesValeursSeLisent) {
    const std::vector<Noeud> option = Onglet(1);
    QAccessibleInterface* nombre = Trouve(option, config.Controle(IDC_NB_VERBES));
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(Nom(nombre), QString::number(CConfig::NbInfinitifs(Base())));
    EXPECT_EQ(nombre->text(QAccessible::Description), "Nombre de verbes dans la base");
    auto etiquettes = nombre->relations(QAccessible::Label);
    ASSERT_EQ(etiquettes.size(), 1);
    EXPECT_EQ(Nom(etiquettes[0].first), "Nombre de verbes dans la base");

    const std::vector<Noeud> information = Onglet(2);
    QAccessibleInterface* version = Trouve(information, info.Controle(IDC_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(Nom(version), "4.0.0");
    EXPECT_EQ(version->text(QAccessible::Description), "Version Actuelle");
}

// The colour swatches are push buttons in the tab order, pressed through
// their action; a check box toggled through its action changes its setting.
TEST_F(FeuilleEntiere, NuanciersEtCasesAgissentParLeursActions) {
    const std::vector<Noeud> option = Onglet(1);
    for (int id : {IDC_COULEUR_VARNOK, IDC_COULEUR_TEXTE}) {
        SCOPED_TRACE(id);
        QAccessibleInterface* nuancier = Trouve(option, config.Controle(id));
        ASSERT_NE(nuancier, nullptr);
        EXPECT_EQ(nuancier->role(), QAccessible::PushButton);
        EXPECT_TRUE(nuancier->state().focusable);
        EXPECT_TRUE(config.Controle(id)->focusPolicy() & Qt::TabFocus);
        ASSERT_TRUE(nuancier->actionInterface());
        bool ouvert = false;
        QTimer::singleShot(0, [&ouvert] {
            if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                ouvert = true;
                d->reject();
            }
        });
        nuancier->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(ouvert);
    }
    // The text colour's swatch follows the ending colour's with Tab.
    feuille.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feuille));
    config.Controle(IDC_COULEUR_VARNOK)->setFocus();
    QTest::keyClick(config.Controle(IDC_COULEUR_VARNOK), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), config.Controle(IDC_COULEUR_TEXTE));

    const struct {
        int id;
        std::int32_t CParametres::*reglage;
    } cases[] = {
        {IDC_ACCENT, &CParametres::Accent},
        {IDC_SMALL_RECHERCHE, &CParametres::SmallRecherche},
        {IDC_BARRE_TACHE, &CParametres::BarreTache},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QAccessibleInterface* boite = Trouve(option, config.Controle(c.id));
        ASSERT_NE(boite, nullptr);
        ASSERT_TRUE(boite->actionInterface());
        const bool avant = boite->state().checked;
        EXPECT_EQ(recherche.parametres.*c.reglage, avant ? 1 : 0);
        boite->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(boite->state().checked, !avant);
        EXPECT_EQ(recherche.parametres.*c.reglage, avant ? 0 : 1);
    }
}

// The quiz's verdict is announced: the verdict label reads it, and the
// answer box, which has the focus, takes it as its description.
TEST_F(FeuilleEntiere, LeVerdictDuJeuEstAnnonce) {
    Onglet(3);
    QLineEdit* reponse = jeux.Controle<QLineEdit>(IDC_JEU_SAISIE);
    QLabel* verdict = jeux.Controle<QLabel>(IDC_JEU_REPONSE);
    Evenements evenements(verdict);
    std::vector<QAccessible::Event> description;
    SetTemoinAccessible([&](const QAccessibleEvent& e) {
        if (e.object() == verdict)
            evenements.recus.push_back({e.type(), e.child()});
        if (e.object() == reponse && e.type() == QAccessible::DescriptionChanged)
            description.push_back(e.type());
    });
    reponse->setText(VersQString(jeux.Solution()));
    QTest::keyClick(reponse, Qt::Key_Return);
    EXPECT_EQ(Nom(Interface(verdict)), "Correct");
    EXPECT_TRUE(evenements.Recu(QAccessible::NameChanged, -1));
    EXPECT_TRUE(evenements.Recu(QAccessible::Alert, -1));
    EXPECT_EQ(Interface(reponse)->text(QAccessible::Description), "Correct");
    EXPECT_TRUE(reponse->hasFocus());
}

// The detail tables take the focus.
TEST(AccessibiliteDetail, LesTableauxSontFocalisables) {
    CVerbeCourant courant;
    courant.SetVerbe(test::IndexVerbe(Base(), "manger"));
    CDlgDetail detail;
    detail.SetBase(Base());
    detail.SetVerbeCourant(courant);
    detail.show();
    detail.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&detail));
    QAccessibleInterface* tableaux = Interface(detail.Tableaux());
    EXPECT_TRUE(tableaux->state().focusable);
    detail.Tableaux()->setFocus();
    EXPECT_TRUE(tableaux->state().focused);
}
