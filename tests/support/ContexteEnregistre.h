// A drawing context that keeps every call, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/DrawingContext.h"

namespace quorvel {

struct TraceDessin {
    enum Genre { RECTANGLE, LIGNE, TEXTE } genre = TEXTE;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a text has only (x1, y1)
    std::optional<Couleur> trait, remplissage;
    Couleur couleur = kNoir; // of a line or a text
    std::string texte;       // cp1252
    Police police;
    Alignement alignement = Alignement::HautGauche;
};

class CContexteEnregistre : public CContexteDessin {
public:
    void Rectangle(int gauche, int haut, int droite, int bas, std::optional<Couleur> trait,
                   std::optional<Couleur> remplissage) override;
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur) override;
    void Texte(int x, int y, std::string_view cp1252, const Police& police, Couleur couleur,
               Alignement alignement) override;
    // A fixed advance per character, so that positions are predictable.
    int LargeurTexte(std::string_view cp1252, const Police& police) override;

    static constexpr int kLargeurCaractere = 6;
    std::vector<TraceDessin> traces;

    // The traces of one kind, in drawing order.
    std::vector<TraceDessin> DuGenre(TraceDessin::Genre genre) const;
};

} // namespace quorvel
