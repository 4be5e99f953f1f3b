#include "detail/DlgDetail.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>

#include "database/BaseVerbes.h"
#include "detail/ConjugationSheet.h"
#include "detail/Tableaux.h"
#include "platform/qt/Accessibilite.h"
#include "platform/qt/Texte.h"
#include "platform/qt/VerbeCourant.h"
#include "platform/qt/Zoom.h"

namespace quorvel {

namespace {

const char* const kOnglets[] = {"Indicatif", "Subjonctif", "Conditionnel",
                                "Infinitif / Imp\xC3\xA9ratif / Participe"};

} // namespace

CDlgDetail::CDlgDetail(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow(), Qt::Dialog | Qt::WindowTitleHint |
                                                                  Qt::WindowSystemMenuHint |
                                                                  Qt::WindowCloseButtonHint),
      courant_(new CVerbeCourant(this)) {
    ChargeModele(IDD_DETAIL, modele_);
    setWindowTitle(QString::fromStdString(modele_.legende));
    setModal(true);

    CConstructeurDialogue constructeur;
    constructeur.Remplace(IDC_TABLEAUX, [this](const ControleModele&, QWidget* parent) {
        tableaux_ = new CTableaux(parent);
        return tableaux_;
    });
    constructeur.Construit(modele_, this, controles_);
    Dispose();

    interrogative_ = controles_.Controle<QCheckBox>(IDC_INTERROGATIVE);
    negative_ = controles_.Controle<QCheckBox>(IDC_NEGATIVE);
    pronominale_ = controles_.Controle<QCheckBox>(IDC_PRONOMINALE);
    passive_ = controles_.Controle<QCheckBox>(IDC_PASSIVE);
    feminin_ = controles_.Controle<QCheckBox>(IDC_FEMININ);
    auxiliaireAvoir_ = controles_.Controle<QRadioButton>(IDC_AUXILIAIRE_AVOIR);
    auxiliaireEtre_ = controles_.Controle<QRadioButton>(IDC_AUXILIAIRE_ETRE);    onglets_ = controles_.Controle<QTabWidget>(IDC_ONGLETS);
    liste_ = controles_.Controle<QListWidget>(IDC_LISTE_VERBES);
    // The template is compiled in: a missing control is a build fault.
    Q_ASSERT(interrogative_ && negative_ && pronominale_ && passive_ && feminin_ &&
             auxiliaireAvoir_ && auxiliaireEtre_ && onglets_ && liste_ && tableaux_);

    connect(liste_, &QListWidget::currentRowChanged, this, &CDlgDetail::ChangeVerbe);
    connect(onglets_, &QTabWidget::currentChanged, this, &CDlgDetail::ChangeOnglet);
    connect(pronominale_, &QCheckBox::clicked, this,
            [this] { ChangeForme(pronominale_, VOIX_PRONOMINALE); });
    connect(passive_, &QCheckBox::clicked, this, [this] { ChangeForme(passive_, VOIX_PASSIVE); });
    connect(feminin_, &QCheckBox::clicked, this, [this] { ChangeForme(feminin_, FORME_FEMININ); });
    connect(auxiliaireAvoir_, &QRadioButton::clicked, this,
            [this] { ChangeAuxiliaire(AUXILIAIRE_AVOIR); });
    connect(auxiliaireEtre_, &QRadioButton::clicked, this,
            [this] { ChangeAuxiliaire(AUXILIAIRE_ETRE); });
    connect(negative_, &QCheckBox::clicked, this,
            [this] { ChangeForme(negative_, FORME_NEGATIVE); });
    connect(interrogative_, &QCheckBox::clicked, this,
            [this] { ChangeForme(interrogative_, FORME_INTERROGATIVE); });
    if (auto* imprimer = controles_.Controle<QPushButton>(IDC_IMPRIMER))
        connect(imprimer, &QPushButton::clicked, this, [this] { tableaux_->Imprime(); });
    if (auto* choix = controles_.Controle<QPushButton>(IDC_CHOIX_IMPRIMANTE))
        connect(choix, &QPushButton::clicked, this, [this] { tableaux_->ChoixImprimante(); });

    // Names for screen readers.
    for (QLabel* etiquette : findChildren<QLabel*>())
        if (etiquette->text() == QStringLiteral("Liste des verbes :"))
            LieEtiquette(etiquette, liste_);
    onglets_->setAccessibleName(QStringLiteral("Modes"));
    for (QCheckBox* c : {pronominale_, passive_, negative_, interrogative_, feminin_})
        c->setAccessibleDescription(QStringLiteral("Forme"));
    for (QRadioButton* r : {auxiliaireAvoir_, auxiliaireEtre_})
        r->setAccessibleDescription(QStringLiteral("Auxiliaire"));

    CZoom::Instance().InstalleRaccourcis(this);
    connect(&CZoom::Instance(), &CZoom::change, this, [this] {
        DisposeControles(modele_, this, controles_);
        Dispose();
    });
}

void CDlgDetail::Dispose() {
    QSize taille = TailleEnPixels(modele_);
    // The cells are placed in pixels (times the zoom); a dialog font smaller
    // than the one the template was drawn with would cut off the last row.
    // The table area, its tabs and the dialog grow by what is missing.
    const double f = CZoom::Instance().Facteur();
    const int manqueX = std::max(0, qRound(kLargeurTableaux * f) - tableaux_->width());
    const int manqueY = std::max(0, qRound(kHauteurTableaux * f) - tableaux_->height());
    if (QWidget* onglets = controles_.Controle(IDC_ONGLETS)) {
        for (QWidget* w : {onglets, static_cast<QWidget*>(tableaux_)})
            w->resize(w->width() + manqueX, w->height() + manqueY);
    }
    setFixedSize(taille.width() + manqueX, taille.height() + manqueY);
}

CDlgDetail::~CDlgDetail() = default;

int CDlgDetail::SetBase(const CBaseVerbes* base) {
    base_ = base;
    return 1;
}

int CDlgDetail::DoModal() {
    return exec();
}

void CDlgDetail::showEvent(QShowEvent* evenement) {
    if (!evenement->spontaneous())
        OnInitDialog();
    QDialog::showEvent(evenement);
}

bool CDlgDetail::OnInitDialog() {
    // A verb outside the base counts as none: the first verb is shown.
    if (base_ && (courant_->verbe() < 0 || courant_->verbe() >= base_->NbVerbes))
        courant_->SetVerbe(0);

    tableaux_->base = base_;
    tableaux_->verbe = courant_->verbe();
    // The forms of the conjugation the program shows; the active voice is
    // the absence of the other two.
    tableaux_->formes = courant_->formes() & ~VOIX_ACTIVE;
    tableaux_->onglet = 0;
    onglet_ = 0;

    // Filling the list and the tabs is no choice of the user's.
    const QSignalBlocker bloqueListe(liste_);
    const QSignalBlocker bloqueOnglets(onglets_);

    liste_->clear();
    if (base_) {
        QStringList infinitifs;
        infinitifs.reserve(base_->NbVerbes);
        char infinitif[kTailleInfinitif];
        for (int v = 0; v < base_->NbVerbes; ++v) {
            base_->Infinitif(v, infinitif, sizeof infinitif);
            infinitifs << VersQString(infinitif);
        }
        // Unsorted: a position in the list is a verb index.
        liste_->addItems(infinitifs);
    }

    while (onglets_->count() > 0) {
        QWidget* page = onglets_->widget(0);
        onglets_->removeTab(0);
        delete page;
    }
    for (const char* texte : kOnglets)
        onglets_->addTab(new QWidget, QString::fromUtf8(texte));
    onglets_->setCurrentIndex(0);

    if (courant_->verbe() >= 0 && courant_->verbe() < liste_->count()) {
        liste_->setCurrentRow(courant_->verbe());
        liste_->scrollToItem(liste_->currentItem(), QAbstractItemView::PositionAtCenter);
    }
    MontreFormes();
    tableaux_->update();
    return true;
}

void CDlgDetail::MontreFormes() {
    const int verbe = tableaux_->verbe;
    const bool valide = base_ && verbe >= 0 && verbe < base_->NbVerbes;
    const std::uint8_t voix = valide ? base_->Verbes[verbe].Voix : 0;
    std::int32_t& formes = tableaux_->formes;
    // A voice the verb lacks is neither offered nor kept.
    // A verb that is only pronominal shows that voice, checked, as its only one.
    const bool seulementPronominale = (voix & kVoixPronominale) && !(voix & kVoixActive);
    pronominale_->setEnabled((voix & kVoixPronominale) && !seulementPronominale);
    passive_->setEnabled(voix & kVoixPassive);
    if (!(voix & kVoixPronominale))
        formes &= ~VOIX_PRONOMINALE;
    if (!(voix & kVoixPassive))
        formes &= ~VOIX_PASSIVE;
    pronominale_->setChecked((formes & VOIX_PRONOMINALE) || seulementPronominale);
    passive_->setChecked(formes & VOIX_PASSIVE);
    negative_->setChecked(formes & FORME_NEGATIVE);
    interrogative_->setChecked(formes & FORME_INTERROGATIVE);
    feminin_->setChecked(formes & FORME_FEMININ);

    // The auxiliary: a choice for a verb that takes either, in the active
    // voice; otherwise the one the tables take, shown and disabled (none
    // for the passive, whose auxiliary is "être" itself).
    const std::int32_t affichees = valide ? FormesAffichees(*base_, verbe, formes) : formes;
    const bool pronominale = (affichees & VOIX_PRONOMINALE) && (voix & kVoixPronominale);
    const bool passive = !pronominale && (affichees & VOIX_PASSIVE);
    const bool choix = valide && base_->Verbes[verbe].Auxiliaire == 3 && !pronominale && !passive;
    auxiliaireAvoir_->setEnabled(choix);
    auxiliaireEtre_->setEnabled(choix);
    const int auxiliaire = valide && !passive ? base_->AuxiliaireDe(verbe, affichees) : -1;
    QButtonGroup* groupe = auxiliaireAvoir_->group();
    const bool exclusif = groupe && groupe->exclusive();
    if (groupe)
        groupe->setExclusive(false);
    auxiliaireAvoir_->setChecked(auxiliaire == kVerbeAvoir);
    auxiliaireEtre_->setChecked(auxiliaire == kVerbeEtre);
    if (groupe)
        groupe->setExclusive(exclusif);
}

void CDlgDetail::ChangeVerbe(int position) {
    if (position < 0)
        return;
    courant_->SetVerbe(position);
    tableaux_->verbe = position;
    MontreFormes();
    tableaux_->Redessine();
}

void CDlgDetail::ChangeOnglet(int index) {
    onglet_ = index;
    tableaux_->onglet = index;
    tableaux_->Redessine();
}

void CDlgDetail::ChangeForme(QCheckBox* case_, std::int32_t drapeau) {
    if (case_->isChecked())
        tableaux_->formes |= drapeau;
    else
        tableaux_->formes &= ~drapeau;
    // One voice at a time: the pronominal and the passive exclude each other.
    if (case_->isChecked() && drapeau == VOIX_PRONOMINALE)
        tableaux_->formes &= ~VOIX_PASSIVE;
    if (case_->isChecked() && drapeau == VOIX_PASSIVE)
        tableaux_->formes &= ~VOIX_PRONOMINALE;
    MontreFormes();
    tableaux_->Redessine();
}

void CDlgDetail::ChangeAuxiliaire(std::int32_t auxiliaire) {
    tableaux_->formes = (tableaux_->formes & ~(AUXILIAIRE_AVOIR | AUXILIAIRE_ETRE)) | auxiliaire;
    MontreFormes();
    tableaux_->Redessine();
}

} // namespace quorvel
