// The index that answers CBaseVerbes::ChercheForme without scanning the verb
// list: one hash table of form texts, built once when the three tables have
// loaded, that holds for each text the answer of each accent mode.
//
// What it holds. The reference scan (recognition/ChercheForme.h) returns, for
// a word, the first equal form in a fixed order: first pass before second
// pass, then the lower verb index, then the search order of tenses
// (kTempsRecherche), then the lower row. A form of verb v is tried by the
// first pass exactly when v's present "je" form is not empty and begins with
// the same byte as the form (which is then the word's first byte), and by the
// second pass exactly when v's model is marked "c". So the scan's answer for
// every word is known in advance: walk the forms in that same order and keep,
// for each distinct text, the first (verb, tense, row) that reaches it. With
// accents folded, the same walk runs over the forms and the first-letter test
// folded by OteAccents, and a search folds the word before looking it up.
//
// The two modes share the table: a text without accents (most of them) is one
// entry that carries both answers. The table is cut by the first byte of the
// text into separate hash tables: the forms of the verbs of one letter, which
// the walk adds one after the other, then stay together in memory. A search
// hashes the word (folded into a local buffer when accents is 0) and probes
// the table of its first byte: no allocation, no scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

class CBaseVerbes;

// Distinct form texts -> the first (verb, tense, row) of each accent mode.
class CTableFormes {
public:
    // Accent modes, as bits for `Ajoute`.
    static constexpr int kPlie = 0;  // accents folded (ChercheForme's accents = 0)
    static constexpr int kExact = 1; // accents count

    struct Resultat {
        std::int32_t verbe, temps, personne;
    };

    // The hash of a text (n bytes).
    static std::uint32_t Hache(const char* mot, std::size_t n);
    // Asks the processor to fetch the first case of a hash ahead of use.
    void Precharge(std::uint32_t etiquette) const;
    // Room for about `textes` texts, before the first one is added.
    void Reserve(std::size_t textes);
    // For each mode m whose bit (1 << m) is in `modes`, keeps (verbe, temps,
    // personne) as the answer of `forme` (n bytes, no zero, of hash
    // `etiquette`) unless the text already has an answer in that mode.
    void Ajoute(const char* forme, std::size_t n, std::uint32_t etiquette, int modes, int verbe,
                int temps, int personne);
    // The answer of mode `mode` for `mot` (n bytes), or false.
    bool Trouve(const char* mot, std::size_t n, int mode, Resultat& resultat) const;
    // Releases the slack of the text store once the table is complete.
    void Compacte() { texte_.shrink_to_fit(); }

    // Texts that have an answer in `mode`; heap memory of the table.
    std::size_t NbFormes(int mode) const { return nbReponses_[mode]; }
    std::size_t Octets() const;

private:
    static constexpr std::uint32_t kVide = 0xFFFFFFFFu;  // free case
    static constexpr std::uint32_t kAucun = 0xFFFFFFFFu; // no answer in a mode

    // A case of the hash table. The text and its answers are in texte_ at
    // `position`: a length byte, the bytes, then per mode a 32-bit answer
    // (verb << 16 | tense << 8 | row, or kAucun). The texts are stored in
    // the order of the walk, so the forms of one verb stay together.
    struct Case {
        std::uint32_t position;  // kVide when the case is free
        std::uint32_t etiquette; // the text's hash
    };

    // The case that holds the text, or the free case where it would go. The
    // text store is read only when the hashes agree.
    std::uint32_t CaseDe(const char* mot, std::size_t n, std::uint32_t etiquette) const;
    void Agrandit();

    std::uint32_t Reponse(std::uint32_t position, int mode) const;

    std::vector<char> texte_;  // texts and answers, see Case
    std::vector<Case> cases_;  // power of two, at most three quarters full
    std::uint32_t masque_ = 0; // cases_.size() - 1
    int decalage_ = 32;        // 32 - log2(cases_.size())
    std::size_t nb_ = 0;       // texts
    std::size_t nbReponses_[2] = {0, 0};
};

class CIndexFormes {
public:
    // Builds the index of a database whose three tables are loaded. Returns
    // null when memory runs out (ChercheForme then scans).
    static std::unique_ptr<CIndexFormes> Construit(const CBaseVerbes& base);

    // Same arguments and results as CBaseVerbes::ChercheForme.
    int Cherche(const char* mot, int* verbe, int* temps, int* personne, int accents) const;

    // Distinct texts that one accent mode finds (0 folded, 1 exact), and the
    // heap memory of the whole index.
    std::size_t NbFormes(int accents) const;
    std::size_t Octets() const;

private:
    CTableFormes& Table(const char* texte) {
        return parties_[static_cast<unsigned char>(texte[0])];
    }
    const CTableFormes& Table(const char* texte) const {
        return parties_[static_cast<unsigned char>(texte[0])];
    }

    CTableFormes parties_[256]; // by the first byte of the text
};

// Builds (or rebuilds) `base.IndexFormes` when the three tables are loaded,
// and leaves it null otherwise. Called at the end of a successful
// ChargeModeles. The index reflects the tables as they are then: the loaders
// run once, in the order of start-up, and the tables never change afterwards.
void ConstruitIndexFormes(CBaseVerbes& base);

} // namespace quorvel
