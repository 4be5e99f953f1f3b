#include "detail/ConjugationSheet.h"

#include "database/BaseVerbes.h"

namespace quorvel {

namespace {

const Police kPolice8{"MS Sans Serif", 8, false, 400};
const Police kPolice10{"MS Sans Serif", 10, false, 400};
const Police kPoliceTitre{"Arial", 75, true, 700};
const Police kPoliceArial8{"Arial", 8, false, 400};

constexpr int kTemps = 21;

// Cell origins in the table area, by tense.
constexpr Point kOrigines[kTemps] = {
    {10, 10},   {225, 10}, {10, 120}, {225, 120}, {10, 230},  {225, 230}, {10, 340},
    {225, 340}, {10, 10},  {225, 10}, {10, 120},  {225, 120}, {10, 120},  {225, 120},
    {10, 10},   {10, 120}, {10, 230}, {10, 10},   {225, 10},  {10, 230},  {225, 230},
};

// Anchors on the printed page, by tense.
constexpr Point kAncres[kTemps] = {
    {160, -500},  {590, -500},  {160, -800},   {590, -800},   {160, -1100},  {590, -1100},
    {160, -1400}, {590, -1400}, {1020, -500},  {1450, -500},  {1020, -800},  {1450, -800},
    {160, -2300}, {590, -2300}, {1020, -1100}, {1020, -1400}, {1020, -1700}, {160, -1700},
    {590, -1700}, {160, -2000}, {590, -2000},
};

} // namespace

const char* const kPiedDePage = "Quorvel 4.0.0 - conjugaison des verbes fran\xE7"
                                "ais - \xA9 2026 les auteurs de Quorvel";

bool OngletMontreTemps(int onglet, int temps) {
    switch (onglet) {
    case 0:
        return temps >= 0 && temps <= 7;
    case 1:
        return temps >= 8 && temps <= 11;
    case 2:
        return temps >= 14 && temps <= 16;
    case 3:
        return temps == 12 || temps == 13 || (temps >= 17 && temps <= 20);
    default:
        return false;
    }
}

Point OrigineCellule(int temps) {
    return kOrigines[temps];
}
Point AncrePage(int temps) {
    return kAncres[temps];
}

std::int32_t FormesAffichees(const CBaseVerbes& base, int verbe, std::int32_t formes) {
    if (verbe >= 0 && verbe < base.NbVerbes) {
        std::uint8_t voix = base.Verbes[verbe].Voix;
        if (!(voix & kVoixActive) && (voix & kVoixPronominale))
            formes |= VOIX_PRONOMINALE;
    }
    return formes;
}

void DessineTableaux(CContexteDessin& dc, const CBaseVerbes& base, int verbe, int onglet,
                     std::int32_t formes, int largeur, int hauteur, Couleur fond) {
    dc.Rectangle(0, 0, largeur, hauteur, std::nullopt, fond);
    formes = FormesAffichees(base, verbe, formes);
    char texte[kTaillePhrase];
    for (int t = 0; t < kTemps; ++t) {
        if (!OngletMontreTemps(onglet, t))
            continue;
        Point o = kOrigines[t];
        dc.Rectangle(o.x - 10, o.y, o.x + 200, o.y + 92, kNoir, fond);
        base.NomTemps(t, texte, sizeof texte);
        dc.Texte(o.x, o.y, texte, kPolice10, kBleu, Alignement::HautGauche);
        for (int p = 0; p < 6; ++p) {
            base.Conjugue(verbe, t, p, texte, sizeof texte, formes, 0);
            dc.Texte(o.x, o.y + 17 + 12 * p, texte, kPolice8, kNoir, Alignement::HautGauche);
        }
    }
}

void DessinePage(CContexteDessin& dc, const CBaseVerbes& base, int verbe, std::int32_t formes) {
    formes = FormesAffichees(base, verbe, formes);
    char texte[kTaillePhrase];
    base.Infinitif(verbe, texte, sizeof texte);
    dc.Texte(1050, -200, texte, kPoliceTitre, kNoir, Alignement::CentreLigneDeBase);

    int groupe = base.Groupe(verbe);
    const char* libelle = groupe == 2   ? "Verbe du 2\xE8me groupe"
                          : groupe == 3 ? "Verbe du 3\xE8me groupe"
                                        : "Verbe du 1er groupe";
    dc.Texte(1050, -250, libelle, kPoliceArial8, kNoir, Alignement::CentreLigneDeBase);

    dc.Rectangle(150, -450, 1010, -2600, kNoir, std::nullopt);
    dc.Rectangle(1015, -450, 1950, -2600, kNoir, std::nullopt);
    dc.Ligne(585, -450, 585, -2600, kNoir);
    dc.Ligne(1445, -450, 1445, -2600, kNoir);
    for (int y = -750; y > -2550; y -= 300) {
        dc.Ligne(150, y, 1010, y, kNoir);
        dc.Ligne(1015, y, 1950, y, kNoir);
    }

    for (int t = 0; t < kTemps; ++t) {
        Point a = kAncres[t];
        base.NomTemps(t, texte, sizeof texte);
        dc.Texte(a.x, a.y, texte, kPoliceArial8, kBleu, Alignement::GaucheLigneDeBase);
        for (int p = 0; p < 6; ++p) {
            base.Conjugue(verbe, t, p, texte, sizeof texte, formes, 0);
            dc.Texte(a.x, a.y - 55 - 35 * p, texte, kPoliceArial8, kNoir,
                     Alignement::GaucheLigneDeBase);
        }
    }
    dc.Texte(1050, -2650, kPiedDePage, kPoliceArial8, kNoir, Alignement::CentreLigneDeBase);
}

} // namespace quorvel
