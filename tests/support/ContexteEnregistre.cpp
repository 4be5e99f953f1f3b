/*
 * Records each drawing call as a TraceDessin appended to `traces` in call order, instead of
 * drawing anything, so a test can inspect what was drawn; text width is a fixed advance per
 * character.
 */
#include "support/ContexteEnregistre.h"

namespace quorvel {

void CContexteEnregistre::Rectangle(int gauche, int haut, int droite, int bas,
                                    std::optional<Couleur> trait,
                                    std::optional<Couleur> remplissage) {
    // Fields that a rectangle does not use, such as couleur, texte and police, keep their
    // TraceDessin defaults.
    TraceDessin t;
    t.genre = TraceDessin::RECTANGLE;
    t.x1 = gauche;
    t.y1 = haut;
    t.x2 = droite;
    t.y2 = bas;
    t.trait = trait;
    t.remplissage = remplissage;
    traces.push_back(t);
}

void CContexteEnregistre::Ligne(int x1, int y1, int x2, int y2, Couleur couleur) {
    TraceDessin t;
    t.genre = TraceDessin::LIGNE;
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.couleur = couleur;
    traces.push_back(t);
}

void CContexteEnregistre::Texte(int x, int y, std::string_view cp1252, const Police& police,
                                Couleur couleur, Alignement alignement) {
    TraceDessin t;
    t.genre = TraceDessin::TEXTE;
    t.x1 = x;
    t.y1 = y;
    // The text is copied because the string_view may not outlive the call.
    t.texte = std::string(cp1252);
    t.police = police;
    t.couleur = couleur;
    t.alignement = alignement;
    traces.push_back(t);
}

int CContexteEnregistre::LargeurTexte(std::string_view cp1252, const Police&) {
    // The font is ignored and bytes are counted, so "abc" measures 3 × 6 = 18 whatever the police.
    return static_cast<int>(cp1252.size()) * kLargeurCaractere;
}

std::vector<TraceDessin> CContexteEnregistre::DuGenre(TraceDessin::Genre genre) const {
    std::vector<TraceDessin> resultat;
    for (const TraceDessin& t : traces)
        if (t.genre == genre)
            resultat.push_back(t);
    return resultat;
}

} // namespace quorvel
