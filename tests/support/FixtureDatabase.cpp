/*
 * Builds a small verb database from UTF-8 verb and model texts. The constructor writes the verbs
 * as tab-separated lines, numbers and appends the distinct model texts, converts both to cp1252
 * and runs them through the verb and model conversions. It then loads the results in place of the
 * verb and model blocks. Each fixture owns its loaded base and a recogniser over it, and reports
 * the outcome through a flag and an error text rather than by throwing. VerbesStandard lists a
 * fixed set of verbs over the model texts above, and FixtureStandard builds that set once per
 * process, aborting if it does not load.
 */
#include "support/FixtureDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "rebuild/Rebuild.h"
#include "recognition/IndexFormes.h"
#include "support/TestDatabase.h"

namespace quorvel::test {

namespace modeles {

// clang-format off
// Model 1, "-avoir".
const char* const kAvoir =
    "1\t-avoir\tc\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "ai\tp\tavais\tp\teus\tp\taurai\tp\taie\tp\teusse\tp\taie\tp\taurais\tp\tp\tavoir\teu\tayant\teu\n"
    "as\tp\tavais\tp\teus\tp\tauras\tp\taies\tp\teusses\tp\tx\tx\taurais\tp\tp\tx\tx\tx\teue\n"
    "a\tp\tavait\tp\teut\tp\taura\tp\tait\tp\teût\tp\tx\tx\taurait\tp\tp\tx\tx\tx\teus\n"
    "avons\tp\tavions\tp\teûmes\tp\taurons\tp\tayons\tp\teussions\tp\tayons\tp\taurions\tp\tp\tx\tx\tx\teues\n"
    "avez\tp\taviez\tp\teûtes\tp\taurez\tp\tayez\tp\teussiez\tp\tayez\tp\tauriez\tp\tp\tx\tx\tx\tx\n"
    "ont\tp\tavaient\tp\teurent\tp\tauront\tp\taient\tp\teussent\tp\tx\tx\tauraient\tp\tp\tx\tx\tx\tx\n";

// Model 2, "-être".
const char* const kEtre =
    "2\t-être\tc\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "suis\tp\tétais\tp\tfus\tp\tserai\tp\tsois\tp\tfusse\tp\tsois\tété\tserais\tp\tp\têtre\tété\tétant\tété\n"
    "es\tp\tétais\tp\tfus\tp\tseras\tp\tsois\tp\tfusses\tp\tx\tx\tserais\tp\tp\tx\tx\tx\tété\n"
    "est\tp\tétait\tp\tfut\tp\tsera\tp\tsoit\tp\tfût\tp\tx\tx\tserait\tp\tp\tx\tx\tx\tété\n"
    "sommes\tp\tétions\tp\tfûmes\tp\tserons\tp\tsoyons\tp\tfussions\tp\tsoyons\tété\tserions\tp\tp\tx\tx\tx\tété\n"
    "êtes\tp\tétiez\tp\tfûtes\tp\tserez\tp\tsoyez\tp\tfussiez\tp\tsoyez\tété\tseriez\tp\tp\tx\tx\tx\tx\n"
    "sont\tp\tétaient\tp\tfurent\tp\tseront\tp\tsoient\tp\tfussent\tp\tx\tx\tseraient\tp\tp\tx\tx\tx\tx\n";

// Model 6, "-er".
const char* const kAimer =
    "6\t-er\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "e\tp\tais\tp\tai\tp\terai\tp\te\tp\tasse\tp\te\tp\terais\tp\tp\ter\té\tant\té\n"
    "es\tp\tais\tp\tas\tp\teras\tp\tes\tp\tasses\tp\tx\tx\terais\tp\tp\tx\tx\tx\tée\n"
    "e\tp\tait\tp\ta\tp\tera\tp\te\tp\tât\tp\tx\tx\terait\tp\tp\tx\tx\tx\tés\n"
    "ons\tp\tions\tp\tâmes\tp\terons\tp\tions\tp\tassions\tp\tons\tp\terions\tp\tp\tx\tx\tx\tées\n"
    "ez\tp\tiez\tp\tâtes\tp\terez\tp\tiez\tp\tassiez\tp\tez\tp\teriez\tp\tp\tx\tx\tx\tx\n"
    "ent\tp\taient\tp\tèrent\tp\teront\tp\tent\tp\tassent\tp\tx\tx\teraient\tp\tp\tx\tx\tx\tx\n";

// Model 7, "-cer".
const char* const kPlacer =
    "7\t-cer\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "ce\tp\tçais\tp\tçai\tp\tcerai\tp\tce\tp\tçasse\tp\tce\tp\tcerais\tp\tp\tcer\tcé\tçant\tcé\n"
    "ces\tp\tçais\tp\tças\tp\tceras\tp\tces\tp\tçasses\tp\tx\tx\tcerais\tp\tp\tx\tx\tx\tcée\n"
    "ce\tp\tçait\tp\tça\tp\tcera\tp\tce\tp\tçât\tp\tx\tx\tcerait\tp\tp\tx\tx\tx\tcés\n"
    "çons\tp\tcions\tp\tçâmes\tp\tcerons\tp\tcions\tp\tçassions\tp\tçons\tp\tcerions\tp\tp\tx\tx\tx\tcées\n"
    "cez\tp\tciez\tp\tçâtes\tp\tcerez\tp\tciez\tp\tçassiez\tp\tcez\tp\tceriez\tp\tp\tx\tx\tx\tx\n"
    "cent\tp\tçaient\tp\tcèrent\tp\tceront\tp\tcent\tp\tçassent\tp\tx\tx\tceraient\tp\tp\tx\tx\tx\tx\n";

// Model 8, "-ger".
const char* const kManger =
    "8\t-ger\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "ge\tp\tgeais\tp\tgeai\tp\tgerai\tp\tge\tp\tgeasse\tp\tge\tp\tgerais\tp\tp\tger\tgé\tgeant\tgé\n"
    "ges\tp\tgeais\tp\tgeas\tp\tgeras\tp\tges\tp\tgeasses\tp\tx\tx\tgerais\tp\tp\tx\tx\tx\tgée\n"
    "ge\tp\tgeait\tp\tgea\tp\tgera\tp\tge\tp\tgeât\tp\tx\tx\tgerait\tp\tp\tx\tx\tx\tgés\n"
    "geons\tp\tgions\tp\tgeâmes\tp\tgerons\tp\tgions\tp\tgeassions\tp\tgeons\tp\tgerions\tp\tp\tx\tx\tx\tgées\n"
    "gez\tp\tgiez\tp\tgeâtes\tp\tgerez\tp\tgiez\tp\tgeassiez\tp\tgez\tp\tgeriez\tp\tp\tx\tx\tx\tx\n"
    "gent\tp\tgeaient\tp\tgèrent\tp\tgeront\tp\tgent\tp\tgeassent\tp\tx\tx\tgeraient\tp\tp\tx\tx\tx\tx\n";

// Model 9, "-e.er".
const char* const kLever =
    "9\t-e.er\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "è.e\tp\te.ais\tp\te.ai\tp\tè.erai\tp\tè.e\tp\te.asse\tp\tè.e\tp\tè.erais\tp\tp\te.er\te.é\te.ant\te.é\n"
    "è.es\tp\te.ais\tp\te.as\tp\tè.eras\tp\tè.es\tp\te.asses\tp\tx\tx\tè.erais\tp\tp\tx\tx\tx\te.ée\n"
    "è.e\tp\te.ait\tp\te.a\tp\tè.era\tp\tè.e\tp\te.ât\tp\tx\tx\tè.erait\tp\tp\tx\tx\tx\te.és\n"
    "e.ons\tp\te.ions\tp\te.âmes\tp\tè.erons\tp\te.ions\tp\te.assions\tp\te.ons\tp\tè.erions\tp\tp\tx\tx\tx\te.ées\n"
    "e.ez\tp\te.iez\tp\te.âtes\tp\tè.erez\tp\te.iez\tp\te.assiez\tp\te.ez\tp\tè.eriez\tp\tp\tx\tx\tx\tx\n"
    "è.ent\tp\te.aient\tp\te.èrent\tp\tè.eront\tp\tè.ent\tp\te.assent\tp\tx\tx\tè.eraient\tp\tp\tx\tx\tx\tx\n";

// Model 10, "-é.er".
const char* const kCelebrer =
    "10\t-é.er\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "è.e\tp\té.ais\tp\té.ai\tp\té.erai\tp\tè.e\tp\té.asse\tp\tè.e\tp\té.erais\tp\tp\té.er\té.é\té.ant\té.é\n"
    "è.es\tp\té.ais\tp\té.as\tp\té.eras\tp\tè.es\tp\té.asses\tp\tx\tx\té.erais\tp\tp\tx\tx\tx\té.ée\n"
    "è.e\tp\té.ait\tp\té.a\tp\té.era\tp\tè.e\tp\té.ât\tp\tx\tx\té.erait\tp\tp\tx\tx\tx\té.és\n"
    "é.ons\tp\té.ions\tp\té.âmes\tp\té.erons\tp\té.ions\tp\té.assions\tp\té.ons\tp\té.erions\tp\tp\tx\tx\tx\té.ées\n"
    "é.ez\tp\té.iez\tp\té.âtes\tp\té.erez\tp\té.iez\tp\té.assiez\tp\té.ez\tp\té.eriez\tp\tp\tx\tx\tx\tx\n"
    "è.ent\tp\té.aient\tp\té.èrent\tp\té.eront\tp\tè.ent\tp\té.assent\tp\tx\tx\té.eraient\tp\tp\tx\tx\tx\tx\n";

// Model 11, "-e.er".
const char* const kAppeler =
    "11\t-e.er\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "e..e\tp\te.ais\tp\te.ai\tp\te..erai\tp\te..e\tp\te.asse\tp\te..e\tp\te..erais\tp\tp\te.er\te.é\te.ant\te.é\n"
    "e..es\tp\te.ais\tp\te.as\tp\te..eras\tp\te..es\tp\te.asses\tp\tx\tx\te..erais\tp\tp\tx\tx\tx\te.ée\n"
    "e..e\tp\te.ait\tp\te.a\tp\te..era\tp\te..e\tp\te.ât\tp\tx\tx\te..erait\tp\tp\tx\tx\tx\te.és\n"
    "e.ons\tp\te.ions\tp\te.âmes\tp\te..erons\tp\te.ions\tp\te.assions\tp\te.ons\tp\te..erions\tp\tp\tx\tx\tx\te.ées\n"
    "e.ez\tp\te.iez\tp\te.âtes\tp\te..erez\tp\te.iez\tp\te.assiez\tp\te.ez\tp\te..eriez\tp\tp\tx\tx\tx\tx\n"
    "e..ent\tp\te.aient\tp\te.èrent\tp\te..eront\tp\te..ent\tp\te.assent\tp\tx\tx\te..eraient\tp\tp\tx\tx\tx\tx\n";

// Model 19, "-ir".
const char* const kFinir =
    "19\t-ir\t\t2\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "is\tp\tissais\tp\tis\tp\tirai\tp\tisse\tp\tisse\tp\tis\tp\tirais\tp\tp\tir\ti\tissant\ti\n"
    "is\tp\tissais\tp\tis\tp\tiras\tp\tisses\tp\tisses\tp\tx\tx\tirais\tp\tp\tx\tx\tx\tie\n"
    "it\tp\tissait\tp\tit\tp\tira\tp\tisse\tp\tît\tp\tx\tx\tirait\tp\tp\tx\tx\tx\tis\n"
    "issons\tp\tissions\tp\tîmes\tp\tirons\tp\tissions\tp\tissions\tp\tissons\tp\tirions\tp\tp\tx\tx\tx\ties\n"
    "issez\tp\tissiez\tp\tîtes\tp\tirez\tp\tissiez\tp\tissiez\tp\tissez\tp\tiriez\tp\tp\tx\tx\tx\tx\n"
    "issent\tp\tissaient\tp\tirent\tp\tiront\tp\tissent\tp\tissent\tp\tx\tx\tiraient\tp\tp\tx\tx\tx\tx\n";

// Model 22, "-aller".
const char* const kAller =
    "22\t-aller\tc\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "vais\tp\tallais\tp\tallai\tp\tirai\tp\taille\tp\tallasse\tp\tva\tp\tirais\tp\tp\taller\tallé\tallant\tallé\n"
    "vas\tp\tallais\tp\tallas\tp\tiras\tp\tailles\tp\tallasses\tp\tx\tx\tirais\tp\tp\tx\tx\tx\tallée\n"
    "va\tp\tallait\tp\talla\tp\tira\tp\taille\tp\tallât\tp\tx\tx\tirait\tp\tp\tx\tx\tx\tallés\n"
    "allons\tp\tallions\tp\tallâmes\tp\tirons\tp\tallions\tp\tallassions\tp\tallons\tp\tirions\tp\tp\tx\tx\tx\tallées\n"
    "allez\tp\talliez\tp\tallâtes\tp\tirez\tp\talliez\tp\tallassiez\tp\tallez\tp\tiriez\tp\tp\tx\tx\tx\tx\n"
    "vont\tp\tallaient\tp\tallèrent\tp\tiront\tp\taillent\tp\tallassent\tp\tx\tx\tiraient\tp\tp\tx\tx\tx\tx\n";

// Model 45, "-pleuvoir".
const char* const kPleuvoir =
    "45\t-pleuvoir\tc\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "x\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tpleuvoir\tplu\tpleuvant\tplu\n"
    "x\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tplu\n"
    "pleut\tp\tpleuvait\tp\tplut\tp\tpleuvra\tp\tpleuve\tp\tplût\tp\tx\tx\tpleuvrait\tp\tp\tx\tx\tx\tplu\n"
    "x\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tplu\n"
    "x\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\n"
    "pleuvent\tp\tpleuvaient\tp\tplurent\tp\tpleuvront\tp\tpleuvent\tp\tplussent\tp\tx\tx\tpleuvraient\tp\tp\tx\tx\tx\tx\n";

// Model 53, "-re".
const char* const kRendre =
    "53\t-re\t\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "s\tp\tais\tp\tis\tp\trai\tp\te\tp\tisse\tp\ts\tp\trais\tp\tp\tre\tu\tant\tu\n"
    "s\tp\tais\tp\tis\tp\tras\tp\tes\tp\tisses\tp\tx\tx\trais\tp\tp\tx\tx\tx\tue\n"
    "\tp\tait\tp\tit\tp\tra\tp\te\tp\tît\tp\tx\tx\trait\tp\tp\tx\tx\tx\tus\n"
    "ons\tp\tions\tp\tîmes\tp\trons\tp\tions\tp\tissions\tp\tons\tp\trions\tp\tp\tx\tx\tx\tues\n"
    "ez\tp\tiez\tp\tîtes\tp\trez\tp\tiez\tp\tissiez\tp\tez\tp\triez\tp\tp\tx\tx\tx\tx\n"
    "ent\tp\taient\tp\tirent\tp\tront\tp\tent\tp\tissent\tp\tx\tx\traient\tp\tp\tx\tx\tx\tx\n";

// Model 60, "-vaincre".
const char* const kVaincre =
    "60\t-vaincre\t\t3\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "vaincs\tp\tvainquais\tp\tvainquis\tp\tvaincrai\tp\tvainque\tp\tvainquisse\tp\tvaincs\tp\tvaincrais\tp\tp\tvaincre\tvaincu\tvainquant\tvaincu\n"
    "vaincs\tp\tvainquais\tp\tvainquis\tp\tvaincras\tp\tvainques\tp\tvainquisses\tp\tx\tx\tvaincrais\tp\tp\tx\tx\tx\tvaincue\n"
    "vainc\tp\tvainquait\tp\tvainquit\tp\tvaincra\tp\tvainque\tp\tvainquît\tp\tx\tx\tvaincrait\tp\tp\tx\tx\tx\tvaincus\n"
    "vainquons\tp\tvainquions\tp\tvainquîmes\tp\tvaincrons\tp\tvainquions\tp\tvainquissions\tp\tvainquons\tp\tvaincrions\tp\tp\tx\tx\tx\tvaincues\n"
    "vainquez\tp\tvainquiez\tp\tvainquîtes\tp\tvaincrez\tp\tvainquiez\tp\tvainquissiez\tp\tvainquez\tp\tvaincriez\tp\tp\tx\tx\tx\tx\n"
    "vainquent\tp\tvainquaient\tp\tvainquirent\tp\tvaincront\tp\tvainquent\tp\tvainquissent\tp\tx\tx\tvaincraient\tp\tp\tx\tx\tx\tx\n";
// clang-format on

} // namespace modeles

namespace {

// Runs one conversion over an in-memory text and returns what it wrote to the output stream; the
// report filled in `bilan` is left unread.
std::string Convertit(FonctionConversion conversion, const std::string& texte) {
    std::istringstream source(texte);
    std::ostringstream cible;
    BilanConversion bilan;
    conversion(source, cible, bilan);
    return cible.str();
}

} // namespace

CBaseFixture::CBaseFixture(const std::vector<VerbeFixture>& verbes) {
    // Model texts already written, in order of first use. Identity is the pointer, not the
    // content, so two equal texts at different addresses would become two separate models.
    std::vector<const char*> utilises;
    // Both texts start with a '#' header line; the verb lines follow in the caller's order, which
    // matters because the base's verb indexes follow it.
    std::string lignesVerbes = "# infinitif, auxiliaire, \xC3\xA9lision, transitif, intransitif, "
                               "active, passive, pronominale, mod\xC3\xA8le\n";
    std::string lignesModeles = "# mod\xC3\xA8les de la base de test\n";
    for (const VerbeFixture& v : verbes) {
        // `numero` is kept only for a verb without a model text, as with 255 for apparoir and 0
        // for encaquer in the standard list.
        int numero = v.numero;
        if (v.modele) {
            std::size_t i = 0;
            // This is a linear search by pointer. In the standard list, avoir takes 1, être takes
            // 2 and abandonner brings kAimer as 3, so aimer, amuser, chanter and the other kAimer
            // verbs also get 3; aller then brings kAller as 4.
            while (i < utilises.size() && utilises[i] != v.modele)
                ++i;
            if (i == utilises.size()) {
                utilises.push_back(v.modele);
                // A model text is appended only at its first use. The `modeles` constants each end
                // with a line feed, so consecutive models stay on separate lines.
                lignesModeles += v.modele;
            }
            // This is the model's position plus 1, whether it was just added or found earlier.
            numero = static_cast<int>(i) + 1;
        }
        // Each property character becomes its own tab-separated field, followed by the model
        // number. For example, aimer with "1110111" and model 3 gives
        // "aimer\t1\t1\t1\t0\t1\t1\t1\t3\n".
        lignesVerbes += v.infinitif;
        for (char c : v.proprietes) {
            lignesVerbes += '\t';
            lignesVerbes += c;
        }
        lignesVerbes += '\t' + std::to_string(numero) + '\n';
    }
    // Both texts are stored in cp1252, so TexteVerbes and TexteModeles return exactly what the
    // conversions read.
    texteVerbes_ = Cp(lignesVerbes);
    texteModeles_ = Cp(lignesModeles);

    // Only the verb and model blocks are replaced; every other block the loader asks for comes
    // from the block source unchanged.
    CBlocsRemplaces blocs;
    blocs.Remplace(BLOC_VERBES, Convertit(ConvertitVerbes, texteVerbes_));
    blocs.Remplace(BLOC_MODELES, Convertit(ConvertitModeles, texteModeles_));
    // One call loads all tables into `base_`. Its report sets `chargee_` and, on failure, supplies
    // the reason.
    const CCompteRendu charge = ChargeBase(base_, blocs);
    chargee_ = charge.Reussi();
    // A recogniser is created on both branches, so Reconnaisseur() can be dereferenced even after
    // a failed load; on failure it gets nullptr as its second argument.
    reconnaisseur_ = chargee_ ? std::make_unique<CReconnaisseur>(base_)
                              : std::make_unique<CReconnaisseur>(base_, nullptr);
    // The reason comes back in cp1252 and is turned into UTF-8. Each message ends with a line feed
    // so that later ones can be appended.
    if (!charge)
        erreur_ += Utf8(charge.Raison()) + "\n";
    // A load that succeeds but yields a verb count different from the list is turned into a
    // failure. For the standard list, NbVerbes must be 25.
    if (chargee_ && base_.NbVerbes != static_cast<int>(verbes.size())) {
        chargee_ = false;
        erreur_ += "the fixture has " + std::to_string(verbes.size()) + " verbs, the base loaded " +
                   std::to_string(base_.NbVerbes) + "\n";
    }
}

// Delegates to IndexVerbe: the infinitive is converted to cp1252, the first matching entry wins,
// and an unknown infinitive gives -1.
int CBaseFixture::Index(const std::string& infinitifUtf8) const {
    return IndexVerbe(base_, infinitifUtf8);
}

// The vector is built on the first call and lives until the process ends. Each property string
// follows the order given below; for example, aller's "2101101" means auxiliary 2, elision,
// intransitive, active and pronominal, but not transitive or passive.
const std::vector<VerbeFixture>& VerbesStandard() {
    using namespace modeles;
    // Properties: auxiliary, elision, transitive, intransitive, active,
    // passive, pronominal.
    static const std::vector<VerbeFixture> verbes = {
        {"avoir", "1110100", kAvoir},          {"être", "1100100", kEtre},
        {"abandonner", "1110111", kAimer},     {"aimer", "1110111", kAimer},
        {"aller", "2101101", kAller},          {"amuser", "1110101", kAimer},
        {"apparoir", "1101100", nullptr, 255}, {"appeler", "1111101", kAppeler},
        {"célébrer", "1010101", kCelebrer},    {"chanter", "1011100", kAimer},
        {"convaincre", "1010101", kVaincre},   {"encaquer", "1110100", nullptr, 0},
        {"finir", "1011100", kFinir},          {"habiller", "1110101", kAimer},
        {"habiter", "1111100", kAimer},        {"hacher", "1010100", kAimer},
        {"laver", "1010101", kAimer},          {"lever", "1011101", kLever},
        {"manger", "1010100", kManger},        {"monter", "3011101", kAimer},
        {"ôter", "1110101", kAimer},           {"placer", "1010101", kPlacer},
        {"pleuvoir", "1001100", kPleuvoir},    {"rendre", "1010101", kRendre},
        {"vaincre", "1011100", kVaincre},
    };
    return verbes;
}

const CBaseFixture& FixtureStandard() {
    // The fixture is built on the first call and never destroyed. If it fails to load, the
    // accumulated error text is printed and the run aborts, so no test runs against a half-loaded
    // base.
    static const CBaseFixture* fixture = [] {
        auto* f = new CBaseFixture(VerbesStandard());
        if (!f->Chargee()) {
            std::fprintf(stderr, "the standard test fixture does not load:\n%s",
                         f->Erreur().c_str());
            std::abort();
        }
        return f;
    }();
    return *fixture;
}

} // namespace quorvel::test
