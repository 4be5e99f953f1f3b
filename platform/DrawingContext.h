// The drawing surface the program's own controls and the printed page paint
// on: rectangles, lines and text in a face, size and colour. One back end
// paints with Qt on the screen or a printer, another records the calls so
// that tests can read what was drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A colour as the settings store it: red in the low byte, then green, then
// blue, high byte 0 (0x00BBGGRR).
using Couleur = std::uint32_t;
constexpr Couleur kNoir = 0x00000000;
constexpr Couleur kBlanc = 0x00FFFFFF;
constexpr Couleur kBleu = 0x00FF0000;

constexpr Couleur Rvb(int rouge, int vert, int bleu) {
    return static_cast<Couleur>((rouge & 0xFF) | ((vert & 0xFF) << 8) | ((bleu & 0xFF) << 16));
}

struct Police {
    std::string face = "MS Sans Serif";
    // Size in points, or, with `hauteurCellule`, the character cell height
    // in the context's own units (pixels, or tenths of a millimetre).
    int taille = 8;
    bool hauteurCellule = false;
    int graisse = 400; // 700 is bold

    bool operator==(const Police&) const = default;
};

// Where (x, y) stands relative to the text.
enum class Alignement {
    HautGauche,        // top left corner
    GaucheLigneDeBase, // left end of the baseline
    CentreLigneDeBase, // middle of the baseline
};

class CContexteDessin {
public:
    virtual ~CContexteDessin() = default;

    // The rectangle from (gauche, haut) to (droite, bas): its one-unit
    // outline in `trait` unless none, its inside in `remplissage` unless none.
    virtual void Rectangle(int gauche, int haut, int droite, int bas, std::optional<Couleur> trait,
                           std::optional<Couleur> remplissage) = 0;
    virtual void Ligne(int x1, int y1, int x2, int y2, Couleur couleur) = 0;
    // Text in cp1252 on a transparent background.
    virtual void Texte(int x, int y, std::string_view cp1252, const Police& police, Couleur couleur,
                       Alignement alignement) = 0;
    // Advance width of `cp1252` in the context's units.
    virtual int LargeurTexte(std::string_view cp1252, const Police& police) = 0;
};

} // namespace quorvel
