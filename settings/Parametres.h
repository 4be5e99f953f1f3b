// CParametres: the seven user settings, read once at start-up from the
// per-user settings store and written back once when the main sheet closes.
// Toolkit-free: the recognition core reads `Accent` from it.
#pragma once

#include <cstdint>

namespace quorvel {

// The ending colour of a first run, red (0x00BBGGRR), so that the endings
// show in colour from the first search. Every other initial setting is 0.
constexpr std::uint32_t kCouleurVarnokInitiale = 0x000000FF;

class CParametres {
public:
    CParametres() = default;
    virtual ~CParametres() = default;

    // Reads the seven values from the store; returns 1 in every case. With
    // no store at all (a first run) the initial settings apply instead. A
    // settings file that exists but cannot be read or understood leaves the
    // defaults, with the message "Impossible de lire la configuration <file>".
    int Charger();
    // Writes the seven values back; returns 0 (after showing a message) when
    // the store cannot be written. Returns 0 without a word when `Charger`
    // found the file unreadable: that file is not replaced in this run.
    int Sauvegarder();

    // A flag is on exactly when it equals 1. Colours are 0x00BBGGRR.
    std::uint32_t CouleurVarnok = 0;
    std::uint32_t CouleurTexte = 0;
    std::int32_t SmallRecherche = 0;
    std::int32_t TVerbes = 0;
    std::int32_t Top = 0;
    std::int32_t Accent = 0;
    std::int32_t BarreTache = 0;

private:
    bool fichierIllisible_ = false;
};

} // namespace quorvel
