#include "search/Resultat.h"

#include <QMouseEvent>
#include <QPainter>

#include "database/BaseVerbes.h"
#include "database/BlockDecoders.h"
#include "platform/qt/PainterContext.h"

namespace quorvel {

// The system's variable-pitch font for the sentences; the infinitive in
// bold Arial with a 16-pixel cell; the group and transitivity in Arial 8.
const Police CResultat::kPoliceLignes{"MS Sans Serif", 8, false, 400};
const Police CResultat::kPoliceInfinitif{"Arial", 16, true, 700};
const Police CResultat::kPoliceLibelles{"Arial", 8, false, 400};

CResultat::CResultat(QWidget* parent) : QWidget(parent) {
    // The view paints its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With smaller dialog units the last line would be cut off.
    setMinimumSize(kLargeurMinimale, kHauteurMinimale);
    Vide();
}

void CResultat::Vide() {
    for (auto& ligne : lignes_)
        ligne[0] = '\0';
    message_[0] = '\0';
    ligneSelectionnee = -1;
}

void CResultat::SetLigne(int ligne, const char* texte) {
    if (ligne < 0 || ligne >= kLignes)
        return;
    CopieTexte(lignes_[ligne], kTailleLigne, texte ? texte : "");
}

const char* CResultat::Ligne(int ligne) const {
    return ligne >= 0 && ligne < kLignes ? lignes_[ligne] : "";
}

void CResultat::SetMessage(const char* texte) {
    CopieTexte(message_, kTailleLigne, texte ? texte : "");
}

int CResultat::LigneAuPoint(int y) {
    int d = y - kHautPremiereLigne;
    int ligne = d / kHauteurLigne;
    return d < 0 || ligne > 5 ? -1 : ligne;
}

void CResultat::DessineLigneMarquee(CContexteDessin& dc, int x, int y, const char* texte) const {
    // Each letter stands where the letters before it end, measured together
    // so that rounding does not add up along the line.
    char dessine[kTailleLigne];
    std::size_t n = 0;
    for (const char* c = texte; *c && n < sizeof dessine; ++c) {
        Couleur couleur = kNoir;
        if (*c == kMarqueTerminaison) {
            // A lone mark at the end has no letter to colour.
            if (!*++c)
                break;
            couleur = couleurTerminaison;
        }
        const int avance = n ? dc.LargeurTexte(std::string_view(dessine, n), kPoliceLignes) : 0;
        dc.Texte(x + avance, y, std::string_view(c, 1), kPoliceLignes, couleur,
                 Alignement::HautGauche);
        dessine[n++] = *c;
    }
}

void CResultat::Dessine(CContexteDessin& dc, int largeur, int hauteur) const {
    dc.Rectangle(0, 0, largeur, hauteur, kNoir, kBlanc);
    for (int i = 0; i < 6; ++i) {
        int y = kHautPremiereLigne + kHauteurLigne * i;
        if (i == ligneSelectionnee && lignes_[i][0])
            dc.Rectangle(0, y, largeur, y + kHauteurLigne, kNoir, kBlanc);
        DessineLigneMarquee(dc, 2, y, lignes_[i]);
    }
    if (message_[0])
        dc.Texte(2, kHautPremiereLigne, message_, kPoliceLignes, kNoir, Alignement::HautGauche);
    // Lines 6 to 8 as they are: an ESC there is a character like any other.
    struct Libelle {
        int ligne, x, y;
        const Police& police;
    };
    const Libelle libelles[] = {
        {6, 2, 0, kPoliceInfinitif}, {7, 150, 0, kPoliceLibelles}, {8, 10, 20, kPoliceLibelles}};
    for (const Libelle& l : libelles)
        if (lignes_[l.ligne][0])
            dc.Texte(l.x, l.y, lignes_[l.ligne], l.police, kNoir, Alignement::HautGauche);
}

void CResultat::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    CContextePeintre dc(peintre);
    Dessine(dc, width(), height());
}

void CResultat::mousePressEvent(QMouseEvent* event) {
    int y = static_cast<int>(event->position().y());
    if (event->button() == Qt::LeftButton) {
        ligneSelectionnee = LigneAuPoint(y);
        update();
    } else if (event->button() == Qt::RightButton && ligneSelectionnee != -1 && menuDemande) {
        menuDemande(event->globalPosition().toPoint());
    }
    // The view is the end of a click: nothing behind it acts on it.
    event->accept();
}

} // namespace quorvel
