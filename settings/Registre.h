// The per-user settings store that stands in for the registry of the current
// user. It keeps the registry's model, keys holding named values, each value a
// type and a few bytes, in one text file under the XDG config directory
// ($XDG_CONFIG_HOME/quorvel/quorvel.reg, else ~/.config/quorvel/quorvel.reg),
// in the .reg syntax people know from regedit:
//
//   [Software\Quorvel]
//   "Top"=dword:00000001
//   "Bin"=hex:05,00,00,00
//
// The file is read whole when a key is opened and written whole, to a
// temporary file renamed over the old one, when a modified key is closed: a
// crash while saving leaves either the old file or the new one. Toolkit-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvel {

// Value types, numbered as the registry numbers them.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;

// The user's settings file, at the XDG location; empty when the user has no
// home folder at all (no HOME, no passwd entry): then nothing is read and a
// save fails. The program chooses it at start-up; tests and tools give a
// file of their own to every operation of the store instead.
std::string CheminRegistre();

struct ValeurRegistre {
    std::string nom;
    std::uint32_t type = REG_NONE;
    std::string octets;
};

struct SectionRegistre {
    std::string nom;
    std::vector<ValeurRegistre> valeurs;
};

// Text form of the store, and back. `AnalyseTexte` reads a text in linear
// time; a byte-order mark, CRLF line ends and comments are understood, and
// a line it does not understand (a zero byte in it, say) is skipped. It
// returns false when the text is no settings file: lines that it does not
// understand and no key.
std::string FormeTexte(const std::vector<SectionRegistre>& cles);
bool AnalyseTexte(const std::string& texte, std::vector<SectionRegistre>& cles);

// One open key of the store. Names of keys and values compare without regard
// to ASCII case, as the registry compares them.
class CCleRegistre {
public:
    CCleRegistre() = default;
    ~CCleRegistre();
    CCleRegistre(const CCleRegistre&) = delete;
    CCleRegistre& operator=(const CCleRegistre&) = delete;

    // Opens an existing key of the store in `fichier`; false when the file
    // is missing or unreadable or does not hold the key. `Illisible` then
    // tells a file that exists but cannot be read or understood.
    bool Ouvre(const std::string& fichier, const std::string& cle);
    // Opens the key, creating it (and the file) when needed; false when the
    // store's folder cannot be created or written to (or `fichier` is
    // empty), or when the file exists but cannot be read or understood:
    // such a file is never replaced.
    bool Cree(const std::string& fichier, const std::string& cle);
    bool Illisible() const { return illisible_; }

    // Copies the value's data into `donnees`, which holds `*taille` bytes;
    // `*taille` becomes the data's size. Returns false, copying nothing, when
    // the value is missing or its data does not fit.
    bool LitValeur(const std::string& nom, void* donnees, std::size_t* taille,
                   std::uint32_t* type = nullptr) const;
    // Sets a value in the open key (kept in memory until `Ferme`).
    bool EcritValeur(const std::string& nom, std::uint32_t type, const void* donnees,
                     std::size_t taille);

    // Closes the key, writing the file when a value was set. Only the lines
    // of the values set change; every other line (comments, other keys,
    // values of any type or encoding) is written back byte for byte, and the
    // file keeps its mode. Returns false when the file could not be written;
    // the old file is then untouched.
    bool Ferme();

    // The text `Ferme` would write.
    std::string Texte() const;

private:
    struct ValeurLue {
        ValeurRegistre valeur;
        bool valide;       // false: a line of this name whose value was not understood
        std::size_t ligne; // its line, or npos for a new value
        bool remplacee = false;
    };
    bool Charge(const std::string& cle);

    std::string chemin_;
    std::string nomCle_;
    std::vector<std::string> lignes_;                    // the file's lines, line ends included
    std::vector<ValeurLue> valeurs_;                     // the values of the key
    std::unordered_map<std::string, std::size_t> index_; // lower-case name -> valeurs_
    std::size_t insertion_ = 0;                          // where new values of the key go
    bool trouvee_ = false;                               // the file holds the key
    bool crlf_ = false;                                  // the file's lines end with CRLF
    bool illisible_ = false;
    bool ouverte_ = false;
    bool modifiee_ = false;
};

// A number value (REG_DWORD) in the file's byte order, little-endian,
// whatever the machine's. The value is read into a 4-byte buffer set to 0
// first: one too long for it reads 0, a shorter one fills the low bytes;
// nothing when the key does not hold the value at all.
std::optional<std::uint32_t> LitDword(const CCleRegistre& cle, const char* nom);
void EcritDword(CCleRegistre& cle, const char* nom, std::uint32_t valeur);

} // namespace quorvel
