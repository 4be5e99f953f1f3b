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
// What it stores. Of each distinct text T (the texts of both modes), the
// readings spelt exactly as T (its exact list, in the scan's order) and, when
// T has no accent, what a folded search of T adds to them (the readings of
// the forms that fold to T and are not in its exact list, in the folded
// scan's order). An accented word searched with accents folded takes the
// readings of its folded text, put back in the folded scan's order with the
// first byte of each verb's present "je" form. The texts themselves are not
// stored: the forms are the engine's, so a hit is checked by building the
// form of the record's first reading again (folded when the record has no
// exact reading) and comparing it with the word (moteur::EstFormeSimple,
// from the cut of the verb's infinitive, which the index keeps per verb
// once computed). The folded text of a word found exactly needs no check:
// it is one of the texts, with its own case.
//
// Layout. Flat arrays only: a minimal perfect hash of the texts (a 16-bit
// pilot per bucket of about five texts picks where each text of the bucket
// lands; every text has its own case), then per case the size of its record,
// sixty-four cases to a cache line, where each line's records start, and
// the readings: a byte each (exact or folded, tense, row), and
// the verb in 2 bytes more when it is not the previous reading's, counted
// from the first verb of the text's first letter.
// A search hashes the word, reads a pilot, a line of cases and the
// readings, and builds one form: no allocation (the cuts are allocated
// with the index), no scan.
//
// Where it comes from. The build runs Construit on the embedded blocks and
// writes the result (Serialise) to one file, which the programs that
// recognise map read-only and read in place (Ouvre): starting costs a few
// pages, and a page is touched only when a search reaches it. The file's
// header carries a fingerprint of the blocks it was built from; a file that
// does not match the program's blocks is refused, and a database loaded from
// other blocks (a test's, rebuilt data) gets an index built at run time by
// the same Construit.
#pragma once

#include <atomic>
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

class CFichierProjete;

class CIndexFormes {
public:
    ~CIndexFormes();

    // Builds the index of a database whose three tables are loaded. Returns
    // null when memory runs out (ChercheForme then scans). The index reads
    // `base`, which must outlive it.
    static std::unique_ptr<CIndexFormes> Construit(const CBaseVerbes& base);

    // The index as one block of bytes in this machine's byte order, the
    // form in which the build writes it, with `empreinteBlocs` (EmpreinteBlocs
    // of the blocks it was built from) in its header.
    std::string Serialise(std::uint64_t empreinteBlocs) const;

    // An index that reads the arrays of `octets` (as Serialise wrote them,
    // aligned on 64 bytes) in place; they must outlive it, and so must
    // `base`. Only the header is checked, against `taille`, the database's
    // number of verbs and `empreinteBlocs`: reading every byte would touch
    // every page. A reading that points outside the arrays is never given.
    // Null when the header does not fit.
    static std::unique_ptr<CIndexFormes> Lit(const unsigned char* octets, std::size_t taille,
                                             const CBaseVerbes& base, std::uint64_t empreinteBlocs);

    // The index of the file `chemin`, mapped read-only, when its header fits
    // `base` and `empreinteBlocs`; else null.
    static std::unique_ptr<CIndexFormes> Ouvre(const std::string& chemin, const CBaseVerbes& base,
                                               std::uint64_t empreinteBlocs);

    // The fingerprint of the three blocks an index describes (verb list,
    // tense table, model table).
    static std::uint64_t EmpreinteBlocs(std::string_view verbes, std::string_view temps,
                                        std::string_view modeles);

    // Every reading of `mot` (zero-terminated) with `accents` as in
    // ChercheForme, in the scan's order; with accents folded (0), the
    // readings spelt exactly as typed come first, then the others that match
    // once folded. Writes at most `max` of them into `lectures` and returns
    // how many it wrote (0 for none).
    int Lectures(const char* mot, int accents, LectureTrouvee* lectures, int max) const;
    // The same for a word whose length is known.
    int Lectures(std::string_view mot, int accents, LectureTrouvee* lectures, int max) const;

    // What Prepare computes of a word, that Lectures would compute again:
    // the hash of the word and, for a search with accents folded, whether
    // the word has accents to fold, and the hash of its folded text; then
    // what PrepareFiche computes: the case of each.
    struct Cle {
        enum Pliage : std::uint8_t { Inconnu, SansAccent, Accentue };
        static constexpr std::uint32_t kCaseInconnue = 0xFFFFFFFFu;
        std::uint64_t hache = 0;
        std::uint64_t hachePli = 0; // when Accentue
        std::uint32_t cas = kCaseInconnue, casPli = kCaseInconnue;
        Pliage pliage = Inconnu;
    };
    // Lectures of a word that Prepare has been given (`cle` its answer).
    // With `exactesSuffisent`, a word that has readings spelt exactly as
    // typed gets only those (for a caller that ranks them first anyway).
    int Lectures(std::string_view mot, const Cle& cle, int accents, LectureTrouvee* lectures,
                 int max, bool exactesSuffisent = false) const;

    // Asks the memory for the pilots that Lectures(mot, ..., accents, ...)
    // will read (`mot` of `n` bytes, lower case), without waiting for them.
    // `ascii`: the caller knows that no byte of `mot` is 0x80 or above.
    Cle Prepare(const char* mot, std::size_t n, int accents, bool ascii = false) const;
    // Then, once the pilots have had time to arrive, asks the memory for the
    // lines of cases and the records they point to, and keeps the cases in
    // `cle` for Lectures.
    void PrepareFiche(Cle& cle) const;

    // Same arguments and results as ChercheForme: the first
    // reading.
    int Cherche(const char* mot, int* verbe, int* temps, int* personne, int accents) const;

    // The most readings that one word can have in the data (folded mode, the
    // longer list); a caller's buffer of this size never loses one.
    int MaxLectures() const { return maxLectures_; }

    // The rank of a verb in the list of common verbs (0 the most used), or
    // kRare for a verb that is not in it.
    static constexpr std::uint16_t kRare = 0xFFFF;
    std::uint16_t Rang(int verbe) const {
        return verbe >= 0 && static_cast<std::uint32_t>(verbe) < nbVerbes_ ? rangs_[verbe] : kRare;
    }

    // Distinct texts that one accent mode finds (0 folded, 1 exact), and the
    // heap memory of the whole index (next to nothing when it reads a
    // mapped file).
    std::size_t NbFormes(int accents) const { return nbFormes_[accents == 0 ? 0 : 1]; }
    std::size_t Octets() const;

private:
    friend class CConstructeurIndex;
    CIndexFormes();

    // Cases per line of 64 bytes: the size of each case's record (1 byte, 0
    // for none); where each line's first record starts is apart.
    static constexpr std::uint32_t kCasesParLigne = 64;

    // The case of the text whose hash is `h`.
    std::uint32_t CaseDe(std::uint64_t h) const;
    // The readings of the text `mot` (n bytes, hash `h`, its case `cas` when
    // known, else Cle::kCaseInconnue): where they start and how many bytes
    // they take (0 when the text has none). With `present`, the caller knows
    // that the text is in the index, and its case is not checked (`mot` is
    // not read then, and may be null).
    const unsigned char* Fiche(const char* mot, std::size_t n, std::uint64_t h, std::uint32_t cas,
                               int& nb, bool present = false) const;

    // Points the arrays below at the vectors that Construit filled.
    void PointeSurLesVecteurs();

    const CBaseVerbes* base_ = nullptr;

    // The arrays that a search reads: this object's vectors, or a mapped file.
    const unsigned char* lignes_ = nullptr;    // the cases, kCasesParLigne to a line
    const std::uint32_t* positions_ = nullptr; // per line and at the end, where its records start
    const std::uint16_t* pilotes_ = nullptr;   // one per bucket
    const unsigned char* lectures_ = nullptr;  // the readings, case after case
    const std::uint16_t* rangs_ = nullptr;     // per verb, from the list of common verbs
    const unsigned char* premieres_ =
        nullptr;                            // per verb, its present "je" form's first byte, folded
    const std::uint16_t* debuts_ = nullptr; // per byte, where a record's verbs are counted from
    std::uint32_t nbCases_ = 0, nbSeaux_ = 0, nbOctetsLectures_ = 0, nbVerbes_ = 0;
    std::uint64_t graine_ = 0;

    // What Construit fills (empty when the index reads a file).
    struct Vecteurs {
        std::vector<unsigned char> lignes;
        std::vector<std::uint32_t> positions;
        std::vector<std::uint16_t> pilotes;
        std::vector<unsigned char> lectures;
        std::vector<std::uint16_t> rangs;
        std::vector<unsigned char> premieres;
        std::vector<std::uint16_t> debuts;
    } propres_;
    // The mapped file the arrays lie in, if any.
    std::unique_ptr<CFichierProjete> fichier_;

    // Per verb, the cut of its infinitive that every check of a hit by that
    // verb needs (moteur::CoupeDe), kept once asked: 0 while not known, else
    // CodeCoupe's code. Atomic, so that searches in several threads may
    // fill it (each writes the same value). Null when memory ran out.
    std::unique_ptr<std::atomic<std::uint32_t>[]> coupes_;
    // Makes room for coupes_ (nbVerbes_ must be known); without memory,
    // checks compute every cut.
    void PrepareCoupes();
    // Whether `mot` (n bytes) is the form of a record's reading: `verbe`
    // (false when not below nbVerbes_), the tense at `place` in the search
    // order, the row, folded first when the reading is not `exacte`.
    bool EstForme(std::uint32_t verbe, std::uint32_t place, std::uint32_t personne, bool exacte,
                  const char* mot, std::size_t n) const;

    std::size_t nbFormes_[2] = {0, 0};
    int maxLectures_ = 0;
};

// Where the programs look for the index file, in order: beside the program
// (its folder's ../share/quorvel, where an installation puts it), the
// installation folder chosen when it was built, the build tree.
std::vector<std::string> CheminsIndexFormes();

// The index of the forms of `base`, null when its three tables are not
// loaded: the index file when the tables come from the embedded blocks and a
// file of CheminsIndexFormes matches them (nothing to build), else one built
// now. The recogniser (recognition/Reconnaisseur.h) opens it once the tables
// have loaded; loading alone touches no index. The index reflects the
// tables as they are then: they never change afterwards.
std::shared_ptr<const CIndexFormes> OuvreIndexFormes(const CBaseVerbes& base);
// The same, looking for the file at `chemins` instead.
std::shared_ptr<const CIndexFormes> OuvreIndexFormes(const CBaseVerbes& base,
                                                     const std::vector<std::string>& chemins);

} // namespace quorvel
