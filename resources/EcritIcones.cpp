// Build step: writes the program's icon at the sizes the desktop's icon
// theme wants, for `cmake --install`. Usage: quorvel_icones <folder>
#include <QDir>
#include <cstdio>

#include "resources/Icones.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!dossier.mkpath(QStringLiteral(".")))
        return 1;
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QString nom = dossier.filePath(QStringLiteral("quorvel-%1.png").arg(taille));
        if (!quorvel::DessineIcone(quorvel::IDI_PROGRAMME, taille).save(nom, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(nom));
            return 1;
        }
    }
    return 0;
}
