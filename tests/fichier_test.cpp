// The file module: what a read refuses, how a replacement keeps the old file
// whole on failure, and which leftovers the sweep removes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/Fichier.h"
#include "support/DisquePlein.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class Fichiers : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_ = fs::temp_directory_path() / ("quorvel-fichier-" + std::to_string(getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    std::string Chemin(const char* nom) const { return (dossier_ / nom).string(); }
    static void Ecrit(const std::string& chemin, const std::string& contenu) {
        std::ofstream(chemin, std::ios::binary) << contenu;
    }
    static std::string Contenu(const std::string& chemin) {
        std::string texte;
        EXPECT_TRUE(LitFichier(chemin, 1 << 20, texte)) << chemin;
        return texte;
    }
    // The names in the folder, sorted.
    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier_))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    static void Vieillit(const std::string& chemin) {
        const timeval heures[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(lutimes(chemin.c_str(), heures), 0) << chemin;
    }

    fs::path dossier_;
};

// Whatever stands at the path, a read returns at once with a reason: no
// FIFO waits for a writer, no device feeds it for ever.
TEST_F(Fichiers, LectureRefuseCeQuiNEstPasUnFichierOrdinaireOuTropGrand) {
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> prepare;
        ErreurFichier attendue;
    } cas[] = {
        {"regular file", [](const std::string& c) { Ecrit(c, "abc"); }, ErreurFichier::Aucune},
        {"missing", [](const std::string&) {}, ErreurFichier::Absent},
        {"folder", [](const std::string& c) { fs::create_directory(c); },
         ErreurFichier::PasUnFichier},
        {"FIFO with no writer", [](const std::string& c) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); },
         ErreurFichier::PasUnFichier},
        {"link to /dev/zero", [](const std::string& c) { fs::create_symlink("/dev/zero", c); },
         ErreurFichier::PasUnFichier},
        {"over the cap", [](const std::string& c) { Ecrit(c, std::string(1025, 'x')); },
         ErreurFichier::TropGrand},
        {"sparse 1 GB",
         [](const std::string& c) {
             Ecrit(c, "");
             ASSERT_EQ(truncate(c.c_str(), off_t{1} << 30), 0);
         },
         ErreurFichier::TropGrand},
    };
    for (const Cas& c : cas) {
        const std::string chemin = Chemin("f");
        fs::remove_all(chemin);
        c.prepare(chemin);
        std::string contenu = "avant";
        const ResultatFichier r = LitFichier(chemin, 1024, contenu);
        EXPECT_EQ(r.erreur, c.attendue) << c.nom;
        EXPECT_EQ(contenu, r ? "abc" : "") << c.nom;
        EXPECT_EQ(static_cast<bool>(r), r.Raison().empty()) << c.nom;
    }
}

TEST_F(Fichiers, RemplacementGardeLeModeEtSuitOuRemplaceLesLiens) {
    const std::string f = Chemin("f"), lien = Chemin("lien"), cible = Chemin("cible");
    Ecrit(f, "ancien");
    chmod(f.c_str(), 0640);
    ASSERT_TRUE(RemplaceFichier(f, "nouveau"));
    EXPECT_EQ(Contenu(f), "nouveau");
    struct stat st;
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Followed: the link stays, its target (created if it dangles) changes.
    fs::create_symlink("cible", lien);
    ASSERT_TRUE(RemplaceFichier(lien, "par le lien", LienFichier::Suivre, 0600));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(Contenu(cible), "par le lien");
    ASSERT_EQ(stat(cible.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);

    // Replaced: the link becomes a file, its target is untouched.
    ASSERT_TRUE(RemplaceFichier(lien, "a la place", LienFichier::Remplacer));
    EXPECT_FALSE(fs::is_symlink(lien));
    EXPECT_EQ(Contenu(lien), "a la place");
    EXPECT_EQ(Contenu(cible), "par le lien");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"cible", "f", "lien"}));
}

// A disk that fills up mid-write, or a folder that cannot take the file:
// the old file stays whole and nothing is left beside it.
TEST_F(Fichiers, UnEchecDeRemplacementLaisseLAncienFichierEntier) {
    const std::string f = Chemin("f");
    Ecrit(f, "ancien");
    {
        test::CDisquePlein plein(4096);
        const ResultatFichier r = RemplaceFichier(f, std::string(100000, 'x'));
        EXPECT_EQ(r.erreur, ErreurFichier::Ecriture);
        EXPECT_EQ(r.numeroErreur, EFBIG);
    }
    EXPECT_EQ(Contenu(f), "ancien");
    EXPECT_EQ(Noms(), std::vector<std::string>{"f"});

    const ResultatFichier absent = RemplaceFichier(Chemin("absent/f"), "x");
    EXPECT_EQ(absent.erreur, ErreurFichier::Creation);
    EXPECT_FALSE(EssaieRemplacement(Chemin("absent/f")));
    EXPECT_TRUE(EssaieRemplacement(f));

    fs::create_directory(Chemin("dossier"));
    EXPECT_EQ(RemplaceFichier(Chemin("dossier"), "x").erreur, ErreurFichier::MiseEnPlace);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"dossier", "f"}));
}

// Only the module's own temporary files of this file, and only old ones:
// a user's "f.backup" or "f.before" is never taken for one.
TEST_F(Fichiers, LeBalayageNeSupprimeQueLesTemporairesAbandonnes) {
    const std::string f = Chemin("f");
    const std::string prefixe = PrefixeTemporaire(f);
    EXPECT_NE(prefixe.find(kMarqueTemporaire), std::string::npos);
    const std::string vieux = prefixe + "aB3xYz", jeune = prefixe + "Qw9kLm";
    const std::vector<std::string> gardes = {Chemin("f.backup"), Chemin("f.before"),
                                             Chemin(".f.aB3xYz"), Chemin(".g.quorvel-tmp-aB3xYz"),
                                             prefixe + "trop-long"};
    for (const std::string& c : gardes) {
        Ecrit(c, "a moi");
        Vieillit(c);
    }
    Ecrit(vieux, "");
    Vieillit(vieux);
    Ecrit(jeune, "");
    ASSERT_TRUE(RemplaceFichier(f, "x"));
    EXPECT_FALSE(fs::exists(vieux));
    EXPECT_TRUE(fs::exists(jeune));
    for (const std::string& c : gardes)
        EXPECT_EQ(Contenu(c), "a moi") << c;
}

} // namespace
} // namespace quorvel
