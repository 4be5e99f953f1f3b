// The settings store against other programs and odd files: what two
// instances write over each other, what stands in the file's place, and the
// files beside it that are the user's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/Parametres.h"
#include "settings/Registre.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const char kSept[] = "[Software\\Quorvel]\n"
                     "\"Top\"=dword:00000000\n"
                     "\"Accent\"=dword:00000000\n"
                     "\"TVerbes\"=dword:00000000\n"
                     "\"SmallRecherche\"=dword:00000000\n"
                     "\"BarreTache\"=dword:00000000\n"
                     "\"CouleurVarnok\"=dword:000000ff\n"
                     "\"CouleurTexte\"=dword:00000000\n";

class Reglages : public ::testing::Test {
protected:
    Reglages() {
        dossier_ = fs::temp_directory_path() / ("quorvel-reglages-" + std::to_string(getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_ / "quorvel");
    }
    ~Reglages() override { fs::remove_all(dossier_); }

    std::string Chemin() const { return (dossier_ / "quorvel" / "quorvel.reg").string(); }
    static void Ecrit(const fs::path& chemin, const std::string& texte) {
        std::ofstream(chemin, std::ios::binary) << texte;
    }
    static std::string Lit(const fs::path& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Vieillit(const fs::path& chemin) {
        fs::last_write_time(chemin, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    fs::path dossier_;
};

// A ticks "Accent", B (started before A ended) changes the list of verbs:
// once both have ended, both changes are in the file. One that changes
// nothing leaves the file as it is.
TEST_F(Reglages, DeuxInstancesNEcriventQueCeQuEllesOntChange) {
    Ecrit(Chemin(), kSept);
    CParametres a, b;
    ASSERT_TRUE(a.Charger(Chemin()));
    ASSERT_TRUE(b.Charger(Chemin()));
    a.Accent = 1;
    ASSERT_TRUE(a.Sauvegarder(Chemin()));
    b.TVerbes = 1;
    ASSERT_TRUE(b.Sauvegarder(Chemin()));
    CParametres c;
    ASSERT_TRUE(c.Charger(Chemin()));
    EXPECT_EQ(c.Accent, 1);
    EXPECT_EQ(c.TVerbes, 1);
    EXPECT_EQ(c.CouleurVarnok, 0xFFu);

    const std::string avant = Lit(Chemin());
    CParametres d;
    ASSERT_TRUE(d.Charger(Chemin()));
    d.Top = 1;
    d.Top = 0; // back as it was: not a change
    ASSERT_TRUE(d.Sauvegarder(Chemin()));
    EXPECT_EQ(Lit(Chemin()), avant);
    // A value the file lacks is written: the next run reads it back.
    Ecrit(Chemin(), "[Software\\Quorvel]\n\"Top\"=dword:00000001\n");
    CParametres e;
    ASSERT_TRUE(e.Charger(Chemin()));
    ASSERT_TRUE(e.Sauvegarder(Chemin()));
    EXPECT_NE(Lit(Chemin()).find("\"CouleurTexte\"=dword:00000000"), std::string::npos);
    EXPECT_NE(Lit(Chemin()).find("\"Top\"=dword:00000001"), std::string::npos);
}

// What is not a regular settings file is not read (nothing blocks, nothing
// fills the memory), reported once, and never replaced.
TEST_F(Reglages, CeQuiNEstPasUnFichierNEstNiLuNiRemplace) {
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> prepare;
    } cas[] = {
        {"FIFO", [](const std::string& c) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::string& c) { fs::create_symlink("/dev/zero", c); }},
        {"sparse 1 GB file",
         [](const std::string& c) {
             Ecrit(c, kSept);
             ASSERT_EQ(truncate(c.c_str(), off_t{1} << 30), 0);
         }},
    };
    for (const Cas& c : cas) {
        fs::remove(Chemin());
        c.prepare(Chemin());
        const auto type = fs::symlink_status(Chemin()).type();
        CParametres p;
        const CCompteRendu lu = p.Charger(Chemin());
        EXPECT_EQ(lu.Raison(), "Impossible de lire la configuration " + Chemin()) << c.nom;
        EXPECT_EQ(p.Top, 0) << c.nom;
        p.Top = 1;
        EXPECT_FALSE(p.Sauvegarder(Chemin())) << c.nom;
        EXPECT_EQ(fs::symlink_status(Chemin()).type(), type) << c.nom;
    }
}

// Files beside the settings that only look like a save's leftovers are the
// user's: a save removes its own abandoned temporary files only, also in
// the folder a link leads to. A dangling link gets its target created.
TEST_F(Reglages, LesFichiersVoisinsDeLUtilisateurRestent) {
    const fs::path ailleurs = dossier_ / "ailleurs";
    fs::create_directories(ailleurs);
    for (const fs::path& d : {dossier_ / "quorvel", ailleurs})
        for (const char* nom : {"quorvel.reg.backup", "quorvel.reg.before", "reel.reg.backup"}) {
            Ecrit(d / nom, "a moi");
            Vieillit(d / nom);
        }
    const fs::path abandonne = ailleurs / ".reel.reg.quorvel-tmp-aB3xYz";
    Ecrit(abandonne, "");
    Vieillit(abandonne);
    fs::create_symlink(ailleurs / "reel.reg", Chemin());

    CParametres p;
    ASSERT_TRUE(p.Charger(Chemin()));
    p.Accent = 1;
    ASSERT_TRUE(p.Sauvegarder(Chemin()));
    EXPECT_TRUE(fs::is_symlink(Chemin()));
    EXPECT_NE(Lit(ailleurs / "reel.reg").find("\"Accent\"=dword:00000001"), std::string::npos);
    EXPECT_FALSE(fs::exists(abandonne));
    for (const fs::path& d : {dossier_ / "quorvel", ailleurs})
        for (const char* nom : {"quorvel.reg.backup", "quorvel.reg.before", "reel.reg.backup"})
            EXPECT_EQ(Lit(d / nom), "a moi") << (d / nom);
}

// A user with no home folder at all (no HOME, no passwd entry, no
// XDG_CONFIG_HOME) has no store: the settings never land in the folder the
// program was started from.
TEST(EmplacementReglages, SansDossierPersonnelPasDeReglages) {
    constexpr uid_t kSansCompte = 54321;
    if (getuid() != 0 || getpwuid(kSansCompte) != nullptr)
        GTEST_SKIP() << "needs root and a uid without a passwd entry";
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        unsetenv("HOME");
        unsetenv("XDG_CONFIG_HOME");
        if (setuid(kSansCompte) != 0)
            _exit(2);
        const std::string fichier = CheminRegistre();
        CParametres p;
        (void)p.Charger(fichier);
        p.Accent = 1;
        const bool sauve = p.Sauvegarder(fichier).Reussi();
        _exit(fichier.empty() && !sauve && !fs::exists(".config") ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

} // namespace
} // namespace quorvel
