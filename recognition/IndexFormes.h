// The index of forms: for a typed word, every reading (verb, tense, row)
// that the word search can reach, in both accent modes, without scanning the
// verb list.
//
// What it holds. The reference scan (recognition/ChercheForme.h) tries the
// forms in a fixed order: first pass before second pass, then the lower verb
// index, then the search order of tenses (kTempsRecherche), then the lower
// row. A form of verb v is tried by the first pass exactly when v's present
// "je" form is not empty and begins with the same byte as the form, and by
// the second pass exactly when v's model is marked "c". So every reading the
// scan can find is known in advance: walk the forms in that same order and
// keep, for each distinct text, the list of (verb, tense, row) that reach it,
// once each. The first element of a list is the scan's own answer. With
// accents folded the same walk runs over the forms and the first-letter test
// folded by OteAccents.
//
// Layout. Flat arrays only, so that the whole index can later be written out
// as read-only data: the texts one after the other, an entry per distinct
// text (where its text and its readings start), the readings (4 bytes each:
// verb, tense, row) grouped by entry, exact readings first, and an open
// addressing hash table of entry numbers. A search hashes the word (folded
// into a local buffer when accents is 0) and probes the table: no
// allocation, no scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

class CBaseVerbes;

// One reading of a typed word.
struct Lecture {
    std::uint16_t verbe;
    std::uint8_t temps;
    std::uint8_t personne;
    bool operator==(const Lecture&) const = default;
};

// A reading found for a word, and whether the form is spelt exactly as typed
// (false: it matches only once accents are folded).
struct LectureTrouvee {
    Lecture lecture;
    bool exacte;
};

class CIndexFormes {
public:
    // Builds the index of a database whose three tables are loaded. Returns
    // null when memory runs out (ChercheForme then scans).
    static std::unique_ptr<CIndexFormes> Construit(const CBaseVerbes& base);

    // Every reading of `mot` (zero-terminated) with `accents` as in
    // ChercheForme, in the scan's order; with accents folded (0), the
    // readings spelt exactly as typed come first, then the others that match
    // once folded. Writes at most `max` of them into `lectures` and returns
    // how many it wrote (0 for none).
    int Lectures(const char* mot, int accents, LectureTrouvee* lectures, int max) const;

    // Same arguments and results as CBaseVerbes::ChercheForme: the first
    // reading.
    int Cherche(const char* mot, int* verbe, int* temps, int* personne, int accents) const;

    // The most readings that one word can have in the data (folded mode, the
    // longer list); a caller's buffer of this size never loses one.
    int MaxLectures() const { return maxLectures_; }

    // The rank of a verb in the list of common verbs (0 the most used), or
    // kRare for a verb that is not in it.
    static constexpr std::uint16_t kRare = 0xFFFF;
    std::uint16_t Rang(int verbe) const {
        return verbe >= 0 && static_cast<std::size_t>(verbe) < rangs_.size() ? rangs_[verbe]
                                                                             : kRare;
    }

    // Distinct texts that one accent mode finds (0 folded, 1 exact), and the
    // heap memory of the whole index.
    std::size_t NbFormes(int accents) const { return nbFormes_[accents == 0 ? 0 : 1]; }
    std::size_t Octets() const;

private:
    friend class CConstructeurIndex;
    static constexpr std::uint32_t kVide = 0xFFFFFFFFu;

    // The entry of the text `mot` (n bytes, hash `h`), or kVide.
    std::uint32_t Entree(const char* mot, std::size_t n, std::uint32_t h) const;

    std::vector<char> textes_;                 // the texts, entry after entry
    std::vector<std::uint32_t> debutTexte_;    // entries + 1: where each text starts
    std::vector<std::uint32_t> debutLectures_; // entries + 1: where each list starts
    std::vector<std::uint16_t> nbExactes_;     // per entry: readings of the exact mode, first
    std::vector<Lecture> lectures_;            // the lists: exact readings, then folded ones
    struct Case {
        std::uint32_t etiquette; // the text's hash
        std::uint32_t entree;    // kVide when the case is free
    };
    std::vector<Case> cases_; // power of two, at most three quarters full
    std::uint32_t masque_ = 0;
    int decalage_ = 32;
    std::vector<std::uint16_t> rangs_; // per verb, from the list of common verbs
    std::size_t nbFormes_[2] = {0, 0};
    int maxLectures_ = 0;
};

// Builds (or rebuilds) `base.IndexFormes` when the three tables are loaded,
// and leaves it null otherwise. Called by whoever recognises, once ChargeBase
// has succeeded. The index reflects the tables as they are then: they never
// change afterwards.
void ConstruitIndexFormes(CBaseVerbes& base);

} // namespace quorvel
