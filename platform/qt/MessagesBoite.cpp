/*
 * Shows modal message boxes titled Quorvel, with the text converted by VersQString; Question
 * answers true only when Yes is clicked.
 */
#include "platform/qt/MessagesBoite.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/Texte.h"

namespace quorvel {

namespace {

int Boite(const std::string& texte, QMessageBox::Icon icone,
          QMessageBox::StandardButtons boutons = QMessageBox::Ok) {
    // The active window becomes the parent only while it is visible; otherwise the box has no
    // parent.
    QWidget* parent = QApplication::activeWindow();
    QMessageBox boite(icone, QStringLiteral("Quorvel"), VersQString(texte), boutons,
                      parent && parent->isVisible() ? parent : nullptr);
    // When Yes is offered it is the default button, so Enter answers yes.
    if (boutons & QMessageBox::Yes)
        boite.setDefaultButton(QMessageBox::Yes);
    // Blocks in a nested event loop and returns the standard button chosen.
    return boite.exec();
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

namespace quorvel {

bool CMessagesBoite::Question(const std::string& texteCp1252) {
    return Boite(texteCp1252, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace quorvel
