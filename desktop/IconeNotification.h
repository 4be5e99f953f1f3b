// The program's icon in the notification area. The sheet talks to this small
// interface; the real one is a QSystemTrayIcon, and tests put a stand-in.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace quorvel {

class CIconeNotification : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CIconeNotification() override = default;

    // Shows the icon; false when there is no notification area to show it in.
    virtual bool Ajoute(const QIcon& icone, const QString& bulle) = 0;
    virtual void Supprime() = 0;
    // Whether the icon is shown now (a notification area can come and go).
    virtual bool Visible() const = 0;

signals:
    void clicGauche();
    void afficheDemande(); // "Afficher" of the icon's menu
    void quitteDemande();  // "Quitter" of the icon's menu
};

class CIconeNotificationQt : public CIconeNotification {
    Q_OBJECT
public:
    explicit CIconeNotificationQt(QObject* parent = nullptr);
    ~CIconeNotificationQt() override;

    bool Ajoute(const QIcon& icone, const QString& bulle) override;
    void Supprime() override;
    bool Visible() const override;

private:
    QSystemTrayIcon* icone_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace quorvel
