// quorvel: the desktop program. "quorvel /cmd" rebuilds the data blocks from
// the text sources of the current directory instead.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Application.h"
#include "desktop/MessagesBoite.h"
#include "desktop/Traduction.h"
#include "platform/Environnement.h"
#include "settings/Registre.h"

namespace {

// Whether a message box would reach a person: a display server, and no
// platform plugin that draws nowhere (offscreen, minimal, a test's choice).
bool AffichageReel() {
    if (const char* plateforme = std::getenv("QT_QPA_PLATFORM"); plateforme && *plateforme) {
        const std::string nom = plateforme;
        if (nom.rfind("offscreen", 0) == 0 || nom.rfind("minimal", 0) == 0)
            return false;
    }
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* valeur = std::getenv(nom); valeur && *valeur)
            return true;
    return false;
}

// While the application starts: Qt ends the process with abort() (and a
// core) when no platform plugin can start, no display to connect to say.
// The program says so and exits with status 1 instead. Other messages are
// written as Qt would.
void MessageDemarrage(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, texte)));
    if (type == QtFatalMsg) {
        std::fputs("quorvel : aucun affichage utilisable (DISPLAY, WAYLAND_DISPLAY ou "
                   "QT_QPA_PLATFORM)\n",
                   stderr);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Without a real display the rebuild still runs, its messages on
    // stderr, where nobody has to click them away.
    if (argc == 2 && std::strcmp(argv[1], "/cmd") == 0 && !AffichageReel()) {
        quorvel::CMessagesConsole console;
        const quorvel::CEnvironnement environnement{console, quorvel::BlocsEmbarques(),
                                                    quorvel::CheminRegistre()};
        quorvel::CApplication application(environnement);
        application.InitInstance({QStringLiteral("/cmd")});
        return application.CodeSortie();
    }

    const QtMessageHandler precedent = qInstallMessageHandler(MessageDemarrage);
    QApplication app(argc, argv);
    qInstallMessageHandler(precedent);
    quorvel::IdentifieApplication();
    // Hiding the sheet must not end the program: its run ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    // French, or English for a user whose languages put English first;
    // Qt's own dialogs speak the same language.
    quorvel::InstalleTraductions(QLocale::system());

    // Message boxes, the blocks compiled in, the user's settings file.
    quorvel::CMessagesBoite boites;
    const quorvel::CEnvironnement environnement{boites, quorvel::BlocsEmbarques(),
                                                quorvel::CheminRegistre()};

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    quorvel::CApplication application(environnement);
    application.InitInstance(arguments);
    return application.CodeSortie();
}
