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
// Layout. Flat arrays only: an open addressing hash table of 4-byte cases
// (where a text's record starts, and a few bits of its hash: a table small
// enough for the processor's page tables to keep in view) and the records, one per
// distinct text: its readings (4 bytes each: verb, tense, row), exact
// readings first, and the text itself; an accented text's record also holds
// what a search with accents folded adds (the readings of its folded text).
// A search hashes the word, probes the table and reads one record (a second
// one, of the word folded into a local buffer, only when accents are folded
// and the word is spelt as no form is): no allocation, no scan, two places
// in memory.
//
// Where it comes from. The build runs Construit on the embedded blocks and
// compiles the result in as read-only data (Serialise, then Lit at run
// time: the arrays are read in place, so starting costs nothing and a page
// is touched only when a search reaches it). A database loaded from other
// blocks (a test's, or rebuilt data) gets an index built at run time by the
// same Construit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

    // The index as one block of bytes in this machine's byte order, the
    // form in which the build embeds it.
    std::string Serialise() const;

    // An index that reads the arrays of `octets` (as Serialise wrote them,
    // aligned on 4 bytes) in place; they must outlive it. Only the header is
    // checked, against `taille` and `nbVerbes`: the bytes are the build's
    // own output, and reading them all would touch every page. Null when the
    // header does not fit.
    static std::unique_ptr<CIndexFormes> Lit(const unsigned char* octets, std::size_t taille,
                                             int nbVerbes);

    // Every reading of `mot` (zero-terminated) with `accents` as in
    // ChercheForme, in the scan's order; with accents folded (0), the
    // readings spelt exactly as typed come first, then the others that match
    // once folded. Writes at most `max` of them into `lectures` and returns
    // how many it wrote (0 for none).
    int Lectures(const char* mot, int accents, LectureTrouvee* lectures, int max) const;
    // The same for a word whose length is known.
    int Lectures(std::string_view mot, int accents, LectureTrouvee* lectures, int max) const;

    // What Prepare computes of a word, that Lectures would compute again.
    struct Cle {
        std::uint32_t hache = 0;
    };
    // Lectures of a word that Prepare has been given (`cle` its answer).
    int Lectures(std::string_view mot, Cle cle, int accents, LectureTrouvee* lectures,
                 int max) const;

    // Asks the memory for the case that Lectures(mot, ...) will read first
    // (`mot` of `n` bytes, lower case), without waiting for it.
    Cle Prepare(const char* mot, std::size_t n) const;
    // Then, once that case has had time to arrive, asks the memory for the
    // record it points to.
    void PrepareFiche(Cle cle) const;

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
        return verbe >= 0 && static_cast<std::uint32_t>(verbe) < nbRangs_ ? rangs_[verbe] : kRare;
    }

    // Distinct texts that one accent mode finds (0 folded, 1 exact), and the
    // heap memory of the whole index (next to nothing when it reads
    // embedded data).
    std::size_t NbFormes(int accents) const { return nbFormes_[accents == 0 ? 0 : 1]; }
    std::size_t Octets() const;

private:
    friend class CConstructeurIndex;

    // The hash table's cases point to the records. A record holds all of
    // one entry, so that a search touches two places in memory, the case and
    // the record:
    //   4 bytes: the text's length, the readings of the exact mode (first
    //            in the list), the readings of the whole list, flags;
    //   the list (4 bytes a reading): exact readings, then folded ones;
    //            for an accented text (flag kAjoutsPlies), whose own folded
    //            list is empty, the folded list of its folded text less its
    //            exact readings: what a folded search of it adds;
    //   the text, then zeros up to a multiple of 4 bytes.
    // A case of the hash table is 4 bytes: where the record starts in
    // fiches_ (in units of 4 bytes) above the low bitsEtiquette_ bits of the
    // text's hash; kVide when free.
    static constexpr std::uint32_t kVide = 0xFFFFFFFFu;
    static constexpr int kMinBitsEtiquette = 6;
    static constexpr unsigned char kAjoutsPlies = 1;

    // The record of the text `mot` (n bytes, hash `h`), or null.
    const unsigned char* Trouve(const char* mot, std::size_t n, std::uint32_t h) const;

    // Points the arrays below at the vectors that Construit filled.
    void PointeSurLesVecteurs();

    // The arrays that a search reads: this object's vectors, or embedded data.
    const std::uint32_t* cases_ = nullptr; // power of two, at most three quarters full
    const unsigned char* fiches_ = nullptr; // the records, entry after entry
    const std::uint16_t* rangs_ = nullptr; // per verb, from the list of common verbs
    std::uint32_t nbEntrees_ = 0, nbOctetsFiches_ = 0, nbCases_ = 0, nbRangs_ = 0;
    std::uint32_t masque_ = 0;
    int decalage_ = 32;
    int bitsEtiquette_ = 32;
    std::uint32_t masqueEtiquette_ = 0;

    // What Construit fills (empty when the index reads embedded data).
    struct Vecteurs {
        std::vector<std::uint32_t> cases;
        std::vector<unsigned char> fiches;
        std::vector<std::uint16_t> rangs;
    } propres_;

    std::size_t nbFormes_[2] = {0, 0};
    int maxLectures_ = 0;
};

// Sets `base.IndexFormes` when the three tables are loaded, and leaves it
// null otherwise: the embedded index when the tables come from the embedded
// blocks (nothing to build), else one built now. Called by whoever
// recognises, once the three tables have loaded; loading alone touches no
// index. The index reflects the tables as they are then: they never change
// afterwards.
void ConstruitIndexFormes(CBaseVerbes& base);

} // namespace quorvel
