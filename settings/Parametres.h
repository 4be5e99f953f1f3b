// CParametres: the seven user settings, read once at start-up from the
// per-user settings store and written back once when the main sheet closes.
// Toolkit-free: the recognition core reads `Accent` from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/CompteRendu.h"

namespace quorvel {

// The ending colour of a first run, red (0x00BBGGRR), so that the endings
// show in colour from the first search. Every other initial setting is 0.
constexpr std::uint32_t kCouleurVarnokInitiale = 0x000000FF;

class CParametres {
public:
    CParametres() = default;
    virtual ~CParametres() = default;

    // Reads the seven values from the store in `fichier`. With no store at
    // all (a first run) the initial settings apply instead. A settings file
    // that exists but cannot be read or understood leaves the defaults and
    // fails with the reason "Impossible de lire la configuration <file>";
    // the values are usable either way.
    CCompteRendu Charger(const std::string& fichier);
    // Writes back the values changed since they were read (or last saved),
    // and those the file did not hold: a value that another instance changed
    // meanwhile and this one did not is kept. Fails with the reason
    // "Impossible de sauvegarder la configuration" when the store cannot be
    // written. Fails with an empty reason, nothing new to tell, when
    // `Charger` found the file unreadable: that file is not replaced in this
    // run.
    CCompteRendu Sauvegarder(const std::string& fichier);

    // A flag is on exactly when it equals 1. Colours are 0x00BBGGRR.
    std::uint32_t CouleurVarnok = 0;
    std::uint32_t CouleurTexte = 0;
    std::int32_t SmallRecherche = 0;
    std::int32_t TVerbes = 0;
    std::int32_t Top = 0;
    std::int32_t Accent = 0;
    std::int32_t BarreTache = 0;

private:
    static constexpr int kNbValeurs = 7;
    // The values in the order of their names (Parametres.cpp).
    std::array<std::uint32_t, kNbValeurs> Valeurs() const;

    bool fichierIllisible_ = false;
    // Each value as the store holds it, as far as this run knows: what was
    // read, then what was saved; nothing for a value the file lacks.
    std::array<std::optional<std::uint32_t>, kNbValeurs> stockees_;
};

} // namespace quorvel
