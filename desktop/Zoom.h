// The program's zoom, from 100 % to 300 %: every dialog font is that much
// larger, and with it the dialog units and so every control, and the views
// that paint in fixed pixels (the result view, the detail tables) scale
// their painting by it. Ctrl++, Ctrl+- and Ctrl+0 change it in the sheet
// and the detail dialog; it is kept between runs under a key of its own of
// the settings store. The application owns the one zoom of a run and hands
// it to the sheet, the search page and the detail dialog; a window given
// none is at 100 %. The desktop's own scale factor (Qt's device pixel
// ratio) applies on top of it.
#pragma once

#include <QObject>
#include <optional>
#include <string>

class QWidget;

namespace quorvel {

class CZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinimum = 100;
    static constexpr int kMaximum = 300;
    static constexpr int kPas = 25;

    // 100 % until changed.
    explicit CZoom(QObject* parent = nullptr) : QObject(parent) {}

    int Pourcent() const { return pourcent_; }
    double Facteur() const { return pourcent_ / 100.0; }
    // `pourcent` brought within 100-300; `change` when it differs.
    void SetPourcent(int pourcent);
    void Agrandit() { SetPourcent(pourcent_ + kPas); }
    void Reduit() { SetPourcent(pourcent_ - kPas); }

    // Ctrl++ (and Ctrl+=), Ctrl+-, Ctrl+0 anywhere in `fenetre`.
    void InstalleRaccourcis(QWidget* fenetre);

    // The zoom stored in the settings file `fichier` (value "Zoom" of key
    // Software\Quorvel\Affichage), beside the other settings: a missing or
    // unreadable value is 100 %. `Sauvegarde` writes the zoom when this run
    // changed it (or the store lacks it) and returns false when the store
    // cannot be written.
    void Charge(const std::string& fichier);
    bool Sauvegarde(const std::string& fichier);

signals:
    void change(int pourcent);

private:
    int pourcent_ = kMinimum;
    std::optional<int> stocke_; // the zoom in the store, as far as this run knows
};

// The factor of `zoom`, 1 for a window given none.
inline double FacteurDe(const CZoom* zoom) {
    return zoom ? zoom->Facteur() : 1.0;
}

// Key and value of the stored zoom.
extern const char* const kCleAffichage;
extern const char* const kValeurZoom;

} // namespace quorvel
