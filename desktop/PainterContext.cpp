#include "desktop/PainterContext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "desktop/Polices.h"
#include "platform/Codec.h"

namespace quorvel {

namespace {

QString VersQString(std::string_view cp1252) {
    std::string utf8 = Cp1252VersUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QColor VersQColor(Couleur couleur) {
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

CContextePeintre::CContextePeintre(QPainter& peintre, Unites unites)
    : peintre_(peintre), unites_(unites) {}

double CContextePeintre::Echelle() const {
    if (unites_ == Unites::Pixels)
        return 1.0;
    return peintre_.device()->logicalDpiX() / 254.0;
}

QPointF CContextePeintre::VersAppareil(int x, int y) const {
    if (unites_ == Unites::Pixels)
        return QPointF(x, y);
    double e = Echelle();
    return QPointF(x * e, -y * e);
}

QFont CContextePeintre::Fonte(const Police& police) const {
    return Choisit(police).fonte;
}

const CContextePeintre::Memo& CContextePeintre::Choisit(const Police& police) const {
    // The result view asks for the same font letter after letter.
    if (derniere_ && derniere_->police == police)
        return *derniere_;
    QFont fonte = PoliceDeFace(police.face);
    fonte.setWeight(police.graisse >= 700 ? QFont::Bold : QFont::Normal);
    if (police.hauteurCellule) {
        // A cell height counts the ascent and the descent, while Qt's pixel
        // size is the em: scale the em so that the cell has the height asked.
        const double cellule = police.taille * Echelle();
        fonte.setPixelSize(std::max(1, static_cast<int>(cellule + 0.5)));
        const QFontMetricsF mesures(fonte, peintre_.device());
        const double hauteur = mesures.ascent() + mesures.descent();
        if (hauteur > 0)
            fonte.setPixelSize(
                std::max(1, static_cast<int>(cellule * fonte.pixelSize() / hauteur + 0.5)));
    } else {
        fonte.setPointSize(police.taille);
    }
    derniere_.emplace(Memo{police, fonte, QFontMetricsF(fonte, peintre_.device()), {}});
    derniere_->avances.fill(-1);
    return *derniere_;
}

void CContextePeintre::Rectangle(int gauche, int haut, int droite, int bas,
                                 std::optional<Couleur> trait, std::optional<Couleur> remplissage) {
    QRectF rect(VersAppareil(gauche, haut), VersAppareil(droite, bas));
    rect = rect.normalized();
    if (remplissage)
        peintre_.fillRect(rect, VersQColor(*remplissage));
    if (trait) {
        QPen stylo(VersQColor(*trait));
        stylo.setCosmetic(true);
        peintre_.save();
        peintre_.setPen(stylo);
        peintre_.setBrush(Qt::NoBrush);
        // The outline lies inside the rectangle, as the right and bottom
        // edges are excluded.
        double un = unites_ == Unites::Pixels ? 1.0 : 0.0;
        peintre_.drawRect(rect.adjusted(0, 0, -un, -un));
        peintre_.restore();
    }
}

void CContextePeintre::Ligne(int x1, int y1, int x2, int y2, Couleur couleur) {
    QPen stylo(VersQColor(couleur));
    stylo.setCosmetic(true);
    peintre_.save();
    peintre_.setPen(stylo);
    peintre_.drawLine(VersAppareil(x1, y1), VersAppareil(x2, y2));
    peintre_.restore();
}

void CContextePeintre::Texte(int x, int y, std::string_view cp1252, const Police& police,
                             Couleur couleur, Alignement alignement) {
    if (cp1252.empty())
        return;
    const Memo& memo = Choisit(police);
    QString texte = VersQString(cp1252);
    QPointF point = VersAppareil(x, y);
    switch (alignement) {
    case Alignement::HautGauche:
        point.ry() += memo.mesures.ascent();
        break;
    case Alignement::GaucheLigneDeBase:
        break;
    case Alignement::CentreLigneDeBase:
        point.rx() -= memo.mesures.horizontalAdvance(texte) / 2.0;
        break;
    }
    // Font and pen stay set: every other drawing call sets its own.
    if (peintre_.font() != memo.fonte)
        peintre_.setFont(memo.fonte);
    peintre_.setPen(VersQColor(couleur));
    peintre_.drawText(point, texte);
}

int CContextePeintre::LargeurTexte(std::string_view cp1252, const Police& police) {
    // The sum of the characters' advances, as the text output places them
    // one after the other; each advance is measured once per font.
    const Memo& memo = Choisit(police);
    double largeur = 0;
    for (char c : cp1252) {
        const auto octet = static_cast<unsigned char>(c);
        double& avance = memo.avances[octet];
        if (avance < 0)
            avance = memo.mesures.horizontalAdvance(QChar(Cp1252VersUnicode(octet)));
        largeur += avance;
    }
    return static_cast<int>(largeur / Echelle() + 0.5);
}

} // namespace quorvel
