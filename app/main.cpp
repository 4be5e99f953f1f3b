// quorvel: the desktop program. "quorvel /cmd" rebuilds the data blocks from
// the text sources of the current directory instead.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

#include "app/Application.h"
#include "platform/qt/MessagesBoite.h"

namespace {

bool AffichageDisponible() {
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* valeur = std::getenv(nom); valeur && *valeur)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Without a display the rebuild still runs, its messages on stderr.
    if (argc == 2 && std::strcmp(argv[1], "/cmd") == 0 && !AffichageDisponible()) {
        quorvel::CApplication application;
        application.InitInstance({QStringLiteral("/cmd")});
        return 0;
    }

    QApplication app(argc, argv);
    quorvel::IdentifieApplication();
    // Hiding the sheet must not end the program: its run ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    // The program speaks French: Qt's own dialogs (buttons, the print
    // dialog) too, whatever the user's locale.
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);

    quorvel::CMessagesBoite boites;
    quorvel::CMessagesInstalles installes(boites);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    quorvel::CApplication application;
    application.InitInstance(arguments);
    return 0;
}
