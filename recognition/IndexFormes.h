// The index that answers CBaseVerbes::ChercheForme without scanning the verb
// list: two hash tables of forms, one for each accent mode, built once when
// the three tables have loaded.
//
// What it holds. The reference scan (recognition/ChercheForme.h) returns, for a word, the first equal form in
// a fixed order: first pass before second pass, then the lower verb index,
// then the search order of tenses (kTempsRecherche), then the lower row. A
// form of verb v is tried by the first pass exactly when v's present "je"
// form is not empty and begins with the same byte as the form (which is then
// the word's first byte), and by the second pass exactly when v's model is
// marked "c". So the scan's answer for every word is known in advance: walk
// the forms in that same order and keep, for each distinct text, the first
// (verb, tense, row) that reaches it. The folded table does the same with the
// forms and the first-letter test folded by OteAccents; a search folds the
// word and looks it up there.
//
// A search hashes the word (folded into a local buffer when accents is 0) and
// probes one open-addressing table: no allocation, no scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

class CBaseVerbes;

// One accent mode: distinct form texts -> the first (verb, tense, row).
class CTableFormes {
public:
    struct Resultat {
        std::int32_t verbe, temps, personne;
    };

    // The hash of a text (n bytes).
    static std::uint32_t Hache(const char* mot, std::size_t n);
    // Asks the processor to fetch the first case of a hash ahead of use.
    void Precharge(std::uint32_t etiquette) const;
    // Keeps (verbe, temps, personne) for `forme` (n bytes, no zero, of hash
    // `etiquette`) unless the text already has a result.
    void Ajoute(const char* forme, std::size_t n, std::uint32_t etiquette, int verbe, int temps,
                int personne);
    // The result for `mot` (n bytes), or false.
    bool Trouve(const char* mot, std::size_t n, Resultat& resultat) const;

    // Room for about `formes` texts, before the first one is added.
    void Reserve(std::size_t formes);
    // Releases the slack of the text store once the table is complete.
    void Compacte() { texte_.shrink_to_fit(); }

    std::size_t NbFormes() const { return nb_; }
    std::size_t Octets() const;

private:
    struct Case {
        std::uint32_t position;  // of the text in texte_ (its length byte), kVide when free
        std::uint32_t etiquette; // the high 32 bits of the text's hash
        std::uint16_t verbe;
        std::uint8_t temps;
        std::uint8_t personne;
    };
    static constexpr std::uint32_t kVide = 0xFFFFFFFFu;

    // The case that holds the text of hash `etiquette`, or the free case
    // where it would go. The text store is read only when the hashes agree.
    std::uint32_t CaseDe(const char* mot, std::size_t n, std::uint32_t etiquette) const;
    void Agrandit();

    std::vector<char> texte_;  // each text as a length byte, then its bytes
    std::vector<Case> cases_;  // power of two, at most three quarters full
    std::uint32_t masque_ = 0; // cases_.size() - 1
    int decalage_ = 32;        // 32 - log2(cases_.size())
    std::size_t nb_ = 0;
};

class CIndexFormes {
public:
    // Builds the index of a database whose three tables are loaded. Returns
    // null when memory runs out (ChercheForme then scans).
    static std::unique_ptr<CIndexFormes> Construit(const CBaseVerbes& base);

    // Same arguments and results as CBaseVerbes::ChercheForme.
    int Cherche(const char* mot, int* verbe, int* temps, int* personne, int accents) const;

    // Distinct texts of one accent mode (0 folded, 1 exact), and the heap
    // memory of the whole index.
    std::size_t NbFormes(int accents) const;
    std::size_t Octets() const;

private:
    CTableFormes exact_;
    CTableFormes plie_;
};

// Builds (or rebuilds) `base.IndexFormes` when the three tables are loaded,
// and leaves it null otherwise. Called at the end of a successful
// ChargeModeles. The index reflects the tables as they are then: the loaders
// run once, in the order of start-up, and the tables never change afterwards.
void ConstruitIndexFormes(CBaseVerbes& base);

} // namespace quorvel
