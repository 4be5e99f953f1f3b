// The settings store: CParametres over the per-user file that stands in for
// the registry, what it reads, what it writes back and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/Parametres.h"
#include "settings/Registre.h"

using namespace quorvel;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A settings file of the test's own, <temporary folder>/quorvel/quorvel.reg,
// instead of the user's.
class ReglagesFichier : public ::testing::Test {
protected:
    ReglagesFichier() { fs::create_directories(dossier_); }
    ~ReglagesFichier() override {
        std::error_code ec;
        fs::permissions(dossier_ / "quorvel" / "quorvel.reg", fs::perms::owner_all,
                        fs::perm_options::add, ec);
        fs::remove_all(dossier_, ec);
    }

    std::string Dossier() const { return dossier_.string(); }
    std::string Chemin() const { return (dossier_ / "quorvel" / "quorvel.reg").string(); }
    // Puts `texte` in the file, as a user or another program would have.
    void Ecrit(const std::string& texte) {
        fs::create_directories(dossier_ / "quorvel");
        std::ofstream f(Chemin(), std::ios::binary | std::ios::trunc);
        ASSERT_TRUE(f.is_open());
        f << texte;
    }
    // The file's bytes (empty when there is no file).
    std::string Lit() const {
        std::ifstream f(Chemin(), std::ios::binary);
        std::ostringstream s;
        if (f.is_open())
            s << f.rdbuf();
        return s.str();
    }
    static bool Contient(const std::string& texte, const std::string& partie) {
        return texte.find(partie) != std::string::npos;
    }

    fs::path dossier_ = fs::temp_directory_path() /
                        ("quorvel-store-" + std::to_string(getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// A first run starts from the initial settings: endings in red, everything
// else 0; they are saved like any other values.
TEST_F(ReglagesFichier, PremierLancementDonneLesReglagesInitiauxPuisCreeLaCle) {
    CParametres p;
    EXPECT_TRUE(p.Charger(Chemin()));
    EXPECT_EQ(p.CouleurVarnok, 0x000000FFu);
    EXPECT_EQ(p.CouleurTexte, 0u);
    EXPECT_EQ(p.Top | p.Accent | p.TVerbes | p.SmallRecherche | p.BarreTache, 0);

    EXPECT_TRUE(p.Sauvegarder(Chemin()));
    std::string texte = Lit();
    EXPECT_TRUE(Contient(texte, "[Software\\Quorvel]"));
    for (const char* nom :
         {"Top", "Accent", "TVerbes", "SmallRecherche", "BarreTache", "CouleurTexte"})
        EXPECT_TRUE(Contient(texte, "\""s + nom + "\"=dword:00000000")) << nom;
    EXPECT_TRUE(Contient(texte, "\"CouleurVarnok\"=dword:000000ff"));

    // From the second run on the store is read as it is: a black chosen by
    // the user stays black.
    p.CouleurVarnok = 0;
    EXPECT_TRUE(p.Sauvegarder(Chemin()));
    CParametres suivant;
    ASSERT_TRUE(suivant.Charger(Chemin()));
    EXPECT_EQ(suivant.CouleurVarnok, 0u);
}

struct CasLecture {
    const char* ligne;
    std::function<std::uint32_t(const CParametres&)> champ;
    std::uint32_t attendu;
};

TEST_F(ReglagesFichier, ChaqueValeurEstLueDansUnTamponDeQuatreOctets) {
    const CasLecture cas[] = {
        {"\"Top\"=dword:00000002", [](auto& p) { return p.Top; }, 2},
        // A 4-byte binary value counts as a number.
        {"\"Accent\"=hex:05,00,00,00", [](auto& p) { return p.Accent; }, 5},
        // A shorter value fills the low-order bytes.
        {"\"TVerbes\"=hex:34,12", [](auto& p) { return p.TVerbes; }, 0x1234},
        {"\"BarreTache\"=hex:01", [](auto& p) { return p.BarreTache; }, 1},
        // Too long for 4 bytes: 0.
        {"\"SmallRecherche\"=hex:01,00,00,00,00", [](auto& p) { return p.SmallRecherche; }, 0},
        // A text value is its bytes and its ending zero.
        {"\"CouleurTexte\"=\"1\"", [](auto& p) { return p.CouleurTexte; }, 0x31},
        {"\"CouleurTexte\"=\"rouge\"", [](auto& p) { return p.CouleurTexte; }, 0},
        {"\"CouleurVarnok\"=dword:00ff0000", [](auto& p) { return p.CouleurVarnok; }, 0x00FF0000},
        // Value names compare without regard to case, as the registry's do.
        {"\"top\"=dword:00000001", [](auto& p) { return p.Top; }, 1},
        {"\"Top\"=dword:zz", [](auto& p) { return p.Top; }, 0},
    };
    for (const CasLecture& c : cas) {
        Ecrit("[Software\\Quorvel]\n\"Accent\"=dword:00000007\n"s + c.ligne + "\n");
        CParametres p;
        p.Accent = 99;
        EXPECT_TRUE(p.Charger(Chemin()));
        EXPECT_EQ(c.champ(p), c.attendu) << c.ligne;
    }
}

TEST_F(ReglagesFichier, FichierIllisibleOuSansLaCleDonneLesValeursParDefaut) {
    const struct {
        std::string texte;
        bool lisible; // else the store says it cannot read the file
    } cas[] = {
        {std::string("\x00\x01\x02garbage", 10), false},
        {"[Software\\Autre]\n\"Top\"=dword:00000001\n", true},
        {"\"Top\"=dword:00000001\n", false}, // a value outside any key
    };
    for (const auto& c : cas) {
        Ecrit(c.texte);
        CParametres p;
        EXPECT_EQ(p.Charger(Chemin()).Reussi(), c.lisible) << c.texte;
        EXPECT_EQ(p.Top, 0) << c.texte;
    }
}

TEST_F(ReglagesFichier, ToutEstReecritTelQuelEtLeResteDuFichierEstGarde) {
    Ecrit("[Software\\Autre]\n\"X\"=dword:00000001\n\n"
          "[Software\\Quorvel]\n\"Top\"=dword:00000002\n\"Accent\"=hex:01,00,00,00\n"
          "\"Ancienne\"=hex:aa\n");
    CParametres p;
    ASSERT_TRUE(p.Charger(Chemin()));
    EXPECT_TRUE(p.Sauvegarder(Chemin()));
    std::string texte = Lit();
    // A Top of 2 means off, and stays 2 when nobody changed it; a value
    // nobody changed keeps its line as it was written.
    EXPECT_TRUE(Contient(texte, "\"Top\"=dword:00000002"));
    EXPECT_TRUE(Contient(texte, "\"Accent\"=hex:01,00,00,00"));
    EXPECT_TRUE(Contient(texte, "\"Ancienne\"=hex:aa"));
    EXPECT_TRUE(Contient(texte, "[Software\\Autre]\n\"X\"=dword:00000001"));
    // Saved through a temporary file renamed over the old one.
    std::vector<std::string> fichiers;
    for (const auto& e : fs::directory_iterator(dossier_ / "quorvel"))
        fichiers.push_back(e.path().filename().string());
    EXPECT_EQ(fichiers, std::vector<std::string>{"quorvel.reg"});
}

TEST_F(ReglagesFichier, UneCouleurRevientIdentiqueAuLancementSuivant) {
    CParametres avant;
    ASSERT_TRUE(avant.Charger(Chemin()));
    avant.CouleurVarnok = 0x00FF0000; // pure blue
    avant.CouleurTexte = 0x00123456;
    avant.Accent = 1;
    ASSERT_TRUE(avant.Sauvegarder(Chemin()));

    CParametres apres;
    ASSERT_TRUE(apres.Charger(Chemin()));
    EXPECT_EQ(apres.CouleurVarnok, 0x00FF0000u);
    EXPECT_EQ(apres.CouleurTexte, 0x00123456u);
    EXPECT_EQ(apres.Accent, 1);
    EXPECT_TRUE(Contient(Lit(), "\"CouleurVarnok\"=dword:00ff0000"));
}

TEST_F(ReglagesFichier, EmplacementNonInscriptibleDonneLeMessageEtNeChangeRien) {
    // The store's folder would have to be made inside a plain file.
    ASSERT_TRUE(std::ofstream(dossier_ / "bouchon").is_open());
    const std::string ailleurs = (dossier_ / "bouchon" / "quorvel" / "quorvel.reg").string();

    CParametres p;
    EXPECT_TRUE(p.Charger(ailleurs));
    p.Top = 1;
    const CCompteRendu sauve = p.Sauvegarder(ailleurs);
    EXPECT_FALSE(sauve);
    EXPECT_EQ(sauve.Raison(), "Impossible de sauvegarder la configuration");
}

// The lines Sauvegarder adds to a key that lacks them, in its order, with
// Accent on and everything else 0; `sauf` names those already in the file.
std::string Ajoutees(const std::string& fin, std::initializer_list<const char*> sauf = {}) {
    std::string lignes;
    for (const char* nom : {"Top", "Accent", "TVerbes", "SmallRecherche", "BarreTache",
                            "CouleurVarnok", "CouleurTexte"}) {
        if (std::find_if(sauf.begin(), sauf.end(),
                         [&](const char* s) { return std::strcmp(s, nom) == 0; }) != sauf.end())
            continue;
        lignes +=
            "\""s + nom + "\"=dword:0000000" + (std::strcmp(nom, "Accent") == 0 ? "1" : "0") + fin;
    }
    return lignes;
}

// Files that others wrote, or that went wrong: what a run reads from them
// and what it leaves after saving with Accent switched on.
TEST_F(ReglagesFichier, FichiersDAutresOuAbimes) {
    const std::string cle = "[Software\\Quorvel]";
    std::string grand = cle + "\n";
    for (int i = 0; i < 100000; ++i)
        grand += "\"Valeur" + std::to_string(i) + "\"=dword:00000001\n";
    grand += "\"Top\"=dword:00000001\n";
    struct Cas {
        const char* nom;
        std::string texte;
        std::int32_t top;    // as read
        std::string attendu; // the file after the save
    } cas[] = {
        {"zero byte in one line",
         cle + ("\n\"Top\"=dword:00000001\n\"T\0p\"=dword:00000000\n\"Z\"=hex:01\n"s), 1,
         cle + ("\n\"Top\"=dword:00000001\n\"T\0p\"=dword:00000000\n\"Z\"=hex:01\n"s) +
             Ajoutees("\n", {"Top"})},
        {"byte-order mark", "\xEF\xBB\xBF" + cle + "\n\"Top\"=dword:00000001\n", 1,
         "\xEF\xBB\xBF" + cle + "\n\"Top\"=dword:00000001\n" + Ajoutees("\n", {"Top"})},
        {"CRLF, comments, no final line end",
         "; mine\r\n" + cle + "\r\n\"Accent\"=dword:00000000\r\n\"Top\"=dword:00000001", 1,
         "; mine\r\n" + cle + "\r\n\"Accent\"=dword:00000001\r\n\"Top\"=dword:00000001\r\n" +
             Ajoutees("\r\n", {"Top", "Accent"})},
        {"values of other types and encodings",
         "# \xFF\xFE not UTF-8\n[Autre]\n\"X\"=\"\xE6\x97\xA5\xE6\x9C\xAC\"\n" + cle +
             "\n\"Q\"=qword:0000000000000001\n\"D\"=dword:123456789\n\"N\"=\"\xF0\x9F\x98\x80\"\n"
             "\"Top\"=dword:00000000\n\"S\"=hex(2):41,00\n\n[Fin]\n",
         0,
         "# \xFF\xFE not UTF-8\n[Autre]\n\"X\"=\"\xE6\x97\xA5\xE6\x9C\xAC\"\n" + cle +
             "\n\"Q\"=qword:0000000000000001\n\"D\"=dword:123456789\n\"N\"=\"\xF0\x9F\x98\x80\"\n"
             "\"Top\"=dword:00000000\n\"S\"=hex(2):41,00\n" +
             Ajoutees("\n", {"Top"}) + "\n[Fin]\n"},
        {"large file", grand, 1, grand + Ajoutees("\n", {"Top"})},
    };
    for (const Cas& c : cas) {
        Ecrit(c.texte);
        fs::permissions(Chemin(), fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::others_read);
        CParametres p;
        ASSERT_TRUE(p.Charger(Chemin()));
        EXPECT_EQ(p.Top, c.top) << c.nom;
        p.Accent = 1;
        EXPECT_TRUE(p.Sauvegarder(Chemin())) << c.nom;
        const std::string apres = Lit();
        EXPECT_EQ(apres, c.attendu) << c.nom;
        // The file keeps its mode.
        struct stat st;
        ASSERT_EQ(stat(Chemin().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u) << c.nom;
        // And reads back as saved.
        CParametres relu;
        ASSERT_TRUE(relu.Charger(Chemin()));
        EXPECT_EQ(relu.Accent, 1) << c.nom;
        EXPECT_EQ(relu.Top, c.top) << c.nom;
    }
}

// A file that is there but cannot be read or understood is someone's: the
// run says so once and leaves it as it is.
TEST_F(ReglagesFichier, FichierIllisibleJamaisRemplace) {
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
    } cas[] = {
        {"a folder in its place", [&] { fs::create_directories(Chemin()); }},
        {"no settings syntax", [&] { Ecrit("Top=1\n\x01\x02\x03\n"); }},
        {"unreadable mode",
         [&] {
             Ecrit("[Software\\Quorvel]\n\"Top\"=dword:00000001\n");
             fs::permissions(Chemin(), fs::perms::none);
         }},
    };
    for (const Cas& c : cas) {
        fs::remove_all(dossier_ / "quorvel");
        c.prepare();
        if (std::string(c.nom) == "unreadable mode" && getuid() == 0)
            continue; // root reads it all the same
        const std::string avant = Lit();
        CParametres p;
        const CCompteRendu lu = p.Charger(Chemin());
        EXPECT_FALSE(lu) << c.nom;
        EXPECT_EQ(lu.Raison(), "Impossible de lire la configuration " + Chemin()) << c.nom;
        EXPECT_EQ(p.Top, 0) << c.nom;
        p.Top = 1;
        // Nothing new to tell: the failure to read was told.
        const CCompteRendu sauve = p.Sauvegarder(Chemin());
        EXPECT_FALSE(sauve) << c.nom;
        EXPECT_EQ(sauve.Raison(), "") << c.nom;
        EXPECT_EQ(Lit(), avant) << c.nom;
        std::error_code ec;
        fs::permissions(Chemin(), fs::perms::owner_read | fs::perms::owner_write, ec);
    }
}

TEST(RegistreTexte, LesTypesSurviventAuPassageParLeTexte) {
    std::vector<SectionRegistre> cles = {{"Software\\Quorvel",
                                          {{"Top", REG_DWORD, std::string("\x02\x00\x00\x00", 4)},
                                           {"Bin", REG_BINARY, std::string("\x00\xff", 2)},
                                           {"Vide", REG_BINARY, ""},
                                           {"Nom \"cite\"", REG_SZ, std::string("caf\xE9\0", 5)},
                                           {"Autre", 7, std::string("a\0\0", 3)}}}};
    std::vector<SectionRegistre> relues;
    ASSERT_TRUE(AnalyseTexte(FormeTexte(cles), relues));
    ASSERT_EQ(relues.size(), 1u);
    ASSERT_EQ(relues[0].valeurs.size(), cles[0].valeurs.size());
    for (std::size_t i = 0; i < cles[0].valeurs.size(); ++i) {
        EXPECT_EQ(relues[0].valeurs[i].nom, cles[0].valeurs[i].nom);
        EXPECT_EQ(relues[0].valeurs[i].type, cles[0].valeurs[i].type);
        EXPECT_EQ(relues[0].valeurs[i].octets, cles[0].valeurs[i].octets);
    }
}

} // namespace
