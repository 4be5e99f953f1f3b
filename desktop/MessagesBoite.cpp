/*
 * Shows the core's messages in message boxes, translated. Each display method and Question passes
 * the CP1252 text to Boite, which converts it with TexteMessage and runs a modal QMessageBox
 * parented on the active window. TexteMessage first translates the whole text in the "Messages"
 * context. When that gives nothing new, it tries the templates that end with "%1", matches the
 * text by the part before it, and carries the variable tail into the translated template.
 * kMessages only lists strings for the translation tools.
 */
#include "desktop/MessagesBoite.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include "desktop/Texte.h"

namespace quorvel {

namespace {

// The core's messages that end with a variable part, "%1": the part before
// it is the key.
constexpr const char* kMessagesAvecFin[] = {
    QT_TRANSLATE_NOOP("Messages", "Impossible de lire la configuration %1"),
    QT_TRANSLATE_NOOP("Messages", "Erreur Ecriture : %1"),
    QT_TRANSLATE_NOOP("Messages", "Erreur Lecture : %1"),
};

// The core's whole messages, for the translation: the string table
// (resources/StringTable.cpp), the settings store, the rebuild (/cmd).
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Mémoire insuffisante pour la création des tableaux."),
    QT_TRANSLATE_NOOP("Messages", "Fichier non trouvé."),
    QT_TRANSLATE_NOOP("Messages", "Impossible de créer un fichier."),
    QT_TRANSLATE_NOOP("Messages", "Erreur Ecriture"),
    QT_TRANSLATE_NOOP("Messages", "Erreur Lecture"),
    QT_TRANSLATE_NOOP("Messages", "Impossible de lire la mise à jour."),
    QT_TRANSLATE_NOOP("Messages", "Vous possédez la dernière version du logiciel."),
    QT_TRANSLATE_NOOP("Messages", "Une mise à jour est disponible sur le site."),
    QT_TRANSLATE_NOOP("Messages", "Impossible de sauvegarder la configuration"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour des bases"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour base verbe effectuée"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour base pronom effectuée"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour base varnok effectuée"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour base version effectuée"),
    QT_TRANSLATE_NOOP("Messages", "Mise à jour toutes bases effectuée"),
};

int Boite(const std::string& texte, QMessageBox::Icon icone,
          QMessageBox::StandardButtons boutons = QMessageBox::Ok) {
    // A hidden active window is not used as parent; the box is then a window of its own.
    QWidget* parent = QApplication::activeWindow();
    QMessageBox boite(icone, QStringLiteral("Quorvel"), TexteMessage(texte), boutons,
                      parent && parent->isVisible() ? parent : nullptr);
    // With Yes among the buttons, Enter answers yes.
    if (boutons & QMessageBox::Yes)
        boite.setDefaultButton(QMessageBox::Yes);
    return boite.exec();
}

} // namespace

QString TexteMessage(const std::string& texteCp1252) {
    const QString texte = VersQString(texteCp1252);
    const QByteArray source = texte.toUtf8();
    const QString traduit = QCoreApplication::translate("Messages", source.constData());
    // translate returns its source when it has no translation, so an unchanged text means none was
    // found.
    if (traduit != texte)
        return traduit;
    for (const char* modele : kMessagesAvecFin) {
        // "Erreur Lecture : %1" gives the prefix "Erreur Lecture : "; for "Erreur Lecture :
        // a.dat", the translated template receives "a.dat".
        const QString debut = QString::fromUtf8(modele).section(QStringLiteral("%1"), 0, 0);
        if (texte.startsWith(debut))
            return QCoreApplication::translate("Messages", modele).arg(texte.mid(debut.size()));
    }
    // Neither the whole text nor a template matched: the converted text is shown as it is.
    return texte;
}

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

// True only for Yes; No, or closing the box, gives false.
bool CMessagesBoite::Question(const std::string& texteCp1252) {
    return Boite(texteCp1252, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace quorvel
