#include "app/DlgSheet.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/IconeNotification.h"
#include "platform/qt/Page.h"
#include "platform/qt/Zoom.h"
#include "resources/Icones.h"
#include "settings/Parametres.h"

namespace quorvel {

namespace {

// Screen readers meet the sheet as the program's window (a plain widget would
// be an anonymous filler) and read its title from it.
QAccessibleInterface* AccessibiliteFeuille(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(CDlgSheet::staticMetaObject.className()))
        if (auto* feuille = qobject_cast<CDlgSheet*>(objet))
            return new QAccessibleWidget(feuille, QAccessible::Window);
    return nullptr;
}

} // namespace

CDlgSheet::CDlgSheet(const QString& titre, QWidget* parent, int pageInitiale)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      onglets_(new QTabWidget(this)), disposition_(new QVBoxLayout(this)),
      pageInitiale_(pageInitiale), iconeFenetre_(IconeProgramme(IDI_PROGRAMME)) {
    static const bool accessible = (QAccessible::installFactory(AccessibiliteFeuille), true);
    (void)accessible;
    setWindowTitle(titre);
    setObjectName(QStringLiteral("CDlgSheet"));
    // No button row: the window ends right below the pages.
    disposition_->addWidget(onglets_);
    disposition_->setSizeConstraint(QLayout::SetFixedSize);
    AppliqueZoom();
    CZoom::Instance().InstalleRaccourcis(this);
    connect(&CZoom::Instance(), &CZoom::change, this, &CDlgSheet::AppliqueZoom);
}

CDlgSheet::~CDlgSheet() {
    if (icone_)
        icone_->Supprime();
}

bool CDlgSheet::SetParametres(CParametres* parametres) {
    parametres_ = parametres;
    return true;
}

void CDlgSheet::SetIconeNotification(std::unique_ptr<CIconeNotification> icone) {
    icone_ = std::move(icone);
    if (!icone_)
        return;
    connect(icone_.get(), &CIconeNotification::clicGauche, this, &QWidget::show);
    connect(icone_.get(), &CIconeNotification::afficheDemande, this, &QWidget::show);
    connect(icone_.get(), &CIconeNotification::quitteDemande, this, [this] { Termine(); });
}

void CDlgSheet::AddPage(CPage* page) {
    // The pages share the area of the largest template.
    page->setMinimumSize(page->TailleModele());
    onglets_->addTab(page, page->Legende());
    connect(page, &CPage::demandePremierPlan, this, &CDlgSheet::MetAuPremierPlan,
            Qt::UniqueConnection);
    if (onglets_->count() == 1)
        AppliqueZoom(); // the tabs take the first page's font
}

void CDlgSheet::AppliqueZoom() {
    const double facteur = CZoom::Instance().Facteur();
    const int marge = qRound(6 * facteur);
    disposition_->setContentsMargins(marge, marge, marge, marge);
    for (int i = 0; i < onglets_->count(); ++i) {
        if (auto* page = qobject_cast<CPage*>(onglets_->widget(i))) {
            if (i == 0)
                setFont(PoliceDialogue(page->Modele().police, page->Modele().points));
            page->AppliqueZoom();
            page->setMinimumSize(page->TailleModele());
        }
    }
    if (onglets_->count() == 0)
        setFont(PoliceDialogue("MS Sans Serif", 8));
    disposition_->activate();
    adjustSize();
}

void CDlgSheet::InitDialog() {
    setWindowIcon(iconeFenetre_);
    if (onglets_->count() > 0)
        onglets_->setCurrentIndex(qBound(0, pageInitiale_, onglets_->count() - 1));
    adjustSize();
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect zone = ecran->availableGeometry();
        move(zone.center() - QPoint(width() / 2, height() / 2));
    }
    // The icon is added whatever the settings say.
    if (icone_)
        icone_->Ajoute(IconeProgramme(IDI_NOTIFICATION), QStringLiteral("Conjugaison"));
}

int CDlgSheet::DoModal() {
    InitDialog();
    if (!fini_) {
        QEventLoop boucle;
        boucle_ = &boucle;
        show();
        boucle.exec();
        boucle_ = nullptr;
    }
    hide();
    if (icone_)
        icone_->Supprime();
    return resultat_;
}

void CDlgSheet::Termine(int resultat) {
    resultat_ = resultat;
    fini_ = true;
    if (boucle_)
        boucle_->exit(resultat);
}

bool CDlgSheet::IconePresente() const {
    return icone_ && icone_->Visible();
}

long long CDlgSheet::Message(int message, long long, long long) {
    if (message == WM_CACHE_FEUILLE) {
        // Without a notification icon a hidden sheet could never come back:
        // it goes to the taskbar instead.
        if (IconePresente())
            hide();
        else
            showMinimized();
    }
    return 0;
}

void CDlgSheet::MetAuPremierPlan(bool dessus) {
    Qt::WindowFlags drapeaux = windowFlags();
    drapeaux.setFlag(Qt::WindowStaysOnTopHint, dessus);
    QWindow* fenetre = windowHandle();
    if (!fenetre) {
        // No native window yet: it will be made with the flag.
        setWindowFlags(drapeaux);
        return;
    }
    // Changing the flag through QWidget would destroy and remake the native
    // window (on X11 it disappears, comes back elsewhere and loses the
    // state the window manager kept). The native window changes its
    // stacking in place; the widget only learns the new flags.
    overrideWindowFlags(drapeaux);
    fenetre->setFlags(drapeaux);
}

void CDlgSheet::closeEvent(QCloseEvent* evenement) {
    if (parametres_ && parametres_->BarreTache == 1 && IconePresente()) {
        evenement->ignore();
        hide();
        return;
    }
    evenement->accept();
    Termine();
}

} // namespace quorvel
