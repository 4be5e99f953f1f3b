#include "app/DlgSheet.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/IconeNotification.h"
#include "platform/qt/Page.h"
#include "resources/Icones.h"
#include "settings/Parametres.h"

namespace quorvel {

CDlgSheet::CDlgSheet(const QString& titre, QWidget* parent, int pageInitiale)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      onglets_(new QTabWidget(this)), pageInitiale_(pageInitiale),
      iconeFenetre_(IconeProgramme(IDI_PROGRAMME)) {
    setWindowTitle(titre);
    setObjectName(QStringLiteral("CDlgSheet"));
    // No button row: the window ends right below the pages.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(6, 6, 6, 6);
    disposition->addWidget(onglets_);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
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
    bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    if (visible)
        show();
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
