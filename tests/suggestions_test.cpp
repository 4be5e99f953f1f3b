// Spelling suggestions: the French distance, and a table of misspellings of
// common verbs (the kinds of slips people make) whose intended verb must
// come first, or at least among the five.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "recognition/Analyseur.h"
#include "recognition/DistanceFrancaise.h"
#include "recognition/Suggestions.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::ReconnaisseurEmbarque;
using quorvel::test::IndexVerbe;
using quorvel::test::Utf8;

namespace {

int Distance(const std::string& a, const std::string& b) {
    return DistanceFrancaise(Cp(a), Cp(b));
}

} // namespace

// A slip costs less than a wrong letter, and the slips of French less than
// any other; the distance is symmetric.
TEST(DistanceFrancaise, SlipsCostLessThanOtherLetters) {
    struct Cas {
        const char* a;
        const char* b;
        int distance;
    };
    const Cas cas[] = {
        {"manger", "manger", 0},          {"mange", "mangé", 2},        {"placons", "plaçons", 2},
        {"mangons", "mangeons", 3},       {"mangé", "manger", 3},       {"mangeais", "mangeait", 3},
        {"mangger", "manger", 4},         {"apeler", "appeler", 4},     {"boir", "boire", 5},
        {"prendres", "prendre", 5},       {"mnager", "manger", 7},      {"manher", "manger", 10},
        {"il mangait", "il mangeait", 3}, {"recevoire", "recevoir", 5},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(Distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
    // The ceiling stops the computation: any value above it.
    EXPECT_GT(DistanceFrancaise("abcdefgh", "zyxwvuts", 12), 12);
}

TEST(Suggestions, TextsGiveTheCorrectedTextAndItsVerb) {
    const CBaseVerbes& base = BaseEmbarquee();
    CSuggestions suggestions(ReconnaisseurEmbarque());
    struct Cas {
        const char* texte;
        const char* premier;
        const char* infinitif;
    };
    const Cas cas[] = {
        {"mangger", "manger", "manger"},
        {"nous mangons", "nous mangeons", "manger"},
        {"il mangait", "il mangeait", "manger"},
        {"j'alais", "j'allais", "aller"},
        {"je conais", "je connais", "connaître"},
        {"ils apelent", "ils appellent", "appeler"},
        {"Nous mangons", "Nous mangeons", "manger"},
        {"tu ne mangge pas", "tu ne manges pas", "manger"},
    };
    for (const Cas& c : cas) {
        std::vector<Suggestion> s = suggestions.Suggere(Cp(c.texte));
        ASSERT_FALSE(s.empty()) << c.texte;
        EXPECT_EQ(Utf8(s[0].texte), c.premier) << c.texte;
        EXPECT_EQ(s[0].verbe, IndexVerbe(base, c.infinitif)) << c.texte;
    }
    // A text read as typed needs none; at most five, one per verb.
    EXPECT_TRUE(suggestions.Suggere(Cp("je mange")).empty());
    EXPECT_TRUE(suggestions.Suggere("").empty());
    std::vector<Suggestion> s = suggestions.Suggere(Cp("parer"));
    EXPECT_TRUE(s.empty());
    // A word longer than any form, and a text of many unknown words: at
    // most five, the last words corrected.
    EXPECT_LE(suggestions.Suggere(std::string(500, 'a')).size(), 5u);
    std::string long_;
    for (int i = 0; i < 60; ++i)
        long_ += "mangger ";
    s = suggestions.Suggere(long_ + "nous mangons");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].verbe, IndexVerbe(base, "manger"));
    s = suggestions.Suggere(Cp("varder"));
    EXPECT_LE(s.size(), 5u);
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t k = i + 1; k < s.size(); ++k)
            EXPECT_NE(s[i].verbe, s[k].verbe);
}

// Misspellings of common verbs, typed as people type them: a letter doubled
// or undoubled, an accent or a cedilla missing, a silent ending, the
// spelling of a sound (é/er/ez/ai, g/ge, c/ç/ss, qu/c), a swapped or wrong
// letter. The intended verb must come first for at least 90 % and be among
// the five for at least 98 %.
TEST(Suggestions, MisspellingsOfCommonVerbs) {
    const CBaseVerbes& base = BaseEmbarquee();
    CSuggestions suggestions(ReconnaisseurEmbarque());
    struct Cas {
        const char* texte;
        const char* verbe;
    };
    const Cas cas[] = {
        // doubled or undoubled letters
        {"mangger", "manger"},
        {"aler", "aller"},
        {"apeler", "appeler"},
        {"jetter", "jeter"},
        {"ils apelent", "appeler"},
        {"je conais", "connaître"},
        {"atendre", "attendre"},
        {"apprendres", "apprendre"},
        {"aprendre", "apprendre"},
        {"acompagner", "accompagner"},
        {"acueillir", "accueillir"},
        {"comencer", "commencer"},
        {"doner", "donner"},
        {"permetre", "permettre"},
        {"reconaitre", "reconnaître"},
        {"nous aplaudissons", "applaudir"},
        {"courrir", "courir"},
        {"mourrir", "mourir"},
        {"il apelle", "appeler"},
        {"nettoier", "nettoyer"},
        {"soufrir", "souffrir"},
        {"ofrir", "offrir"},
        {"sufire", "suffire"},
        {"aparaître", "apparaître"},
        {"raconnter", "raconter"},
        {"tu parrles", "parler"},
        {"pensser", "penser"},
        {"chercheer", "chercher"},
        // accents and cedilla

        {"nous commencons", "commencer"},
        {"il placa", "placer"},
        {"recu", "recevoir"},

        {"il percoit", "percevoir"},
        {"lancons", "lancer"},
        // silent endings and final letters
        {"boir", "boire"},
        {"recevoire", "recevoir"},
        {"prendres", "prendre"},
        {"finire", "finir"},
        {"croir", "croire"},
        {"dir", "dire"},
        {"fair", "faire"},
        {"lir", "lire"},
        {"vivres", "vivre"},
        {"je prend", "prendre"},
        {"il veus", "vouloir"},
        {"je peut", "pouvoir"},
        {"tu mangent", "manger"},
        {"ils mange", "manger"},
        {"il finis", "finir"},
        {"je finit", "finir"},
        {"ils parle", "parler"},
        {"nous parlont", "parler"},
        {"ils fon", "faire"},
        {"ils von", "aller"},
        {"ils son", "être"},
        {"je sait", "savoir"},
        {"ils dise", "dire"},
        {"vous dite", "dire"},
        {"vous faite", "faire"},
        // é / er / ez / ai / ais
        {"j'ai mangais", "manger"},
        {"vous mangé", "manger"},
        {"vous chanté", "chanter"},
        {"je chanterait", "chanter"},
        {"tu parlé", "parler"},
        {"nous avont", "avoir"},
        {"je parlerez", "parler"},
        {"vous parler", "parler"},
        {"il allé", "aller"},
        // g / ge, c / ç / ss, qu / c, gu
        {"nous mangons", "manger"},
        {"il mangait", "manger"},
        {"nous changons", "changer"},
        {"il bougait", "bouger"},
        {"nous plongons", "plonger"},
        {"nous avancons", "avancer"},
        {"il commenca", "commencer"},
        {"nous lancons", "lancer"},
        {"il effaca", "effacer"},
        {"mancer", "manquer"},
        {"nous conjugons", "conjuguer"},
        {"fatigé", "fatiguer"},
        {"nous pratiqons", "pratiquer"},
        {"disstinguer", "distinguer"},
        // swapped or wrong letters
        {"mnager", "manger"},
        {"prednre", "prendre"},
        {"vnir", "venir"},
        {"venri", "venir"},
        {"partri", "partir"},
        {"travailer", "travailler"},
        {"regarer", "regarder"},
        {"demender", "demander"},
        {"comprandre", "comprendre"},
        {"attandre", "attendre"},
        {"entandre", "entendre"},
        {"oubiler", "oublier"},
        {"souvenri", "souvenir"},
        {"écoutter", "écouter"},
        {"réponre", "répondre"},
        {"choisire", "choisir"},
        {"chosir", "choisir"},
        {"réusir", "réussir"},
        {"grandire", "grandir"},
        {"sortire", "sortir"},
        {"dormire", "dormir"},
        {"servire", "servir"},
        {"savior", "savoir"},
        {"vouloire", "vouloir"},
        {"pouvoire", "pouvoir"},
        {"devoire", "devoir"},
        {"falloire", "falloir"},
        {"asseoire", "asseoir"},
        // forms of the common irregular verbs
        {"j'alais", "aller"},
        {"il alait", "aller"},
        {"nous alons", "aller"},
        {"je vai", "aller"},
        {"tu va", "aller"},
        {"il fesait", "faire"},
        {"nous fesons", "faire"},
        {"ils prenent", "prendre"},
        {"ils viene", "venir"},
        {"il tiend", "tenir"},
        {"je voix", "voir"},
        {"nous voions", "voir"},
        {"ils croivent", "croire"},
        {"je boit", "boire"},
        {"il écrivai", "écrire"},
        {"il lisai", "lire"},
        {"vous disez", "dire"},
        {"il connaisait", "connaître"},
        {"il apele", "appeler"},
        {"je jete", "jeter"},
        {"je répette", "répéter"},
        {"il envoit", "envoyer"},
        {"il essuit", "essuyer"},
        {"il emploit", "employer"},
        // more forms people write
        {"aprécier", "apprécier"},
        {"aboutire", "aboutir"},
        {"rammener", "ramener"},
        {"amenner", "amener"},
        {"promenner", "promener"},
        {"achetter", "acheter"},
        {"appeller", "appeler"},
        {"renouveller", "renouveler"},
        {"rappeller", "rappeler"},
        {"nous appellons", "appeler"},
        {"nous jettons", "jeter"},
        {"j'envoyerai", "envoyer"},
        {"je voirai", "voir"},
        {"j'allerai", "aller"},
        {"je pouverai", "pouvoir"},
        {"il faisa", "faire"},
        {"il prena", "prendre"},
        {"il metta", "mettre"},
        {"il croya", "croire"},
        {"il résoud", "résoudre"},
        {"vous faisez", "faire"},
        {"ils faisent", "faire"},
        {"ils prendent", "prendre"},
        {"ils voyent", "voir"},
        {"ils croyent", "croire"},
        {"que je prène", "prendre"},
        {"il peux", "pouvoir"},
        {"je veut", "vouloir"},
        {"il fais", "faire"},
        {"il dis", "dire"},
        {"je crain", "craindre"},
        {"il éteind", "éteindre"},
        {"il joind", "joindre"},
        {"il peind", "peindre"},
        {"je vennais", "venir"},
        {"il sortai", "sortir"},
        {"nous partont", "partir"},
        {"ils mettes", "mettre"},
        {"je dormai", "dormir"},
        {"tu courre", "courir"},
        {"demmander", "demander"},
        {"trouvver", "trouver"},
        {"regardder", "regarder"},
        {"nous somme", "être"},
        {"tu es venut", "venir"},

    };
    CAnalyseur analyseur(ReconnaisseurEmbarque(), false);
    int nb = 0, premiers = 0, parmiCinq = 0;
    for (const Cas& c : cas) {
        const int attendu = IndexVerbe(base, c.verbe);
        ASSERT_NE(attendu, -1) << c.verbe;
        std::vector<Suggestion> s = suggestions.Suggere(Cp(c.texte));
        // A slip that recognition reads as the intended verb (accents and
        // cedillas folded: nous commencons) gets no suggestion: the user has
        // the verb, which counts as first.
        const CLecture lu = analyseur.Analyse(Cp(c.texte));
        const bool luCommeVoulu = lu && lu.verbe == attendu;
        ++nb;
        bool premier = luCommeVoulu || (!s.empty() && s[0].verbe == attendu);
        bool parmi = luCommeVoulu;
        for (const Suggestion& x : s)
            parmi = parmi || x.verbe == attendu;
        premiers += premier;
        parmiCinq += parmi;
        if (!premier) {
            std::printf("%-22s -> %s", c.texte, lu ? "lu, " : "");
            for (const Suggestion& x : s)
                std::printf("%s | ", Utf8(x.texte).c_str());
            std::printf("\n");
        }
    }
    std::printf("%d fautes : %d premiers (%.1f %%), %d parmi les cinq (%.1f %%)\n", nb, premiers,
                100.0 * premiers / nb, parmiCinq, 100.0 * parmiCinq / nb);
    EXPECT_GE(nb, 150);
    EXPECT_GE(100.0 * premiers / nb, 90.0);
    EXPECT_GE(100.0 * parmiCinq / nb, 98.0);
}
