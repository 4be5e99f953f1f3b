#include "platform/qt/MessagesBoite.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/Texte.h"

namespace quorvel {

namespace {

void Boite(const std::string& texte, QMessageBox::Icon icone) {
    QWidget* parent = QApplication::activeWindow();
    QMessageBox boite(icone, QStringLiteral("Quorvel"), VersQString(texte), QMessageBox::Ok,
                      parent && parent->isVisible() ? parent : nullptr);
    boite.exec();
}

} // namespace

void CMessagesBoite::Affiche(const std::string& texteCp1252) {
    Boite(texteCp1252, QMessageBox::NoIcon);
}

void CMessagesBoite::AfficheErreur(const std::string& texteCp1252) {
    Boite(texteCp1252, QMessageBox::Critical);
}

void CMessagesBoite::AfficheInformation(const std::string& texteCp1252) {
    Boite(texteCp1252, QMessageBox::Information);
}

} // namespace quorvel
