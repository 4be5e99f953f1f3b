#include "desktop/Zoom.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "settings/Registre.h"

namespace quorvel {

const char* const kCleAffichage = "Software\\Quorvel\\Affichage";
const char* const kValeurZoom = "Zoom";

void CZoom::SetPourcent(int pourcent) {
    pourcent = std::clamp(pourcent, kMinimum, kMaximum);
    if (pourcent == pourcent_)
        return;
    pourcent_ = pourcent;
    emit change(pourcent_);
}

void CZoom::InstalleRaccourcis(QWidget* fenetre) {
    const struct {
        QKeySequence touches;
        void (CZoom::*action)();
    } raccourcis[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &CZoom::Agrandit},
        // Where "+" needs Shift, the key that bears it.
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &CZoom::Agrandit},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), &CZoom::Reduit},
    };
    for (const auto& r : raccourcis) {
        auto* raccourci = new QShortcut(r.touches, fenetre);
        connect(raccourci, &QShortcut::activated, this, r.action);
    }
    auto* normal = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), fenetre);
    connect(normal, &QShortcut::activated, this, [this] { SetPourcent(kMinimum); });
}

void CZoom::Charge(const std::string& fichier) {
    CCleRegistre cle;
    std::optional<std::uint32_t> valeur;
    if (cle.Ouvre(fichier, kCleAffichage) && (valeur = LitDword(cle, kValeurZoom))) {
        SetPourcent(static_cast<int>(std::min<std::uint32_t>(*valeur, kMaximum)));
        stocke_ = pourcent_;
    } else {
        SetPourcent(kMinimum);
        stocke_.reset();
    }
}

bool CZoom::Sauvegarde(const std::string& fichier) {
    // A zoom this run did not change is not written over another
    // instance's.
    if (stocke_ == pourcent_)
        return true;
    CCleRegistre cle;
    if (!cle.Cree(fichier, kCleAffichage))
        return false;
    EcritDword(cle, kValeurZoom, static_cast<std::uint32_t>(pourcent_));
    if (!cle.Ferme())
        return false;
    stocke_ = pourcent_;
    return true;
}

} // namespace quorvel
