/*
 * Implements the notification icon with QSystemTrayIcon. The first call to Ajoute builds the icon
 * and its menu; later calls only change the picture and the tooltip. A left click (Trigger)
 * becomes clicGauche, and the two menu entries become afficheDemande and quitteDemande. The menu
 * has no parent, so the destructor deletes it after hiding the icon.
 */
#include "desktop/IconeNotification.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

namespace quorvel {

CIconeNotificationQt::CIconeNotificationQt(QObject* parent) : CIconeNotification(parent) {}

CIconeNotificationQt::~CIconeNotificationQt() {
    Supprime();
    delete menu_;
}

bool CIconeNotificationQt::Ajoute(const QIcon& icone, const QString& bulle) {
    if (!icone_) {
        icone_ = new QSystemTrayIcon(this);
        menu_ = new QMenu;
        connect(menu_->addAction(QCoreApplication::translate("IconeNotification", "&Afficher")),
                &QAction::triggered, this, &CIconeNotification::afficheDemande);
        QAction* quitter =
            menu_->addAction(QCoreApplication::translate("IconeNotification", "&Quitter"));
        // The sheet's key, shown beside the command.
        quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The key is shown beside the command but acts only while the menu itself has the focus.
        quitter->setShortcutContext(Qt::WidgetShortcut);
        connect(quitter, &QAction::triggered, this, &CIconeNotification::quitteDemande);
        icone_->setContextMenu(menu_);
        connect(icone_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason raison) {
                    if (raison == QSystemTrayIcon::Trigger)
                        emit clicGauche();
                });
    }
    icone_->setIcon(icone);
    icone_->setToolTip(bulle);
    icone_->show();
    // Gives Visible(), so Ajoute returns false when no notification area is available even though
    // show was called.
    return Visible();
}

void CIconeNotificationQt::Supprime() {
    // Only hides: the icon and its menu are kept for the next Ajoute.
    if (icone_)
        icone_->hide();
}

bool CIconeNotificationQt::Visible() const {
    return icone_ && icone_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace quorvel
