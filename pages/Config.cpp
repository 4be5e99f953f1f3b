#include "pages/Config.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <string>
#include <unordered_set>

#include "database/BaseVerbes.h"
#include "pages/Couleur.h"
#include "pages/NomsAccessibles.h"
#include "resources/Ids.h"
#include "settings/Parametres.h"

namespace quorvel {

namespace {

QColor VersQColor(Couleur c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Couleur DepuisQColor(const QColor& c) {
    return Rvb(c.red(), c.green(), c.blue());
}

// Qt's colour dialog always offers its custom colours (the grid, its label
// and the button that adds to it); they are hidden so that the dialog offers
// the basic colours and the picker only. The custom grid is the dialog's
// second colour grid; its label names it as buddy, and the button follows it
// in their layout.
void CacheCouleursPersonnalisees(QColorDialog& dialogue) {
    QList<QWidget*> grilles;
    for (QWidget* w : dialogue.findChildren<QWidget*>())
        if (w->inherits("QWellArray"))
            grilles.append(w);
    if (grilles.size() != 2)
        return;
    QWidget* grille = grilles[1];
    for (QLabel* label : dialogue.findChildren<QLabel*>())
        if (label->buddy() == grille)
            label->hide();
    grille->hide();
    for (QLayout* disposition : dialogue.findChildren<QLayout*>()) {
        int index = disposition->indexOf(grille);
        if (index < 0)
            continue;
        if (QLayoutItem* suivant = disposition->itemAt(index + 1))
            if (QWidget* bouton = suivant->widget())
                bouton->hide();
    }
}

} // namespace

CConfig::CConfig(QWidget* parent) : CPage(kModele, parent) {
    CConstructeurDialogue constructeur;
    for (int id : {IDC_COULEUR_VARNOK, IDC_COULEUR_TEXTE})
        constructeur.Remplace(
            id, [](const ControleModele&, QWidget* parent) { return new CCouleur(parent); });
    ConstruitControles(constructeur);

    accent_ = Controle<QCheckBox>(IDC_ACCENT);
    top_ = Controle<QCheckBox>(IDC_TOP);
    smallRecherche_ = Controle<QCheckBox>(IDC_SMALL_RECHERCHE);
    tVerbes_ = Controle<QCheckBox>(IDC_TVERBES);
    barreTache_ = Controle<QCheckBox>(IDC_BARRE_TACHE);
    nbVerbes_ = Controle<QLabel>(IDC_NB_VERBES);
    couleurVarnok_ = static_cast<CCouleur*>(Controle(IDC_COULEUR_VARNOK));
    couleurTexte_ = static_cast<CCouleur*>(Controle(IDC_COULEUR_TEXTE));

    ElargitCases();
    for (int id : {IDC_ACCENT, IDC_TOP, IDC_TVERBES, IDC_SMALL_RECHERCHE, IDC_BARRE_TACHE})
        connect(Controle<QCheckBox>(id), &QAbstractButton::clicked, this,
                [this, id] { OnCommande(id); });
    // A swatch answers a click, Space or Enter, and its accessible action.
    couleurVarnok_->clic = [this] { OnCommande(IDC_COULEUR_VARNOK); };
    couleurTexte_->clic = [this] { OnCommande(IDC_COULEUR_TEXTE); };
    NommeControles(*this);
}

std::int32_t CConfig::NbInfinitifs(const CBaseVerbes& base) {
    std::unordered_set<std::string> infinitifs;
    char infinitif[kTailleInfinitif];
    for (int v = 0; v < base.NbVerbes; ++v) {
        base.Infinitif(v, infinitif, sizeof infinitif);
        infinitifs.insert(infinitif);
    }
    return static_cast<std::int32_t>(infinitifs.size());
}

void CConfig::AppliqueZoom(double facteur) {
    CPage::AppliqueZoom(facteur);
    ElargitCases();
}

// The template's boxes are cut to the Windows font; with ours the two longest
// texts lose their last letters, so a box grows to its text, within the page.
void CConfig::ElargitCases() {
    for (QCheckBox* boite : findChildren<QCheckBox*>()) {
        const int largeur =
            std::min(boite->sizeHint().width(), TailleModele().width() - boite->x());
        if (largeur > boite->width())
            boite->resize(largeur, boite->height());
    }
}

void CConfig::OnInitDialog() {
    if (initialisee_ || !parametres_)
        return;
    initialisee_ = true;
    // Checked exactly when the setting is 1: a stored 2 shows unchecked.
    accent_->setChecked(parametres_->Accent == 1);
    top_->setChecked(parametres_->Top == 1);
    tVerbes_->setChecked(parametres_->TVerbes == 1);
    smallRecherche_->setChecked(parametres_->SmallRecherche == 1);
    barreTache_->setChecked(parametres_->BarreTache == 1);
    nbVerbes_->setText(QString::number(NbVerbes));
    MontreCouleur(couleurVarnok_, parametres_->CouleurVarnok);
    MontreCouleur(couleurTexte_, parametres_->CouleurTexte);
}

void CConfig::showEvent(QShowEvent* event) {
    CPage::showEvent(event);
    OnInitDialog();
}

void CConfig::OnCommande(int id) {
    if (!parametres_)
        return;
    switch (id) {
    case IDC_ACCENT:
        parametres_->Accent = accent_->isChecked() ? 1 : 0;
        break;
    case IDC_TOP:
        parametres_->Top = top_->isChecked() ? 1 : 0;
        emit demandePremierPlan(parametres_->Top == 1);
        break;
    case IDC_TVERBES:
        parametres_->TVerbes = tVerbes_->isChecked() ? 1 : 0;
        break;
    case IDC_SMALL_RECHERCHE:
        parametres_->SmallRecherche = smallRecherche_->isChecked() ? 1 : 0;
        break;
    case IDC_BARRE_TACHE:
        parametres_->BarreTache = barreTache_->isChecked() ? 1 : 0;
        emit demandeIconeNotification();
        break;
    case IDC_COULEUR_VARNOK:
        ChoisitCouleur(couleurVarnok_, parametres_->CouleurVarnok);
        break;
    case IDC_COULEUR_TEXTE:
        ChoisitCouleur(couleurTexte_, parametres_->CouleurTexte);
        break;
    default:
        break;
    }
}

void CConfig::ChoisitCouleur(CCouleur* nuancier, std::uint32_t& setting) {
    // Qt's own dialog, the same on every desktop, owned by the main window.
    QColorDialog dialogue(VersQColor(setting), window());
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    dialogue.setWindowModality(Qt::ApplicationModal);
    CacheCouleursPersonnalisees(dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    setting = DepuisQColor(dialogue.selectedColor());
    MontreCouleur(nuancier, setting);
}

void CConfig::MontreCouleur(CCouleur* nuancier, Couleur couleur) {
    nuancier->couleur = couleur;
    // Read out with the swatch's name.
    nuancier->setAccessibleDescription(VersQColor(couleur).name());
    nuancier->update();
}

} // namespace quorvel
