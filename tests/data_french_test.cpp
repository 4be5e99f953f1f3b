// The French of the embedded data, sentence by sentence: each case gives the
// sentence the program writes now and the wrong one it wrote before (verbs
// without forms, voices French does not have, participles agreed with an
// indirect "se", elision before a consonant y, "peux-je", wrong entries,
// double spellings).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/BaseVerbes.h"
#include "engine/Moteur.h"
#include "recognition/ChercheForme.h"
#include "support/Commande.h"
#include "support/EngineCases.h"
#include "support/TestDatabase.h"

using namespace quorvel;
using quorvel::test::Attendu;
using quorvel::test::BaseEmbarquee;
using quorvel::test::Cp;
using quorvel::test::ReconnaisseurEmbarque;
using quorvel::test::IndexVerbe;
using quorvel::test::Lisible;
using quorvel::test::NomsFormes;

namespace {

constexpr int PRO = VOIX_PRONOMINALE;
constexpr int PAS = VOIX_PASSIVE;
constexpr int NEG = FORME_NEGATIVE;
constexpr int INT = FORME_INTERROGATIVE;

struct Phrase {
    const char* verbe; // UTF-8
    int entree;        // 0: the first entry of that infinitive, 1: the second
    int temps, personne, formes;
    const char* juste;    // the sentence, "␣" for the leading space, "" for none
    const char* ancienne; // the wrong sentence of the previous data or rules
};

std::string Conjugue(const Phrase& c) {
    const CBaseVerbes& base = BaseEmbarquee();
    int v = IndexVerbe(base, c.verbe);
    if (v < 0)
        return "<absent>";
    v += c.entree;
    if (v >= base.NbVerbes || std::string(base.Verbes[v].Infinitif) != Cp(c.verbe))
        return "<no such entry>";
    char out[kTaillePhrase];
    moteur::Conjugue(base, v, c.temps, c.personne, out, sizeof out, c.formes, 0);
    return out;
}

void Verifie(const Phrase* debut, const Phrase* fin) {
    for (const Phrase* c = debut; c != fin; ++c) {
        std::string obtenu = Conjugue(*c);
        EXPECT_EQ(obtenu, Attendu(c->juste))
            << c->verbe << " #" << c->entree << " tense " << c->temps << " row " << c->personne
            << " " << NomsFormes(c->formes) << ": " << Lisible(obtenu);
        EXPECT_NE(obtenu, Attendu(c->ancienne)) << c->verbe;
    }
}

} // namespace

// Verbs that printed nothing: full paradigms under new models, defective
// verbs with exactly their forms, infinitive-only verbs with their infinitive.
TEST(FrenchData, VerbsThatHadNoFormsHaveTheirOwn) {
    const Phrase cas[] = {
        {"maudire", 0, 0, 3, 0, "nous maudissons", ""},
        {"maudire", 0, 1, 2, 0, "il a maudit", ""},
        {"inclure", 0, 1, 0, 0, "j'ai inclus", ""},
        {"confire", 0, 0, 4, 0, "vous confisez", ""},
        {"circoncire", 0, 20, 1, 0, "␣circoncise", ""},
        {"prévaloir", 0, 8, 0, 0, "Que je prévale", ""},
        {"dépecer", 0, 0, 0, 0, "je dépèce", ""},
        {"rapiécer", 0, 0, 3, 0, "nous rapiéçons", ""},
        {"recroître", 0, 20, 0, 0, "␣recrû", ""},
        {"assoir", 0, 0, 0, 0, "j'assois", ""},
        {"sursoir", 0, 6, 2, 0, "il sursoira", ""},
        {"amuïr", 0, 0, 2, PRO, "il s'amuït", ""},
        {"seoir", 0, 0, 2, 0, "il sied", ""},
        {"seoir", 0, 0, 0, 0, "", "je sieds"},
        {"échoir", 0, 0, 2, 0, "il échoit", ""},
        {"échoir", 0, 1, 5, 0, "ils sont échus", ""},
        {"bruire", 0, 0, 2, 0, "il bruit", ""},
        {"bruire", 0, 0, 0, 0, "", "je bruis"},
        {"frire", 0, 0, 0, 0, "je fris", ""},
        {"frire", 0, 0, 3, 0, "", "nous frisons"},
        {"déchoir", 0, 4, 0, 0, "je déchus", ""},
        {"sourdre", 0, 0, 5, 0, "ils sourdent", ""},
        {"stupéfaire", 0, 0, 2, 0, "il stupéfait", ""},
        {"stupéfaire", 0, 1, 0, 0, "j'ai stupéfait", ""},
        {"chaloir", 0, 0, 2, 0, "il chaut", ""},
        {"apparoir", 0, 0, 2, 0, "il appert", ""},
        {"advenir", 0, 0, 5, 0, "ils adviennent", ""},
        {"advenir", 0, 0, 0, 0, "", "j'adviens"},
        {"quérir", 0, 17, 0, 0, "␣quérir", ""},
        {"ester", 0, 17, 0, 0, "␣ester", ""},
        {"accroire", 0, 17, 0, 0, "␣accroire", ""},
        {"occire", 0, 1, 2, 0, "il a occis", ""},
        {"férir", 0, 20, 0, 0, "␣féru", ""},
        {"férir", 0, 1, 0, 0, "", "j'ai féru"},
    };
    Verifie(std::begin(cas), std::end(cas));
}

// Voices French does not have are gone; those it has stay.
TEST(FrenchData, OnlyTheVoicesFrenchHas) {
    const Phrase cas[] = {
        {"aller", 0, 0, 0, PRO, "je vais", "je me vais"},
        {"aller", 0, 12, 0, PRO, "␣va", "␣va-toi"},
        {"venir", 0, 0, 0, PRO, "je viens", "je me viens"},
        {"rester", 0, 0, 0, PRO, "je reste", "je me reste"},
        {"agir", 0, 0, 0, PRO, "", "je m'agis"}, // il s'agit: impersonal
        {"agir", 0, 0, 2, PRO, "il s'agit", "il agit"},
        {"agir", 0, 1, 2, PRO, "il s'est agi", "il a agi"},
        {"agir", 0, 0, 0, 0, "j'agis", ""},
        {"falloir", 0, 0, 2, PRO, "il faut", "il se faut"},
        {"pouvoir", 0, 0, 0, PRO, "je peux", "je me peux"},
        {"mourir", 0, 0, 0, PRO, "je me meurs", "je meurs"},
        {"mourir", 0, 1, 0, PRO, "", "je me suis mort"},
        {"pouvoir", 0, 1, 0, PAS, "j'ai pu", "j'ai été pu"},
        {"valoir", 0, 0, 2, PAS, "il vaut", "il est valu"},
        {"coûter", 0, 0, 2, PAS, "il coûte", "il est coûté"},
        {"aimer", 0, 0, 3, PAS, "nous sommes aimés", "nous aimons"},
        {"laver", 0, 1, 5, PRO, "ils se sont lavés", "ils se sont lavé"},
        {"préinstaller", 0, 1, 0, 0, "j'ai préinstallé", "je suis préinstallé"},
    };
    Verifie(std::begin(cas), std::end(cas));
}

// "se" is an indirect object: the participle does not agree.
TEST(FrenchData, InvariablePronominalParticiples) {
    const Phrase cas[] = {
        {"parler", 0, 1, 5, PRO, "ils se sont parlé", "ils se sont parlés"},
        {"succéder", 0, 1, 5, PRO, "ils se sont succédé", "ils se sont succédés"},
        {"ressembler", 0, 3, 3, PRO, "nous nous étions ressemblé", "nous nous étions ressemblés"},
        {"téléphoner", 0, 1, 4, PRO | NEG, "vous ne vous êtes pas téléphoné",
         "vous ne vous êtes pas téléphonés"},
        {"mentir", 0, 1, 5, PRO | INT, "␣se sont-ils menti ?", "␣se sont-ils mentis ?"},
        {"arroger", 0, 1, 5, PRO, "ils se sont arrogé", "ils se sont arrogés"},
        {"parler", 0, 1, 2, PRO, "il s'est parlé", ""},
    };
    Verifie(std::begin(cas), std::end(cas));
}

// A consonant y takes no elision; "puis-je" for the inverted first person.
TEST(FrenchData, ConsonantYAndPuisJe) {
    const Phrase cas[] = {
        {"yodler", 0, 0, 0, 0, "je yodle", "j'yodle"},
        {"yodler", 0, 0, 0, NEG, "je ne yodle pas", "je n'yodle pas"},
        {"yoyoter", 0, 8, 0, 0, "Que je yoyote", "Que j'yoyote"},
        {"youtser", 0, 1, 0, 0, "j'ai youtsé", "je ai youtsé"},
        {"pouvoir", 0, 0, 0, INT, "␣puis-je ?", "␣peux-je ?"},
        {"pouvoir", 0, 0, 0, INT | NEG, "␣ne puis-je pas ?", "␣ne peux-je pas ?"},
        {"pouvoir", 0, 0, 0, 0, "je peux", "je puis"},
        {"pouvoir", 0, 1, 0, INT, "␣ai-je pu ?", ""},
    };
    Verifie(std::begin(cas), std::end(cas));

    // With ending marks the letters after the first stay marked.
    const CBaseVerbes& base = BaseEmbarquee();
    char out[kTaillePhrase];
    moteur::Conjugue(base, IndexVerbe(base, "pouvoir"), 0, 0, out, sizeof out, INT, 1);
    EXPECT_EQ(std::string(out), Attendu("␣p|u|i|s-je ?")) << Lisible(out);
}

// Wrong entries fixed: fuir, reparcourir, matir, repartir conjugate as French
// does, each with one entry.
TEST(FrenchData, DoubtfulEntriesDecided) {
    const Phrase cas[] = {
        {"fuir", 0, 0, 3, 0, "nous fuyons", "nous fuissons"},
        {"reparcourir", 0, 0, 0, 0, "je reparcours", "je reparcouris"},
        {"reparcourir", 0, 0, 3, 0, "nous reparcourons", "nous reparcourissons"},
        {"matir", 0, 0, 0, 0, "je matis", "je mas"},
        {"repartir", 0, 0, 0, 0, "je repars", "je repartis"},
    };
    Verifie(std::begin(cas), std::end(cas));
    const CBaseVerbes& base = BaseEmbarquee();
    for (const char* verbe : {"fuir", "reparcourir", "matir", "repartir"}) {
        int v = IndexVerbe(base, verbe);
        ASSERT_GE(v, 0) << verbe;
        EXPECT_NE(std::string(base.Verbes[v + 1].Infinitif), Cp(verbe)) << verbe << ": one entry";
    }
}

// A second entry holds the other spelling; either spelling is found when typed.
TEST(FrenchData, DoubleSpellings) {
    const Phrase cas[] = {
        {"payer", 0, 0, 0, 0, "je paie", "je paye"},
        {"payer", 1, 0, 0, 0, "je paye", "je paie"},
        {"balayer", 1, 0, 1, 0, "tu balayes", "tu balaies"},
        {"asseoir", 0, 0, 0, 0, "j'assieds", "j'assois"},
        {"asseoir", 1, 0, 2, 0, "il assoit", "il assied"},
        {"asseoir", 1, 6, 0, 0, "j'assoirai", "j'asseoirai"},
        {"rasseoir", 1, 0, 0, 0, "je rassois", "je rassieds"},
        {"assoir", 1, 0, 0, 0, "j'assieds", "j'assois"},
        {"assoir", 1, 6, 3, 0, "nous assiérons", "nous assoirons"},
        {"céder", 0, 6, 2, 0, "il cédera", "il cèdera"},
        {"céder", 1, 6, 2, 0, "il cèdera", "il cédera"},
        {"saillir", 1, 0, 2, 0, "il saille", "il saillit"},
    };
    Verifie(std::begin(cas), std::end(cas));

    const CBaseVerbes& base = BaseEmbarquee();
    struct {
        const char* mot;
        const char* infinitif;
    } formes[] = {{"paye", "payer"},      {"paie", "payer"},   {"assois", "asseoir"},
                  {"assieds", "asseoir"}, {"cèdera", "céder"}, {"cédera", "céder"}};
    for (const auto& f : formes) {
        int v = -1, t = -1, p = -1;
        ASSERT_EQ(ChercheForme(ReconnaisseurEmbarque(), Cp(f.mot).c_str(), &v, &t, &p, 1), 1) << f.mot;
        EXPECT_EQ(std::string(base.Verbes[v].Infinitif), Cp(f.infinitif)) << f.mot;
    }
}

// The voice bits hold the rules over the whole list, not only the examples.
TEST(FrenchData, VoiceBitsFollowTheRules) {
    const CBaseVerbes& base = BaseEmbarquee();
    for (int v = 0; v < base.NbVerbes; ++v) {
        const EntreeVerbe& e = base.Verbes[v];
        if (!(e.Voix & kVoixActive)) {
            EXPECT_TRUE(e.Voix & kVoixPronominale) << Lisible(e.Infinitif);
            EXPECT_FALSE(e.Voix & kVoixPassive) << Lisible(e.Infinitif);
            EXPECT_EQ(e.Auxiliaire, 2) << Lisible(e.Infinitif);
        }
        if (e.Voix & kVoixPassive) {
            EXPECT_TRUE(e.Transitif) << Lisible(e.Infinitif);
        }
    }
}

// A verb that exists only as pronominal is printed in that voice by default,
// in the tables and in --tsv; a verb with an active voice is not.
TEST(FrenchData, PronominalOnlyVerbsArePrintedPronominal) {
    struct {
        const char* arguments;
        const char* juste;
        const char* ancienne;
    } cas[] = {
        {"--temps 0 souvenir", "  je me souviens\n", "  je souviens\n"},
        {"--temps 0 méfier", "  il se méfie\n", "  il méfie\n"},
        {"--temps 4 écrier", "  il s'écria\n", "  il écria\n"},
        {"--temps 1 évanouir", "  je me suis évanoui\n", "  je suis évanoui\n"},
        {"--temps 0 --negative souvenir", "  je ne me souviens pas\n", "  je ne souviens pas\n"},
        {"--tsv --temps 0 souvenir", "\tje me souviens\n", "\tje souviens\n"},
        {"--temps 0 laver", "  je lave\n", "  je me lave\n"},
    };
    for (const auto& c : cas) {
        quorvel::test::ResultatCommande r = quorvel::test::Lance(c.arguments);
        ASSERT_EQ(r.statut, 0) << c.arguments << ": " << r.erreurs;
        EXPECT_NE(r.sortie.find(c.juste), std::string::npos) << c.arguments << "\n" << r.sortie;
        EXPECT_EQ(r.sortie.find(c.ancienne), std::string::npos) << c.arguments << "\n" << r.sortie;
    }
}

// Every verb prints a table: `conjugaison --tsv --tout`, in the voice it shows
// by default, has at least one sentence for every entry.
TEST(FrenchData, NoVerbPrintsAnEmptyTable) {
    quorvel::test::ResultatCommande r = quorvel::test::Lance("--tsv --tout");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::set<int> avecPhrase;
    for (const std::string& ligne : quorvel::test::Lignes(r.sortie)) {
        std::vector<std::string> champs = quorvel::test::Champs(ligne);
        if (champs.size() == 6 && !champs[5].empty())
            avecPhrase.insert(std::stoi(champs[0]));
    }
    const CBaseVerbes& base = BaseEmbarquee();
    for (int v = 0; v < base.NbVerbes; ++v)
        EXPECT_TRUE(avecPhrase.count(v)) << Lisible(base.Verbes[v].Infinitif);
    EXPECT_EQ(static_cast<int>(avecPhrase.size()), base.NbVerbes);
}
