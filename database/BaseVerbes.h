// CBaseVerbes: the verb list, the conjugation models and the tense table,
// loaded once from the embedded data blocks and read-only afterwards. The
// conjugation engine (engine/Moteur.h) and the word search of recognition
// (recognition/ChercheForme.h) are built over these tables and only read
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "database/BlockFormat.h"
#include "database/Domaine.h"
#include "platform/CompteRendu.h"
#include "platform/DataBlocks.h"

namespace quorvel {

struct EntreeVerbe {
    char Infinitif[kTailleInfinitif];
    std::uint8_t Auxiliaire;  // 1 avoir, 2 être, 3 either
    std::uint8_t Elision;     // 1: the word before the verb loses its "e"
    std::uint8_t Transitif;   // 0 or 1
    std::uint8_t Intransitif; // 0 or 1
    std::uint8_t Voix;        // kVoixActive | kVoixPassive | kVoixPronominale
    std::uint8_t Modele;      // 1-based model number, kSansModele, kVerbeDefectif
};

struct ModeleConjugaison {
    // Section 0 is the header (number, pattern, "c" mark, group), sections 1
    // to 6 the person rows; field f of a person section is tense f.
    char Champs[kSectionsModele][kChampsSection][kTailleChamp];
};

class CBaseVerbes {
public:
    CBaseVerbes();
    virtual ~CBaseVerbes();
    CBaseVerbes(const CBaseVerbes&) = delete;
    CBaseVerbes& operator=(const CBaseVerbes&) = delete;

    // Loaders, called in this order at start-up (database/Chargement.h runs
    // them), each reading its block from `blocs`. Each says why it failed (a
    // missing or damaged block, no memory) and shows nothing.
    CCompteRendu ChargeTemps(const CSourceBlocs& blocs);
    CCompteRendu ChargeVerbes(const CSourceBlocs& blocs);
    CCompteRendu ChargeModeles(const CSourceBlocs& blocs);

    // Lookups: each empties `out` (of `taille` bytes) first, never writes
    // past it, and returns 1 on success, 0 on failure.
    int NomTemps(int temps, char* out, std::size_t taille) const;
    int Infinitif(int verbe, char* out, std::size_t taille) const;
    int Terminaison(int modele, int temps, int personne, char* out, std::size_t taille) const;
    int Motif(int modele, char* out, std::size_t taille) const;
    int Groupe(int verbe) const;
    // Folds the accents that typing may leave out (â è é ê î ï û ç) in
    // place; it cannot fail.
    static void OteAccents(char* texte);

    std::int32_t NbModeles = 0;
    std::unique_ptr<ModeleConjugaison[]> Modeles;
    std::unique_ptr<EntreeVerbe[]> Verbes;
    std::int32_t NbTemps = 0;
    std::int32_t NbVerbes = 0;
    std::unique_ptr<char[][kPersonnes][kTailleLibelle]> Pronoms;
    std::unique_ptr<char[][kTailleNomTemps]> NomsTemps;
    std::uint32_t Charge = 0;
    // The bits of `Charge` whose table was decoded from the block compiled
    // into the program (not from a replacement): the embedded index of forms
    // describes those tables only.
    std::uint32_t Embarques = 0;
};

} // namespace quorvel
