#include "detail/ConjugationSheet.h"

#include <cstring>
#include <string>

#include "database/BaseVerbes.h"
#include "database/Libelles.h"
#include "engine/Moteur.h"
#include "resources/Version.h"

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
    {160, -500},  {595, -500},  {160, -800},   {595, -800},   {160, -1100},  {595, -1100},
    {160, -1400}, {595, -1400}, {1020, -500},  {1455, -500},  {1020, -800},  {1455, -800},
    {160, -2300}, {595, -2300}, {1020, -1100}, {1020, -1400}, {1020, -1700}, {160, -1700},
    {595, -1700}, {160, -2000}, {595, -2000},
};

// Room for a text from its origin to the right edge of its box (pixels), and
// to the next column line of the page (tenths of a millimetre). Each column
// of the page starts 1 mm right of its line.
constexpr int kLargeurCellule = 196;
constexpr int kBordsPage[] = {585, 1010, 1445, 1950};
int LargeurColonne(int x) {
    for (int bord : kBordsPage)
        if (bord > x)
            return bord - x - 10;
    return 0;
}

// The smallest sizes a text shrinks to, in points.
constexpr int kMinimumEcran = 6;
constexpr int kMinimumPage = 5;

// `police`, a point smaller at a time down to `minimum`, until `texte` fits
// in `largeur`: the longest forms (a negative pluperfect subjunctive of a
// long pronominal verb) would otherwise run into the next cell.
Police Ajustee(CContexteDessin& dc, std::string_view texte, Police police, int largeur,
               int minimum) {
    while (police.taille > minimum && dc.LargeurTexte(texte, police) > largeur)
        --police.taille;
    return police;
}

// The six lines of a tense, and the size they share so that a cell still
// reads as a table when one of its lines has to shrink.
struct Lignes {
    char texte[6][kTaillePhrase];
    Police police;

    Lignes(CContexteDessin& dc, const CBaseVerbes& base, int verbe, int temps, std::int32_t formes,
           Police police, int largeur, int minimum)
        : police(police) {
        for (int l = 0; l < 6; ++l) {
            LigneAffichee(base, verbe, temps, l, formes, texte[l], sizeof texte[l]);
            this->police = Ajustee(dc, texte[l], this->police, largeur, minimum);
        }
    }
};

} // namespace

const char* const kPiedDePage = "Quorvel " QUORVEL_VERSION " - conjugaison des verbes fran\xE7"
                                "ais - \xA9 2026 les auteurs de Quorvel";

bool OngletMontreTemps(int onglet, int temps) {
    switch (onglet) {
    case 0:
        return EstIndicatif(temps);
    case 1:
        return EstSubjonctif(temps);
    case 2:
        return EstConditionnel(temps);
    case 3:
        return EstImperatif(temps) || (temps >= kPremierTempsImpersonnel && temps < kNbTemps);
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
    if (verbe >= 0 && verbe < base.NbVerbes)
        return FormesDuVerbe(base.Verbes[verbe].Voix, formes);
    return formes;
}

int RangsAffiches(int temps, int rangs[6]) {
    if (EstImperatif(temps)) {
        rangs[0] = 0;
        rangs[1] = 3;
        rangs[2] = 4;
        return 3;
    }
    for (int p = 0; p < 6; ++p)
        rangs[p] = p;
    return 6;
}

void LigneAffichee(const CBaseVerbes& base, int verbe, int temps, int ligne, std::int32_t formes,
                   char* out, std::size_t taille) {
    if (taille == 0)
        return;
    out[0] = '\0';
    int rangs[6];
    if (ligne < 0 || ligne >= RangsAffiches(temps, rangs))
        return;
    moteur::Conjugue(base, verbe, temps, rangs[ligne], out, taille, formes, 0);
    std::size_t debut = 0;
    while (out[debut] == ' ')
        ++debut;
    if (debut)
        std::memmove(out, out + debut, std::strlen(out + debut) + 1);
}

std::string Titre(const CBaseVerbes& base, int verbe, std::int32_t formes) {
    char infinitif[kTailleInfinitif];
    base.Infinitif(verbe, infinitif, sizeof infinitif);
    if (!(formes & VOIX_PRONOMINALE) || verbe < 0 || verbe >= base.NbVerbes ||
        !(base.Verbes[verbe].Voix & kVoixPronominale))
        return infinitif;
    return (base.Verbes[verbe].Elision ? "s'" : "se ") + std::string(infinitif);
}

void DessineTableaux(CContexteDessin& dc, const CBaseVerbes& base, int verbe, int onglet,
                     std::int32_t formes, int largeur, int hauteur, Couleur fond, Couleur texte,
                     Couleur titres) {
    dc.Rectangle(0, 0, largeur, hauteur, std::nullopt, fond);
    formes = FormesAffichees(base, verbe, formes);
    char nom[kTaillePhrase];
    for (int t = 0; t < kTemps; ++t) {
        if (!OngletMontreTemps(onglet, t))
            continue;
        Point o = kOrigines[t];
        dc.Rectangle(o.x - 10, o.y, o.x + 200, o.y + 92, texte, fond);
        base.NomTemps(t, nom, sizeof nom);
        dc.Texte(o.x, o.y, nom, Ajustee(dc, nom, kPolice10, kLargeurCellule, kMinimumEcran), titres,
                 Alignement::HautGauche);
        Lignes lignes(dc, base, verbe, t, formes, kPolice8, kLargeurCellule, kMinimumEcran);
        for (int p = 0; p < 6; ++p)
            dc.Texte(o.x, o.y + 17 + 12 * p, lignes.texte[p], lignes.police, texte,
                     Alignement::HautGauche);
    }
}

void DessinePage(CContexteDessin& dc, const CBaseVerbes& base, int verbe, std::int32_t formes) {
    formes = FormesAffichees(base, verbe, formes);
    char texte[kTaillePhrase];
    dc.Texte(1050, -200, Titre(base, verbe, formes), kPoliceTitre, kNoir,
             Alignement::CentreLigneDeBase);

    // Any group but 2 and 3 reads as the first.
    const int groupe = base.Groupe(verbe);
    const std::string libelle =
        std::string("Verbe du ") + LibelleGroupe(groupe == 2 || groupe == 3 ? groupe : 1);
    dc.Texte(1050, -250, libelle, kPoliceArial8, kNoir, Alignement::CentreLigneDeBase);

    // One frame, its columns split by single lines.
    dc.Rectangle(150, -450, 1950, -2600, kNoir, std::nullopt);
    for (int x : {585, 1010, 1445})
        dc.Ligne(x, -450, x, -2600, kNoir);
    for (int y = -750; y > -2550; y -= 300)
        dc.Ligne(150, y, 1950, y, kNoir);

    for (int t = 0; t < kTemps; ++t) {
        Point a = kAncres[t];
        base.NomTemps(t, texte, sizeof texte);
        const int largeur = LargeurColonne(a.x);
        dc.Texte(a.x, a.y, texte, Ajustee(dc, texte, kPoliceArial8, largeur, kMinimumPage), kBleu,
                 Alignement::GaucheLigneDeBase);
        Lignes lignes(dc, base, verbe, t, formes, kPoliceArial8, largeur, kMinimumPage);
        for (int p = 0; p < 6; ++p)
            dc.Texte(a.x, a.y - 55 - 35 * p, lignes.texte[p], lignes.police, kNoir,
                     Alignement::GaucheLigneDeBase);
    }
    dc.Texte(1050, -2650, kPiedDePage, kPoliceArial8, kNoir, Alignement::CentreLigneDeBase);
}

} // namespace quorvel
