#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "database/BaseVerbes.h"
#include "database/BlockDecoders.h"
#include "database/Chargement.h"
#include "platform/DataBlocks.h"
#include "platform/Messages.h"
#include "rebuild/Rebuild.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::Cp;

namespace fs = std::filesystem;

namespace {

std::string Convertit(FonctionConversion conversion, const std::string& texte,
                      BilanConversion* bilanRendu = nullptr) {
    std::istringstream source(texte);
    std::ostringstream cible;
    BilanConversion bilan;
    EXPECT_TRUE(conversion(source, cible, bilan));
    if (bilanRendu)
        *bilanRendu = bilan;
    else
        EXPECT_TRUE(bilan.refusees.empty()) << texte;
    return cible.str();
}

// The numbers of the refused lines of a report.
std::vector<int> Numeros(const BilanConversion& bilan) {
    std::vector<int> n;
    for (const LigneRefusee& l : bilan.refusees)
        n.push_back(l.numero);
    return n;
}

std::string Octets(std::initializer_list<int> valeurs) {
    std::string s;
    for (int v : valeurs)
        s += static_cast<char>(v);
    return s;
}

std::string LitFichier(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void EcritFichier(const fs::path& chemin, const std::string& contenu) {
    std::ofstream(chemin, std::ios::binary) << contenu;
}

// Runs a test in a fresh temporary directory, as the current directory.
class DossierTemporaire {
public:
    DossierTemporaire() {
        chemin_ = fs::temp_directory_path() / ("quorvel-rebuild-" + std::to_string(getpid()));
        fs::remove_all(chemin_);
        fs::create_directories(chemin_);
        precedent_ = fs::current_path();
        fs::current_path(chemin_);
    }
    ~DossierTemporaire() {
        fs::current_path(precedent_);
        fs::remove_all(chemin_);
    }
    const fs::path& chemin() const { return chemin_; }

private:
    fs::path chemin_, precedent_;
};

} // namespace

TEST(Rebuild, VerbLines) {
    struct Cas {
        const char* nom;
        std::string texte;
        std::string attendu;
        std::vector<int> refusees = {};
    } cas[] = {
        {"first verbs", Cp("avoir\t1\t1\t1\t0\t1\t0\t0\t1\nêtre\t1\t1\t0\t0\t1\t0\t0\t2\n"),
         Octets({5, 0}) + "avoir" + Octets({0x2D, 1, 4, 0}) + Cp("être") + Octets({0x25, 2, 0})},
        {"shared prefix", "abaisser\t1\t1\t1\t0\t1\t0\t1\t6\nabandonner\t1\t1\t1\t0\t1\t1\t1\t6\n",
         Octets({8, 0}) + "abaisser" + Octets({0xAD, 6, 10, 3}) + "ndonner" + Octets({0xED, 6, 0})},
        {"same infinitive twice",
         "harceler\t1\t1\t1\t0\t1\t0\t0\t12\nharceler\t1\t0\t1\t0\t1\t0\t0\t12\n",
         Octets({8, 0}) + "harceler" + Octets({0x2D, 12, 8, 7}) + "r" + Octets({0x29, 12, 0})},
        {"comments, blank lines, no tab, leading tab, CRLF",
         "# comment\n\nsanstabulation\n\tx\t1\naimer\t1\t1\t1\t0\t1\t1\t1\t6\r\n",
         Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0}),
         {3, 4}},
        {"tab beyond 38 characters",
         std::string(40, 'a') + "\t1\t1\t1\t0\t1\t0\t0\t6\n",
         Octets({0}),
         {1}},
        {"37 characters is the longest infinitive",
         std::string(37, 'a') + "\t1\t0\t0\t0\t1\t0\t0\t6\n" + std::string(38, 'b') + "\t1\n",
         Octets({37, 0}) + std::string(37, 'a') + Octets({0x21, 6, 0}),
         {2}},
        {"line longer than 77 characters",
         "a\t1\t0\t0\t0\t1\t0\t0\t6" + std::string(70, ' ') + "\n",
         Octets({0}),
         {1}},
        {"CR-only line ends", "a\t1\t0\t0\t0\t1\t0\t0\t6\rb\t1\t0\t0\t0\t1\t0\t0\t7\r",
         Octets({1, 0}) + "a" + Octets({0x21, 6, 1, 0}) + "b" + Octets({0x21, 7, 0})},
        {"short line: missing columns read as no, no model", "aller\t2\n", Octets({0}), {1}},
        {"model numbers: blanks, defective 255, out of range, negative, missing",
         "a\t1\t0\t0\t0\t1\t0\t0\t  100\nb\t1\t0\t0\t0\t1\t0\t0\t255\n"
         "c\t1\t0\t0\t0\t1\t0\t0\t300\nd\t1\t0\t0\t0\t1\t0\t0\t161\n"
         "e\t1\t0\t0\t0\t1\t0\t0\t-5\nf\t1\t0\t0\t0\t1\t0\t0\t\n",
         Octets({1, 0}) + "a" + Octets({0x21, 100, 1, 0}) + "b" + Octets({0x21, 255, 0}),
         {3, 4, 5, 6}},
        {"other auxiliary characters give 0", "a\tx\t1\t1\t1\t1\t1\t1\t7x\n",
         Octets({1, 0}) + "a" + Octets({0xFC, 7, 0})},
        {"last line without line feed", "aimer\t1\t1\t1\t0\t1\t1\t1\t6",
         Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0})},
        {"control characters and undefined cp1252 bytes in an infinitive",
         std::string("ma\0ger\t1\t0\t0\t0\t1\t0\t0\t6\n", 23) +
             "man\x1b[31mger\t1\t0\t0\t0\t1\t0\t0\t6\nman\x81ger\t1\t0\t0\t0\t1\t0\t0\t6\n"
             "man\x9Dger\t1\t0\t0\t0\t1\t0\t0\t6\nman\x7Fger\t1\t0\t0\t0\t1\t0\t0\t6\n"
             "man\x9Cger\t1\t0\t0\t0\t1\t0\t0\t6\n",
         Octets({7, 0}) + "man\x9Cger" + Octets({0x21, 6, 0}),
         {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cas) {
        BilanConversion bilan;
        EXPECT_EQ(Convertit(ConvertitVerbes, c.texte, &bilan), c.attendu) << c.nom;
        EXPECT_EQ(Numeros(bilan), c.refusees) << c.nom;
    }
}

TEST(Rebuild, TenseAndModelAndVersionLines) {
    const std::string section = "1\t-avoir\tc\t3" + std::string(17, '\t');
    const std::string modele = section + "\n" + [] {
        std::string six;
        for (int i = 0; i < 6; ++i)
            six += "x" + std::string(20, '\t') + "\n";
        return six;
    }();
    const std::string sectionBloc = "1#-avoir#c#3#################$";
    const std::string sixBloc = [] {
        std::string six;
        for (int i = 0; i < 6; ++i)
            six += "x" + std::string(20, '#') + "$";
        return six;
    }();
    struct Cas {
        const char* nom;
        FonctionConversion conversion;
        std::string texte;
        std::string attendu; // without the closing zero
        std::vector<int> refusees = {};
    } cas[] = {
        {"tense", ConvertitTemps, Cp("# c\n\n$Participe Passé\n_\n_\n_\n_\n_\n_\n"),
         Cp("$Participe Passé$_#_#_#_#_#_#")},
        {"labels whatever they begin with", ConvertitTemps, "$A\n#x\n$\nc\nd\ne\nf\n",
         "$A$#x#$#c#d#e#f#"},
        {"tense cut short",
         ConvertitTemps,
         "$A\na\nb\nc\nd\ne\nf\n$B\nJe\n",
         "$A$a#b#c#d#e#f#",
         {8}},
        {"tense without line feed", ConvertitTemps, "$Sans fin", "", {1}},
        {"tense name of 34 characters, then 35",
         ConvertitTemps,
         "$" + std::string(34, 'n') + "\na\nb\nc\nd\ne\nf\n$" + std::string(35, 'n') +
             "\na\nb\nc\nd\ne\nf\n",
         "$" + std::string(34, 'n') + "$a#b#c#d#e#f#",
         {8}},
        {"label of 18 characters, then 19",
         ConvertitTemps,
         "$A\n" + std::string(18, 'l') + "\nb\nc\nd\ne\nf\n$B\n" + std::string(19, 'l') +
             "\nb\nc\nd\ne\nf\n",
         "$A$" + std::string(18, 'l') + "#b#c#d#e#f#",
         {8}},
        {"tense CR-only", ConvertitTemps, "$A\ra\rb\rc\rd\re\rf\r", "$A$a#b#c#d#e#f#"},
        {"model section", ConvertitModeles, modele, sectionBloc + sixBloc},
        {"model: comments, CRLF, no last line feed", ConvertitModeles,
         "# comment\r\n" + modele.substr(0, modele.size() - 1), sectionBloc + sixBloc},
        {"model: blank line, wrong field counts",
         ConvertitModeles,
         "\n" + section + "\t\n" + "a\tb\n" + modele,
         sectionBloc + sixBloc,
         {1, 2, 3}},
        {"model: section of 149 characters",
         ConvertitModeles,
         std::string(129, 'y') + std::string(20, '\t') + "\n" + modele,
         sectionBloc + sixBloc,
         {1}},
        {"model: last model short of sections", ConvertitModeles, section + "\n", sectionBloc, {1}},
        {"version copied as it is", ConvertitVersion, "# v\n#version=4.0.0\nfin",
         "# v\n#version=4.0.0\nfin"},
    };
    for (const auto& c : cas) {
        BilanConversion bilan;
        EXPECT_EQ(Convertit(c.conversion, c.texte, &bilan), c.attendu + '\0') << c.nom;
        EXPECT_EQ(Numeros(bilan), c.refusees) << c.nom;
    }
}

// More than the tables hold: the conversion stops and says where.
TEST(Rebuild, CapacitiesAreEnforced) {
    std::string verbes;
    for (int i = 0; i <= kMaxVerbes; ++i)
        verbes += "v" + std::to_string(i) + "\t1\t0\t0\t0\t1\t0\t0\t6\n";
    std::string temps;
    for (int i = 0; i <= kMaxTemps; ++i)
        temps += "$T\na\nb\nc\nd\ne\nf\n";
    std::string modeles;
    for (int i = 0; i <= kMaxModeles * kSectionsModele; ++i)
        modeles += "m" + std::string(20, '\t') + "\n";
    struct Cas {
        FonctionConversion conversion;
        std::string texte;
        std::string depassement;
    } cas[] = {
        {ConvertitVerbes, verbes, "plus de 10000 verbes (ligne 10001)"},
        {ConvertitTemps, temps, "plus de 25 temps (ligne 176)"},
        {ConvertitModeles, modeles,
         Cp("plus de " + std::to_string(kMaxModeles) + " modèles (ligne " +
            std::to_string(kMaxModeles * kSectionsModele + 1) + ")")},
    };
    for (const auto& c : cas) {
        std::istringstream source(c.texte);
        std::ostringstream cible;
        BilanConversion bilan;
        EXPECT_FALSE(c.conversion(source, cible, bilan));
        EXPECT_EQ(bilan.depassement, c.depassement);
    }
}

TEST(Rebuild, RoundTripTextToBlockToTables) {
    std::string verbes =
        Convertit(ConvertitVerbes,
                  Cp("avoir\t1\t1\t1\t0\t1\t0\t0\t1\nêtre\t1\t1\t0\t0\t1\t0\t0\t2\n"
                     "abat-carrer\t1\t1\t1\t0\t1\t0\t0\t6\nabattre\t1\t1\t1\t0\t1\t1\t1\t55\n"
                     "advenir\t2\t1\t0\t1\t1\t0\t0\t23\n"));
    auto table = std::make_unique<EntreeVerbe[]>(kMaxVerbes);
    std::int32_t nb = 0;
    std::string raison;
    ASSERT_TRUE(DecodeVerbes(reinterpret_cast<const unsigned char*>(verbes.data()), verbes.size(),
                             table.get(), nb, raison));
    ASSERT_EQ(nb, 5);
    EXPECT_STREQ(table[2].Infinitif, "abat-carrer");
    EXPECT_STREQ(table[3].Infinitif, "abattre");
    EXPECT_EQ(table[3].Voix, kVoixActive | kVoixPassive | kVoixPronominale);
    EXPECT_EQ(table[3].Modele, 55);
    EXPECT_EQ(table[4].Auxiliaire, 2);
    EXPECT_EQ(table[4].Intransitif, 1);
    EXPECT_EQ(table[4].Transitif, 0);

    // The embedded blocks are the conversions of data/: converting the
    // sources again gives the very bytes the program loads.
    const EtapeReconstruction* etapes = kEtapesReconstruction;
    const int ids[3] = {BLOC_VERBES, BLOC_TEMPS, BLOC_MODELES};
    for (int k = 0; k < 3; ++k) {
        std::ifstream source(std::string(QUORVEL_DATA_DIR) + "/" + etapes[k].source,
                             std::ios::binary);
        ASSERT_TRUE(source) << etapes[k].source;
        std::ostringstream cible;
        BilanConversion bilan;
        ASSERT_TRUE(etapes[k].conversion(source, cible, bilan));
        EXPECT_TRUE(bilan.refusees.empty()) << etapes[k].source;
        BlocDonnees bloc;
        ASSERT_TRUE(BlocsEmbarques().Trouve(ids[k], bloc));
        EXPECT_EQ(cible.str(), std::string(reinterpret_cast<const char*>(bloc.octets), bloc.taille))
            << etapes[k].source;
    }
}

// The notices of a rebuild, its failures or the others, in order.
static std::vector<std::string> Textes(const BilanReconstruction& bilan, bool erreurs) {
    std::vector<std::string> textes;
    for (const AvisReconstruction& avis : bilan.avis)
        if (avis.erreur == erreurs)
            textes.push_back(avis.texte);
    return textes;
}

TEST(Rebuild, CommandInCurrentDirectory) {
    DossierTemporaire dossier;
    for (const char* nom : {"verbe.txt", "pronom.txt", "varnok.txt", "version.txt"})
        fs::copy_file(fs::path(QUORVEL_DATA_DIR) / nom, dossier.chemin() / nom);
    const BilanReconstruction bilan = ExecuteReconstruction();
    EXPECT_TRUE(bilan.reussi);
    const std::vector<std::string> attendus = {Cp("Mise à jour des bases"),
                                               Cp("Mise à jour base verbe effectuée"),
                                               Cp("Mise à jour base pronom effectuée"),
                                               Cp("Mise à jour base varnok effectuée"),
                                               Cp("Mise à jour base version effectuée"),
                                               Cp("Mise à jour toutes bases effectuée")};
    EXPECT_EQ(Textes(bilan, false), attendus);
    EXPECT_TRUE(Textes(bilan, true).empty());

    // The written files decode into the tables that the sources describe.
    CBlocsRemplaces blocs;
    blocs.Remplace(BLOC_VERBES, LitFichier("verbe.bin"));
    blocs.Remplace(BLOC_TEMPS, LitFichier("pronom.bin"));
    blocs.Remplace(BLOC_MODELES, LitFichier("varnok.bin"));
    CBaseVerbes base;
    EXPECT_TRUE(ChargeBase(base, blocs));
    const CBaseVerbes& embarquee = quorvel::test::BaseEmbarquee();
    EXPECT_EQ(base.NbVerbes, embarquee.NbVerbes);
    EXPECT_EQ(base.NbModeles, embarquee.NbModeles);
    EXPECT_EQ(base.NbTemps, 21);
    EXPECT_EQ(LitFichier("version.bin").back(), '\0');
}

namespace {

const std::string kVerbeTxt = "aimer\t1\t1\t1\t0\t1\t1\t1\t6\n";
const std::string kVerbeBin = Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0});

void EcritSources() {
    EcritFichier("verbe.txt", kVerbeTxt);
    EcritFichier("pronom.txt", "$A\na\nb\nc\nd\ne\nf\n");
    std::string modele;
    for (int i = 0; i < kSectionsModele; ++i)
        modele += "x" + std::string(20, '\t') + "\n";
    EcritFichier("varnok.txt", modele);
    EcritFichier("version.txt", "#version=4.0.0\n");
}

// Files of the folder that the command left behind besides its own.
std::vector<std::string> Temporaires() {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator("."))
        if (e.path().filename().string()[0] == '.')
            noms.push_back(e.path().filename().string());
    return noms;
}

} // namespace

// The command on the files of the current directory: what it says, what it
// returns, and what the folder holds afterwards.
TEST(Rebuild, CommandFilesAndFailures) {
    const std::string debut = Cp("Mise à jour des bases");
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
        bool reussit;
        std::string dernierMessage;
        std::function<void()> verifie;
    } cas[] = {
        {"no verbe.txt: nothing written", [] {}, false, Cp("Fichier non trouvé."),
         [] { EXPECT_TRUE(fs::is_empty(".")); }},
        {"verbe.txt is a folder: read error, old verbe.bin kept",
         [] {
             fs::create_directory("verbe.txt");
             EcritFichier("verbe.bin", "ancien");
         },
         false, "Erreur Lecture : verbe.txt", [] { EXPECT_EQ(LitFichier("verbe.bin"), "ancien"); }},
        {"pronom.txt missing: verbe.bin complete", [] { EcritFichier("verbe.txt", kVerbeTxt); },
         false, Cp("Fichier non trouvé."),
         [] {
             EXPECT_EQ(LitFichier("verbe.bin"), kVerbeBin);
             EXPECT_FALSE(fs::exists("pronom.bin"));
         }},
        {"pronom.bin is a folder: cannot be put in place",
         [] {
             EcritSources();
             fs::create_directory("pronom.bin");
         },
         false, Cp("Impossible de créer un fichier."),
         [] { EXPECT_EQ(LitFichier("verbe.bin"), kVerbeBin); }},
        {"links at the outputs are replaced, their targets untouched",
         [] {
             EcritSources();
             fs::create_symlink("version.txt", "version.bin");
             fs::create_symlink("verbe.txt", "verbe.bin");
         },
         true, Cp("Mise à jour toutes bases effectuée"),
         [] {
             EXPECT_EQ(LitFichier("version.txt"), "#version=4.0.0\n");
             EXPECT_EQ(LitFichier("verbe.txt"), kVerbeTxt);
             EXPECT_FALSE(fs::is_symlink("version.bin"));
             EXPECT_EQ(LitFichier("version.bin"), std::string("#version=4.0.0\n") + '\0');
             EXPECT_EQ(LitFichier("verbe.bin"), kVerbeBin);
         }},
        {"refused lines: one summary, the steps go on, failure status",
         [] {
             EcritSources();
             EcritFichier("verbe.txt", kVerbeTxt + "trop\t1\t1\t1\t0\t1\t1\t1\t300\n\tx\n");
         },
         false, Cp("Mise à jour toutes bases effectuée"),
         [] { EXPECT_EQ(LitFichier("verbe.bin"), kVerbeBin); }},
        // A source that would block or never end is refused at once; the
        // old block stays.
        {"verbe.txt a FIFO: read error without waiting for a writer",
         [] {
             EcritSources();
             fs::remove("verbe.txt");
             ASSERT_EQ(mkfifo("verbe.txt", 0600), 0);
             EcritFichier("verbe.bin", "ancien");
         },
         false, "Erreur Lecture : verbe.txt", [] { EXPECT_EQ(LitFichier("verbe.bin"), "ancien"); }},
        {"verbe.txt a link to /dev/zero: read error",
         [] {
             EcritSources();
             fs::remove("verbe.txt");
             fs::create_symlink("/dev/zero", "verbe.txt");
         },
         false, "Erreur Lecture : verbe.txt", [] { EXPECT_FALSE(fs::exists("verbe.bin")); }},
        {"verbe.txt a sparse 1 GB file: read error",
         [] {
             EcritSources();
             ASSERT_EQ(truncate("verbe.txt", off_t{1} << 30), 0);
         },
         false, "Erreur Lecture : verbe.txt", [] { EXPECT_FALSE(fs::exists("verbe.bin")); }},
        // Every line refused (UTF-16 text): the block it would make is
        // empty, so the step fails and the old block stays.
        {"verbe.txt in UTF-16: nothing converted, old verbe.bin kept",
         [] {
             EcritSources();
             std::string utf16 = "\xFF\xFE";
             for (char c : kVerbeTxt)
                 utf16 += std::string{c, '\0'};
             EcritFichier("verbe.txt", utf16);
             EcritFichier("verbe.bin", "ancien");
         },
         false, Cp("verbe.txt : 0 entrée(s) convertie(s), verbe.bin n'est pas remplacé"),
         [] { EXPECT_EQ(LitFichier("verbe.bin"), "ancien"); }},
        {"lines refused and a block far smaller than the old one: old verbe.bin kept",
         [] {
             EcritSources();
             EcritFichier("verbe.txt", kVerbeTxt + "\tx\n");
             EcritFichier("verbe.bin", std::string(4096, 'a'));
         },
         false, Cp("verbe.txt : 1 entrée(s) convertie(s), verbe.bin n'est pas remplacé"),
         [] { EXPECT_EQ(LitFichier("verbe.bin"), std::string(4096, 'a')); }},
        // The step of varnok.bin never runs: the sweep is the command's own.
        {"a temporary file that a killed run left is swept",
         [] {
             EcritSources();
             EcritFichier(".varnok.bin.quorvel-tmp-aB3xYz", "abandon");
             fs::last_write_time(".varnok.bin.quorvel-tmp-aB3xYz",
                                 fs::file_time_type::clock::now() - std::chrono::hours(1));
             fs::remove("pronom.txt");
         },
         false, Cp("Fichier non trouvé."), [] { EXPECT_TRUE(fs::exists("verbe.bin")); }},
        {"capacity exceeded: the step stops, no output",
         [] {
             EcritSources();
             std::string verbes;
             for (int i = 0; i <= kMaxVerbes; ++i)
                 verbes += "v" + std::to_string(i) + "\t1\t0\t0\t0\t1\t0\t0\t6\n";
             EcritFichier("verbe.txt", verbes);
         },
         false, "verbe.txt : plus de 10000 verbes (ligne 10001)",
         [] { EXPECT_FALSE(fs::exists("verbe.bin")); }},
    };
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        c.prepare();
        const BilanReconstruction bilan = ExecuteReconstruction();
        EXPECT_EQ(bilan.reussi, c.reussit) << c.nom;
        ASSERT_FALSE(bilan.avis.empty()) << c.nom;
        EXPECT_EQ(bilan.avis.front().texte, debut) << c.nom;
        EXPECT_EQ(bilan.avis.back().texte, c.dernierMessage) << c.nom;
        EXPECT_TRUE(Temporaires().empty()) << c.nom;
        c.verifie();
        if (std::string(c.nom).rfind("refused", 0) == 0) {
            EXPECT_EQ(Textes(bilan, true),
                      std::vector<std::string>{Cp("verbe.txt : 2 lignes refusées : ligne 2 (numéro "
                                                  "de modèle invalide), ligne 3 (infinitif absent "
                                                  "ou trop long)")});
        }
    }
}

// Reads `octets` bytes of `texte`, then fails as a disk does: the stream
// buffer throws, which the stream turns into its bad state.
class CLecteurDefaillant : public std::streambuf {
public:
    CLecteurDefaillant(std::string texte, std::size_t octets) : texte_(std::move(texte)) {
        setg(texte_.data(), texte_.data(), texte_.data() + std::min(octets, texte_.size()));
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("erreur de lecture"); }

private:
    std::string texte_;
};

// Accepts nothing.
class CEcrivainPlein : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Rebuild, ReadAndWriteErrorsMakeTheConversionFail) {
    const std::string source = std::string(QUORVEL_DATA_DIR);
    for (const EtapeReconstruction& etape : kEtapesReconstruction) {
        std::string texte = LitFichier(source + "/" + etape.source);
        ASSERT_GT(texte.size(), 10u);
        {
            CLecteurDefaillant lecteur(texte, texte.size() / 2);
            std::istream entree(&lecteur);
            std::ostringstream cible;
            BilanConversion bilan;
            EXPECT_FALSE(etape.conversion(entree, cible, bilan)) << etape.source;
            EXPECT_TRUE(bilan.erreurLecture) << etape.source;
        }
        {
            std::istringstream entree(texte);
            CEcrivainPlein plein;
            std::ostream cible(&plein);
            BilanConversion bilan;
            EXPECT_FALSE(etape.conversion(entree, cible, bilan)) << etape.source;
            EXPECT_FALSE(bilan.erreurLecture) << etape.source;
        }
    }
}

// Millions of refused lines cost no memory: the first ten are kept for the
// summary, the others only counted.
TEST(Rebuild, RefusedLinesAreCountedNotKept) {
    std::string texte;
    for (int i = 0; i < 200000; ++i)
        texte += "x\n";
    BilanConversion bilan;
    Convertit(ConvertitVerbes, texte, &bilan);
    EXPECT_EQ(bilan.nbRefusees, 200000u);
    EXPECT_EQ(bilan.refusees.size(), BilanConversion::kRefuseesGardees);
    EXPECT_EQ(bilan.convertis, 0u);
    const std::string resume = ResumeRefus("verbe.txt", bilan);
    EXPECT_EQ(resume.rfind(Cp("verbe.txt : 200000 lignes refusées : ligne 1 ("), 0), 0u) << resume;
    EXPECT_EQ(resume.substr(resume.size() - 3), ", \x85");
}
