// A small database built inside a test from verb lines and model lines, so
// that a test checks the rules of the engine (or of recognition) on verbs of
// its choice, independently of the data shipped in data/.
//
// The lines go through the project's own rebuild conversions (verbe.txt and
// varnok.txt formats) and are loaded by the ordinary loaders from a source
// of blocks whose verb list and model table are replaced by them. The tense
// table is the embedded one.
//
//   const CBaseFixture& f = FixtureStandard();
//   int lever = f.Index("lever");
//   moteur::FormeSimple(f.Base(), lever, 0, 0, out, sizeof out, 0);   // "lève"
//
// or, for a database of one's own:
//
//   CBaseFixture f({{"avoir", "1110100", modeles::kAvoir},
//                   {"être", "1100100", modeles::kEtre},
//                   {"lever", "1011101", modeles::kLever}});
//   ASSERT_TRUE(f.Chargee()) << f.Erreur();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/BaseVerbes.h"
#include "engine/Moteur.h"
#include "recognition/Reconnaisseur.h"

namespace quorvel::test {

// Conjugation models copied from data/varnok.txt (real French), in the
// varnok.txt line format: a header line and six person lines, each of 21
// tab-separated fields (tenses 0 to 20), UTF-8 here.
namespace modeles {
extern const char* const kAvoir;    // model 1 "-avoir"
extern const char* const kEtre;     // model 2 "-être"
extern const char* const kAimer;    // model 6 "-er"
extern const char* const kPlacer;   // model 7 "-cer"
extern const char* const kManger;   // model 8 "-ger"
extern const char* const kLever;    // model 9 "-e.er" (lève, lèverai)
extern const char* const kCelebrer; // model 10 "-é.er" (célèbre)
extern const char* const kAppeler;  // model 11 "-e.er" (appelle)
extern const char* const kFinir;    // model 19 "-ir" (2nd group)
extern const char* const kAller;    // model 22 "-aller"
extern const char* const kPleuvoir; // model 45 "-pleuvoir" (row 2 and 5 only)
extern const char* const kRendre;   // model 53 "-re" (il rend: empty ending)
extern const char* const kVaincre;  // model 60 "-vaincre"
} // namespace modeles

// One verb of a fixture.
struct VerbeFixture {
    std::string infinitif; // UTF-8, without "se"
    // Columns 2 to 8 of verbe.txt as seven characters: auxiliary (1 avoir,
    // 2 être, 3 either), elision, transitive, intransitive, active, passive,
    // pronominal. "1110111": avoir, elision, transitive, all three voices.
    std::string proprietes;
    // The verb's model (a text of the `modeles` kind, or one written by the
    // test), or nullptr for a verb whose model byte is `numero`.
    const char* modele = nullptr;
    int numero = 0; // used when `modele` is nullptr: 0 (no model) or 255 (defective)
};

class CBaseFixture {
public:
    // Builds and loads the database: the verbs in the given order (the
    // engine needs "avoir" and "être" at indexes 0 and 1), the distinct
    // models numbered from 1 in the order of their first use.
    explicit CBaseFixture(const std::vector<VerbeFixture>& verbes);
    CBaseFixture(const CBaseFixture&) = delete;
    CBaseFixture& operator=(const CBaseFixture&) = delete;

    // True when the three tables loaded; otherwise `Erreur` tells why.
    bool Chargee() const { return chargee_; }
    const std::string& Erreur() const { return erreur_; }

    const CBaseVerbes& Base() const { return base_; }
    // Recognition over it, with the index of its forms built at load time
    // (its blocks are no embedded ones: no index file describes them).
    const CReconnaisseur& Reconnaisseur() const { return *reconnaisseur_; }

    // Index of the first entry whose infinitive is `infinitifUtf8`, or -1.
    int Index(const std::string& infinitifUtf8) const;

    // The sources the fixture was built from (cp1252, verbe.txt and
    // varnok.txt formats).
    const std::string& TexteVerbes() const { return texteVerbes_; }
    const std::string& TexteModeles() const { return texteModeles_; }

private:
    CBaseVerbes base_;
    std::unique_ptr<CReconnaisseur> reconnaisseur_;
    bool chargee_ = false;
    std::string erreur_;
    std::string texteVerbes_;
    std::string texteModeles_;
};

// The verbs of the standard fixture, in its order: avoir, être, then
// abandonner (passive), aimer, aller, amuser, apparoir (defective, 255),
// appeler, célébrer, chanter (no pronominal, no passive voice), convaincre,
// encaquer (no model, 0), finir, habiller, habiter (mute h), hacher
// (aspirated h), laver, lever, manger, monter (auxiliary 3), ôter, placer,
// pleuvoir, rendre, vaincre.
const std::vector<VerbeFixture>& VerbesStandard();

// The standard fixture, built once; aborts the test run when it does not load.
const CBaseFixture& FixtureStandard();

} // namespace quorvel::test
