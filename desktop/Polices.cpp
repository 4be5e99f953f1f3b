#include "desktop/Polices.h"

#include <QStringList>

namespace quorvel {

QFont PoliceDeFace(const std::string& face) {
    static const bool substitutions = [] {
        const QStringList libres = {"Liberation Sans", "Arimo", "DejaVu Sans"};
        for (const char* windows : {"MS Sans Serif", "MS Shell Dlg", "Arial"})
            QFont::insertSubstitutions(windows, libres);
        return true;
    }();
    (void)substitutions;
    QFont police(QString::fromStdString(face));
    police.setStyleHint(QFont::SansSerif);
    return police;
}

} // namespace quorvel
