// CResultat: the result view of the search page. Six sentences with their
// endings in the user's colour, the infinitive in bold, the group and the
// transitivity; a left click selects a person line, a right click on a
// selected line asks for the copy menu.
#pragma once

#include <functional>

#include <QPoint>
#include <QWidget>

#include "platform/DrawingContext.h"

namespace quorvel {

class CResultat : public QWidget {
public:
    static constexpr int kLignes = 10;
    static constexpr int kTailleLigne = 255; // at most 254 characters
    static constexpr int kHautPremiereLigne = 45;
    static constexpr int kHauteurLigne = 15;
    // The fixed layout: six lines down to y = 135 and the group label from
    // x = 150 need the size the control has with the Windows dialog font.
    static constexpr int kLargeurMinimale = 217;
    static constexpr int kHauteurMinimale = 138;

    explicit CResultat(QWidget* parent = nullptr);

    // Empties the ten lines and the message, and selects no line.
    void Vide();
    // Copies `texte` (cp1252, cut to 254 characters) into line 0 to 9.
    void SetLigne(int ligne, const char* texte);
    const char* Ligne(int ligne) const;
    // A text drawn in place of the person lines (the page's "not found").
    void SetMessage(const char* texte);

    // Paints the whole view on `dc`, `largeur` x `hauteur` pixels.
    void Dessine(CContexteDessin& dc, int largeur, int hauteur) const;
    // Draws `texte` from (x, y) letter by letter: a letter after an ESC in
    // the ending colour, every other byte in black.
    void DessineLigneMarquee(CContexteDessin& dc, int x, int y, const char* texte) const;
    // The person line under a click at height y, or -1.
    static int LigneAuPoint(int y);

    Couleur couleurTerminaison = kNoir;
    int ligneSelectionnee = -1;
    // Called on a right click while a line is selected, with the click's
    // screen position.
    std::function<void(QPoint)> menuDemande;

    static const Police kPoliceLignes;
    static const Police kPoliceInfinitif;
    static const Police kPoliceLibelles;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    char lignes_[kLignes][kTailleLigne];
    char message_[kTailleLigne];
};

} // namespace quorvel
