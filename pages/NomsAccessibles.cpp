#include "pages/NomsAccessibles.h"

#include <QAbstractButton>
#include <QLabel>

#include "desktop/Accessibilite.h"
#include "desktop/Page.h"

namespace quorvel {

namespace {

// "Nombre de verbes dans la base :" names its field "Nombre de verbes dans
// la base".
QString SansDeuxPoints(QString texte) {
    texte = texte.trimmed();
    if (texte.endsWith(QLatin1Char(':')))
        texte.chop(1);
    return texte.trimmed();
}

bool EstEtiquette(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) && w->property("idControle").toInt() == -1;
}

} // namespace

void NommeControles(CPage& page) {
    QLabel* etiquette = nullptr;
    for (QWidget* w : page.ControlesDansLOrdre()) {
        if (EstEtiquette(w)) {
            auto* label = static_cast<QLabel*>(w);
            label->setAccessibleName(SansDeuxPoints(label->text()));
            etiquette = label;
            continue;
        }
        if (w->accessibleName().isEmpty()) {
            if (etiquette && qobject_cast<QLabel*>(w)) {
                // A value: Qt names a label by its text as it stands, so
                // the name is left to it.
                etiquette->setBuddy(w);
                w->setAccessibleDescription(etiquette->accessibleName());
            } else if (etiquette) {
                LieEtiquette(etiquette, w);
            } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
                w->setAccessibleName(bouton->text());
            }
        }
        etiquette = nullptr;
    }
}

} // namespace quorvel
