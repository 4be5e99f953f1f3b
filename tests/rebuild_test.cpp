#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

std::string Convertit(FonctionConversion conversion, const std::string& texte) {
    std::istringstream source(texte);
    std::ostringstream cible;
    EXPECT_TRUE(conversion(source, cible));
    return cible.str();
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
    } cas[] = {
        {"first verbs", Cp("avoir\t1\t1\t1\t0\t1\t0\t0\t1\nêtre\t1\t1\t0\t0\t1\t0\t0\t2\n"),
         Octets({5, 0}) + "avoir" + Octets({0x2D, 1, 4, 0}) + Cp("être") + Octets({0x25, 2, 0})},
        {"shared prefix", "abaisser\t1\t1\t1\t0\t1\t0\t1\t6\nabandonner\t1\t1\t1\t0\t1\t1\t1\t6\n",
         Octets({8, 0}) + "abaisser" + Octets({0xAD, 6, 10, 3}) + "ndonner" +
             Octets({0xED, 6, 0})},
        {"same infinitive twice", "harceler\t1\t1\t1\t0\t1\t0\t0\t12\nharceler\t1\t0\t1\t0\t1\t0\t0\t12\n",
         Octets({8, 0}) + "harceler" + Octets({0x2D, 12, 8, 7}) + "r" + Octets({0x29, 12, 0})},
        {"comments, blank lines, no tab, leading tab, CRLF",
         "# comment\n\nsanstabulation\n\tx\t1\naimer\t1\t1\t1\t0\t1\t1\t1\t6\r\n",
         Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0})},
        {"tab beyond 38 characters", std::string(40, 'a') + "\t1\t1\t1\t0\t1\t0\t0\t6\n",
         Octets({0})},
        {"short line: missing columns read as no", "aller\t2\n",
         Octets({5, 0}) + "aller" + Octets({2, 0, 0})},
        {"model number with blanks, above 255", "a\t1\t0\t0\t0\t1\t0\t0\t  300\n",
         Octets({1, 0}) + "a" + Octets({0x21, 0, 0})},
        {"other auxiliary characters give 0", "a\tx\t1\t1\t1\t1\t1\t1\t7x\n",
         Octets({1, 0}) + "a" + Octets({0xFC, 7, 0})},
        {"last line without line feed", "aimer\t1\t1\t1\t0\t1\t1\t1\t6",
         Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0})},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Convertit(ConvertitVerbes, c.texte), c.attendu) << c.nom;
}

TEST(Rebuild, TenseAndModelAndVersionLines) {
    EXPECT_EQ(Convertit(ConvertitTemps, Cp("# c\n\n$Participe Passé\n_\n_\n_\n_\n_\n_\n")),
              Cp("$Participe Passé$_#_#_#_#_#_#") + '\0');
    // Labels are taken whatever they begin with; a file that ends inside a
    // tense still gives a whole record.
    EXPECT_EQ(Convertit(ConvertitTemps, "$A\n#x\n$\nc\nd\ne\nf\n$B\nJe\n"),
              std::string("$A$#x#$#c#d#e#f#$B$Je######") + '\0');
    EXPECT_EQ(Convertit(ConvertitTemps, "$Sans fin"), std::string("$Sans fin$######") + '\0');

    EXPECT_EQ(Convertit(ConvertitModeles, "1\t-avoir\tc\t3" + std::string(17, '\t') + "\n"),
              "1#-avoir#c#3#################$" + std::string(1, '\0'));
    EXPECT_EQ(Convertit(ConvertitModeles, "# comment\na\tb\nc\td"),
              std::string("a#b$c#d$") + '\0');

    EXPECT_EQ(Convertit(ConvertitVersion, "# v\n#version=4.0.0\nfin"),
              std::string("# v\n#version=4.0.0\nfin") + '\0');
}

TEST(Rebuild, RoundTripTextToBlockToTables) {
    std::string verbes = Convertit(
        ConvertitVerbes, Cp("avoir\t1\t1\t1\t0\t1\t0\t0\t1\nêtre\t1\t1\t0\t0\t1\t0\t0\t2\n"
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
        ASSERT_TRUE(etapes[k].conversion(source, cible));
        BlocDonnees bloc;
        ASSERT_TRUE(TrouveBloc(ids[k], bloc));
        EXPECT_EQ(cible.str(), std::string(reinterpret_cast<const char*>(bloc.octets), bloc.taille))
            << etapes[k].source;
    }
}

TEST(Rebuild, CommandInCurrentDirectory) {
    DossierTemporaire dossier;
    for (const char* nom : {"verbe.txt", "pronom.txt", "varnok.txt", "version.txt"})
        fs::copy_file(fs::path(QUORVEL_DATA_DIR) / nom, dossier.chemin() / nom);
    CMessagesEnregistres messages;
    CMessagesInstalles installes(messages);
    EXPECT_TRUE(ExecuteReconstruction());
    const std::vector<std::string> attendus = {
        Cp("Mise à jour des bases"),
        Cp("Mise à jour base verbe effectuée"),
        Cp("Mise à jour base pronom effectuée"),
        Cp("Mise à jour base varnok effectuée"),
        Cp("Mise à jour base version effectuée"),
        Cp("Mise à jour toutes bases effectuée")};
    EXPECT_EQ(messages.textes, attendus);

    // The written files decode into the tables that the sources describe.
    CBlocRemplace verbes(BLOC_VERBES, LitFichier("verbe.bin"));
    CBlocRemplace temps(BLOC_TEMPS, LitFichier("pronom.bin"));
    CBlocRemplace modeles(BLOC_MODELES, LitFichier("varnok.bin"));
    CBaseVerbes base;
    EXPECT_TRUE(ChargeBase(base));
    const CBaseVerbes& embarquee = quorvel::test::BaseEmbarquee();
    EXPECT_EQ(base.NbVerbes, embarquee.NbVerbes);
    EXPECT_EQ(base.NbModeles, embarquee.NbModeles);
    EXPECT_EQ(base.NbTemps, 21);
    EXPECT_EQ(LitFichier("version.bin").back(), '\0');
}

TEST(Rebuild, FailuresStopTheCommandAndKeepEarlierOutputs) {
    DossierTemporaire dossier;
    CMessagesEnregistres messages;
    CMessagesInstalles installes(messages);

    // No verbe.txt: nothing is written.
    EXPECT_FALSE(ExecuteReconstruction());
    EXPECT_EQ(messages.textes,
              (std::vector<std::string>{Cp("Mise à jour des bases"), Cp("Fichier non trouvé.")}));
    EXPECT_TRUE(fs::is_empty(dossier.chemin()));

    // verbe.txt present, pronom.txt missing: verbe.bin stays complete.
    EcritFichier("verbe.txt", "aimer\t1\t1\t1\t0\t1\t1\t1\t6\n");
    messages.textes.clear();
    EXPECT_FALSE(ExecuteReconstruction());
    EXPECT_EQ(messages.textes.back(), Cp("Fichier non trouvé."));
    EXPECT_EQ(LitFichier("verbe.bin"), Octets({5, 0}) + "aimer" + Octets({0xED, 6, 0}));
    EXPECT_FALSE(fs::exists("pronom.bin"));

    // An output that cannot be created.
    EcritFichier("pronom.txt", "$A\na\nb\nc\nd\ne\nf\n");
    fs::create_directory("pronom.bin");
    messages.textes.clear();
    EXPECT_FALSE(ExecuteReconstruction());
    EXPECT_EQ(messages.textes.back(), Cp("Impossible de créer un fichier."));
}

TEST(Rebuild, WriteErrorIsReported) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    DossierTemporaire dossier;
    EcritFichier("source.txt", std::string(100000, 'x') + "\n");
    EXPECT_EQ(ConvertitFichier(ConvertitVersion, "source.txt", "/dev/full"),
              ResultatConversion::ErreurEcriture);
}
