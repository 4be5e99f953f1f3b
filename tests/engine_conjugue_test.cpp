// Sentences of the conjugation engine (`Conjugue`), on the standard test
// fixture (tests/support): pronouns, negation, elision, inversion, the
// pronominal and passive voices. Each table row is (verb, tense, row, form
// flags, expected text); "␣" is the leading space of the sentences without
// prefix words, "|" the ending mark.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Moteur.h"
#include "support/EngineCases.h"
#include "support/FixtureDatabase.h"

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int kPro = VOIX_PRONOMINALE;
constexpr int kPassive = VOIX_PASSIVE;
constexpr int kNeg = FORME_NEGATIVE;
constexpr int kInt = FORME_INTERROGATIVE;
// Verifie strips this bit from formes before the call and passes 1 as the separate marques
// argument instead.
constexpr int kMarques = 1 << 30; // in the tables only: ask for ending marks

// As the expected texts show, tense 0 is the present, 12 the imperative and 17 to 20 the
// infinitives and participles. Person 0 to 5 runs from je to ils.
struct CasPhrase {
    const char* verbe;
    int temps;
    int personne;
    int formes;          // form flags, plus kMarques for ending marks
    const char* attendu; // UTF-8, "␣" leading space, "|" ending mark
};

// The buffer is filled with 'Z' so a missing terminator would show as trailing Zs. Every row must
// return 1, even with empty text: a tense or person the verb lacks is a success, unlike refused
// arguments, which return 0.
std::string Phrase(const CBaseVerbes& base, int verbe, int temps, int personne, int formes,
                   int marques) {
    char out[kTaillePhrase];
    std::memset(out, 'Z', sizeof out);
    EXPECT_EQ(moteur::Conjugue(base, verbe, temps, personne, out, sizeof out, formes, marques), 1);
    return out;
}

// Each verb is found by infinitive in the standard fixture, and the test stops at the first
// unknown one. A failure prints the row, the named flags and the result through Lisible.
void Verifie(const CasPhrase* cas, std::size_t nb) {
    const CBaseFixture& f = FixtureStandard();
    for (std::size_t i = 0; i < nb; ++i) {
        const CasPhrase& c = cas[i];
        int v = f.Index(c.verbe);
        ASSERT_GE(v, 0) << c.verbe;
        int marques = (c.formes & kMarques) ? 1 : 0;
        int formes = c.formes & ~kMarques;
        std::string texte = Phrase(f.Base(), v, c.temps, c.personne, formes, marques);
        EXPECT_EQ(texte, Attendu(c.attendu))
            << c.verbe << ", temps " << c.temps << ", personne " << c.personne << ", "
            << NomsFormes(formes) << (marques ? ", marques" : "") << ": \"" << Lisible(texte)
            << "\"";
    }
}

// The row count comes from the array's size, so this works only on an array, never on a pointer.
#define VERIFIE(table) Verifie(table, sizeof(table) / sizeof(table[0]))

} // namespace

// The rows fix several rules. Je and ne elide before a vowel and before habiter but not hacher.
// Tenses 8 to 11 take Que/Qu'. The imperative exists only for persons 0, 3 and 4. Tense 17 accepts
// person 0 only. On tense 20 the person picks the agreement: 0 gives aimé, 1 aimée.
TEST(EngineConjugue, Declarative) {
    const CasPhrase cas[] = {
        {"aimer", 0, 0, 0, "j'aime"},
        {"aimer", 0, 2, 0, "il aime"},
        {"aimer", 0, 0, kNeg, "je n'aime pas"},
        {"aimer", 1, 0, 0, "j'ai aimé"},
        {"aimer", 1, 0, kNeg, "je n'ai pas aimé"},
        {"aimer", 0, 3, kNeg, "nous n'aimons pas"},
        {"chanter", 0, 0, kNeg, "je ne chante pas"},
        {"chanter", 7, 4, 0, "vous aurez chanté"},
        {"habiter", 0, 0, 0, "j'habite"},
        {"habiter", 0, 0, kNeg, "je n'habite pas"},
        {"hacher", 0, 0, 0, "je hache"},
        {"hacher", 0, 0, kNeg, "je ne hache pas"},
        {"ôter", 0, 0, 0, "j'ôte"}, // a circumflexed vowel elides too
        {"ôter", 0, 0, kNeg, "je n'ôte pas"},
        {"aimer", 8, 0, 0, "Que j'aime"},
        {"aimer", 8, 2, 0, "Qu'il aime"},
        {"aimer", 8, 5, kNeg, "Qu'ils n'aiment pas"},
        {"aimer", 8, 0, kInt, "Que j'aime"}, // the subjunctive stays declarative
        {"aimer", 9, 1, 0, "Que tu aies aimé"},
        {"aimer", 12, 0, 0, "␣aime"},
        {"aimer", 12, 0, kNeg, "␣n'aime pas"},
        {"aimer", 12, 1, 0, ""},
        {"aimer", 12, 2, 0, ""},
        {"aimer", 12, 5, 0, ""},
        {"aimer", 12, 3, kInt, "␣aimons"},
        {"aimer", 13, 4, 0, "␣ayez aimé"},
        {"aimer", 17, 0, 0, "␣aimer"},
        {"aimer", 17, 0, kNeg, "␣ne pas aimer"},
        {"aimer", 17, 1, 0, ""},
        {"aimer", 18, 0, kNeg, "␣ne pas avoir aimé"},
        {"aimer", 19, 0, kNeg, "␣aimant"}, // no negation on participles
        {"aimer", 20, 1, kNeg, "␣aimée"},
        {"aimer", 20, 0, kInt, "␣aimé"},
        {"aller", 1, 3, 0, "nous sommes allés"},
        {"aller", 16, 0, 0, "je fusse allé"},
        {"aller", 9, 2, kNeg, "Qu'il ne soit pas allé"},
        {"être", 1, 0, 0, "j'ai été"},
        {"être", 0, 0, 0, "je suis"},
        {"avoir", 0, 0, 0, "j'ai"},
        {"pleuvoir", 0, 0, 0, ""},
        {"pleuvoir", 0, 1, 0, ""},
        {"pleuvoir", 0, 2, 0, "il pleut"},
        {"pleuvoir", 0, 3, 0, ""},
        {"pleuvoir", 0, 4, 0, ""},
        {"pleuvoir", 1, 2, 0, "il a plu"},
        {"apparoir", 0, 2, 0, ""},               // Modele 255
        {"encaquer", 0, 2, 0, ""},               // Modele 0
        // Auxiliaire 3: its usual auxiliary (être for monter), or the one
        // the flags choose; the participle agrees with être only.
        {"monter", 1, 3, 0, "nous sommes montés"},
        {"monter", 1, 3, AUXILIAIRE_AVOIR, "nous avons monté"},
        {"monter", 18, 0, AUXILIAIRE_AVOIR, "␣avoir monté"},
        {"rendre", 0, 2, 0, "il rend"},
        {"lever", 0, 0, 0, "je lève"},
        {"appeler", 0, 0, kNeg, "je n'appelle pas"},
        {"célébrer", 6, 3, 0, "nous célébrerons"},
    };
    VERIFIE(cas);
}

// The subject moves after the verb or its auxiliary, joined by a hyphen. The sentence gains a
// leading space and " ?", and ne...pas wraps the pair. -t- comes between a word ending in a vowel
// and il (aime-t-il, a-t-il) but not after a consonant (finit-il, est-il). Person 0 of the present
// gives aimé-je.
TEST(EngineConjugue, Interrogative) {
    const CasPhrase cas[] = {
        {"aimer", 1, 0, kInt, "␣ai-je aimé ?"},
        {"aimer", 1, 2, kInt, "␣a-t-il aimé ?"},
        {"aimer", 1, 2, kNeg | kInt, "␣n'a-t-il pas aimé ?"},
        {"aimer", 0, 0, kInt, "␣aimé-je ?"},
        {"aimer", 0, 0, kNeg | kInt, "␣n'aimé-je pas ?"},
        {"aimer", 0, 2, kInt, "␣aime-t-il ?"},
        {"aimer", 6, 2, kInt, "␣aimera-t-il ?"},
        {"aimer", 4, 2, kInt, "␣aima-t-il ?"},
        {"aimer", 0, 1, kInt, "␣aimes-tu ?"},
        {"aimer", 0, 3, kInt, "␣aimons-nous ?"},
        {"aimer", 0, 4, kInt, "␣aimez-vous ?"},
        {"aimer", 0, 5, kInt, "␣aiment-ils ?"},
        {"aimer", 14, 2, kInt, "␣aimerait-il ?"},
        {"aimer", 16, 2, kInt, "␣eût-il aimé ?"},
        {"finir", 0, 2, kInt, "␣finit-il ?"},
        {"hacher", 0, 0, kNeg | kInt, "␣ne haché-je pas ?"},
        {"habiter", 0, 2, kNeg | kInt, "␣n'habite-t-il pas ?"},
        {"aller", 1, 2, kInt, "␣est-il allé ?"},
        {"pleuvoir", 0, 2, kInt, "␣pleut-il ?"},
        {"placer", 0, 2, kInt, "␣place-t-il ?"},
        // Ignored in the subjunctive, the imperative, the infinitives and
        // the participles.
        {"aimer", 10, 2, kInt, "Qu'il aimât"},
        {"aimer", 13, 0, kInt, "␣aie aimé"},
        {"aimer", 17, 0, kNeg | kInt, "␣ne pas aimer"},
        {"aimer", 19, 0, kInt, "␣aimant"},
    };
    VERIFIE(cas);
}

// Marks split only the main verb: aim|e, l|èv|e. Sommes gets one between every letter, rend-il
// gets none, and in the passive only the participle is marked.
TEST(EngineConjugue, EndingMarks) {
    const CasPhrase cas[] = {
        {"aimer", 0, 0, kMarques, "j'aim|e"},
        {"aimer", 0, 0, kInt | kMarques, "␣aim|é-je ?"},
        {"aimer", 1, 0, kMarques, "j'ai aim|é"}, // the auxiliary never carries marks
        {"avoir", 0, 0, kMarques, "j'a|i"},
        {"être", 0, 3, kNeg | kMarques, "nous ne s|o|m|m|e|s pas"},
        {"lever", 0, 0, kMarques, "je l|èv|e"},
        {"rendre", 0, 2, kInt | kMarques, "␣rend-il ?"},
        {"laver", 12, 0, kPro | kMarques, "␣lav|e-toi"},
        {"aimer", 0, 3, kPassive | kMarques, "nous sommes aim|é|s"},
        {"aimer", 1, 0, kPassive | kMarques, "j'ai été aim|é"},
    };
    VERIFIE(cas);
}

// The reflexive pronoun sits just before the verb or auxiliary and elides before a vowel or h
// (m'habille, s'est). Compound tenses take être, and under inversion ne...pas encloses pronoun and
// verb.
TEST(EngineConjugue, PronominalVoice) {
    const CasPhrase cas[] = {
        {"laver", 0, 0, kPro, "je me lave"},
        {"laver", 1, 0, kPro, "je me suis lavé"},
        {"laver", 0, 1, kPro | kNeg | kInt, "␣ne te laves-tu pas ?"},
        {"laver", 1, 2, kPro | kInt, "␣s'est-il lavé ?"},
        {"laver", 1, 2, kPro | kNeg | kInt, "␣ne s'est-il pas lavé ?"},
        {"habiller", 0, 0, kPro, "je m'habille"},
        {"aller", 1, 3, kPro, "nous nous sommes allés"},
        {"amuser", 0, 2, kPro | kNeg, "il ne s'amuse pas"},
        {"amuser", 0, 0, kPro, "je m'amuse"},
        {"amuser", 8, 2, kPro, "Qu'il s'amuse"},
        {"amuser", 9, 0, kPro | kNeg, "Que je ne me sois pas amusé"},
        {"lever", 0, 3, kPro, "nous nous levons"},
        {"ôter", 0, 0, kPro, "je m'ôte"},
    };
    VERIFIE(cas);
}

// The pronominal voice applies only to a verb whose Voix admits it, and so
// does the passive voice.
TEST(EngineConjugue, VoiceOnlyWhenTheVerbAdmitsIt) {
    // chanter and pleuvoir fall back to the active sentence under either voice flag. laver takes
    // the pronominal voice but not the passive, and VOIX_ACTIVE gives the same text as no voice
    // flag.
    const CasPhrase cas[] = {
        {"chanter", 1, 0, kPro, "j'ai chanté"},
        {"chanter", 0, 0, kPro, "je chante"},
        {"chanter", 12, 0, kPro, "␣chante"},
        {"chanter", 17, 0, kPro | kNeg, "␣ne pas chanter"},
        {"chanter", 1, 0, kPassive, "j'ai chanté"},
        {"chanter", 0, 3, kPassive, "nous chantons"},
        {"pleuvoir", 0, 2, kPassive, "il pleut"},
        {"laver", 1, 0, kPassive, "j'ai lavé"},
        {"aimer", 0, 0, VOIX_ACTIVE, "j'aime"},
        {"aimer", 1, 3, VOIX_ACTIVE, "nous avons aimé"},
    };
    VERIFIE(cas);
}

// With "être" of the pronominal voice, the participle agrees in number with
// a plural subject.
TEST(EngineConjugue, PronominalParticipleAgreesWithPluralSubject) {
    // With être, persons 3 to 5 add s to the participle in every tense, inverted or negated.
    // Person 2 keeps lavé, and the finir row shows that avoir leaves fini unchanged.
    const CasPhrase cas[] = {
        {"laver", 1, 2, kPro, "il s'est lavé"},
        {"laver", 1, 3, kPro, "nous nous sommes lavés"},
        {"laver", 1, 4, kPro, "vous vous êtes lavés"},
        {"laver", 1, 5, kPro, "ils se sont lavés"},
        {"laver", 3, 3, kPro, "nous nous étions lavés"},
        {"laver", 11, 5, kPro, "Qu'ils se fussent lavés"},
        {"laver", 16, 4, kPro | kNeg, "vous ne vous fussiez pas lavés"},
        {"laver", 1, 3, kPro | kInt, "␣nous sommes-nous lavés ?"},
        {"amuser", 1, 3, kPro | kNeg, "nous ne nous sommes pas amusés"},
        {"lever", 5, 5, kPro, "ils se furent levés"},
        {"finir", 1, 3, 0, "nous avons fini"},
    };
    VERIFIE(cas);
}

// Affirmative rows put the pronoun after a hyphen (lave-toi), negative rows before the verb (ne
// t'habille pas). Persons 1 and 5 stay empty as in the active voice, and tense 13 gives nothing
// under this voice.
TEST(EngineConjugue, PronominalImperative) {
    const CasPhrase cas[] = {
        {"laver", 12, 0, kPro, "␣lave-toi"},
        {"laver", 12, 3, kPro, "␣lavons-nous"},
        {"laver", 12, 4, kPro, "␣lavez-vous"},
        {"amuser", 12, 0, kPro, "␣amuse-toi"},
        {"laver", 12, 0, kPro | kNeg, "␣ne te lave pas"},
        {"laver", 12, 3, kPro | kNeg, "␣ne nous lavons pas"},
        {"laver", 12, 4, kPro | kNeg, "␣ne vous lavez pas"},
        {"habiller", 12, 0, kPro | kNeg, "␣ne t'habille pas"},
        {"amuser", 12, 4, kPro | kNeg, "␣ne vous amusez pas"},
        {"laver", 12, 1, kPro, ""},
        {"laver", 12, 5, kPro, ""},
        {"laver", 13, 0, kPro, ""}, // no pronominal Impératif Passé
        {"laver", 13, 3, kPro, ""},
        {"laver", 13, 4, kPro | kNeg, ""},
    };
    VERIFIE(cas);
}

// Infinitives and the present participle take se or s', with ne pas ahead of the pronoun. The
// compound infinitive uses s'être, and tense 20 drops the pronoun but still agrees by person
// (lavées).
TEST(EngineConjugue, PronominalInfinitivesAndParticiples) {
    const CasPhrase cas[] = {
        {"laver", 17, 0, kPro, "␣se laver"},
        {"amuser", 17, 0, kPro, "␣s'amuser"},
        {"amuser", 17, 0, kPro | kNeg, "␣ne pas s'amuser"},
        {"laver", 18, 0, kPro, "␣s'être lavé"},
        {"laver", 18, 0, kPro | kNeg, "␣ne pas s'être lavé"},
        {"laver", 19, 0, kPro, "␣se lavant"},
        {"amuser", 19, 0, kPro, "␣s'amusant"},
        {"habiller", 17, 0, kPro, "␣s'habiller"},
        {"laver", 20, 0, kPro, "␣lavé"}, // no reflexive pronoun on the past participle
        {"laver", 20, 3, kPro, "␣lavées"},
        {"laver", 17, 1, kPro, ""},
    };
    VERIFIE(cas);
}

// No -t- is added after a final c (vainc-il), while a form ending in a vowel still takes it
// (vaincra-t-il).
TEST(EngineConjugue, InversionAfterFinalC) {
    const CasPhrase cas[] = {
        {"vaincre", 0, 2, kInt, "␣vainc-il ?"},
        {"convaincre", 0, 2, kInt, "␣convainc-il ?"},
        {"convaincre", 0, 2, kNeg | kInt, "␣ne convainc-il pas ?"},
        {"aimer", 0, 2, kInt, "␣aime-t-il ?"},
        {"aimer", 1, 2, kInt, "␣a-t-il aimé ?"},
        {"vaincre", 6, 2, kInt, "␣vaincra-t-il ?"},
    };
    VERIFIE(cas);
}

// The passive conjugates être in the asked tense and adds an agreeing participle, and compound
// tenses add été (j'ai été aimé). Inversion and negation apply to the first verb word, and when
// both voices are asked for, the pronominal voice wins.
TEST(EngineConjugue, PassiveVoice) {
    const CasPhrase cas[] = {
        {"aimer", 0, 0, kPassive, "je suis aimé"},
        {"aimer", 0, 2, kPassive, "il est aimé"},
        {"aimer", 0, 3, kPassive, "nous sommes aimés"},
        {"aimer", 0, 5, kPassive, "ils sont aimés"},
        {"aimer", 1, 0, kPassive, "j'ai été aimé"},
        {"aimer", 1, 4, kPassive, "vous avez été aimés"},
        {"aimer", 2, 0, kPassive, "j'étais aimé"},
        {"aimer", 6, 0, kPassive, "je serai aimé"},
        {"aimer", 7, 3, kPassive, "nous aurons été aimés"},
        {"aimer", 8, 0, kPassive, "Que je sois aimé"},
        {"aimer", 9, 2, kPassive | kNeg, "Qu'il n'ait pas été aimé"},
        {"aimer", 10, 2, kPassive, "Qu'il fût aimé"},
        {"aimer", 14, 5, kPassive, "ils seraient aimés"},
        {"aimer", 16, 0, kPassive, "j'eusse été aimé"},
        {"aimer", 12, 0, kPassive, "␣sois aimé"},
        {"aimer", 12, 3, kPassive, "␣soyons aimés"},
        {"aimer", 12, 4, kPassive | kNeg, "␣ne soyez pas aimés"},
        {"aimer", 12, 1, kPassive, ""},
        {"aimer", 13, 0, kPassive, "␣aie été aimé"},
        {"aimer", 17, 0, kPassive, "␣être aimé"},
        {"aimer", 17, 0, kPassive | kNeg, "␣ne pas être aimé"},
        {"aimer", 18, 0, kPassive, "␣avoir été aimé"},
        {"aimer", 18, 0, kPassive | kNeg, "␣ne pas avoir été aimé"},
        {"aimer", 19, 0, kPassive, "␣étant aimé"},
        {"aimer", 20, 0, kPassive, "␣aimé"},
        {"aimer", 20, 3, kPassive, "␣aimées"},
        {"aimer", 0, 0, kPassive | kNeg, "je ne suis pas aimé"},
        {"aimer", 0, 0, kPassive | kInt, "␣suis-je aimé ?"},
        {"aimer", 0, 2, kPassive | kInt, "␣est-il aimé ?"},
        {"aimer", 1, 2, kPassive | kNeg | kInt, "␣n'a-t-il pas été aimé ?"},
        {"aimer", 1, 3, kPassive | kInt, "␣avons-nous été aimés ?"},
        {"abandonner", 4, 5, kPassive, "ils furent abandonnés"},
        // Both voices asked for: the pronominal wins when the verb admits it.
        {"aimer", 0, 0, kPassive | kPro, "je m'aime"},
    };
    VERIFIE(cas);
}

// Feminine subject: elle, elles, and the participle in the feminine wherever
// it agrees with the subject (être, the passive, the pronominal voice unless
// its "se" is indirect), never with avoir; an impersonal verb keeps "il".
TEST(EngineConjugue, FeminineAgreement) {
    // kFem turns il/ils into elle/elles and feminizes participles that agree with the subject. It
    // is checked with negation, inversion, the imperative, the compound infinitive and both
    // auxiliary flags of monter.
    constexpr int kFem = FORME_FEMININ;
    const CasPhrase cas[] = {
        {"aller", 1, 0, kFem, "je suis allée"},
        {"aller", 1, 2, kFem, "elle est allée"},
        {"aller", 1, 3, kFem, "nous sommes allées"},
        {"aller", 1, 5, kFem, "elles sont allées"},
        {"aller", 1, 2, kFem | kNeg, "elle n'est pas allée"}, // "elle" never elides
        {"aller", 9, 2, kFem, "Qu'elle soit allée"},
        {"aller", 1, 2, kFem | kInt, "␣est-elle allée ?"},
        {"aller", 1, 5, kFem | kInt | kNeg, "␣ne sont-elles pas allées ?"},
        {"aimer", 0, 2, kFem | kInt, "␣aime-t-elle ?"},
        {"aller", 13, 3, kFem, "␣soyons allées"},
        {"aller", 18, 0, kFem, "␣être allée"},
        {"aimer", 1, 2, kFem, "elle a aimé"}, // avoir: no agreement
        {"aimer", 0, 5, kFem, "elles aiment"},
        {"laver", 1, 2, kFem | kPro, "elle s'est lavée"},
        {"laver", 1, 5, kFem | kPro, "elles se sont lavées"},
        {"laver", 18, 0, kFem | kPro, "␣s'être lavée"},
        {"aimer", 0, 2, kFem | kPassive, "elle est aimée"},
        {"aimer", 1, 5, kFem | kPassive, "elles ont été aimées"},
        {"aimer", 17, 0, kFem | kPassive, "␣être aimée"},
        {"monter", 1, 2, kFem | AUXILIAIRE_AVOIR, "elle a monté"},
        {"monter", 1, 2, kFem | AUXILIAIRE_ETRE, "elle est montée"},
        {"pleuvoir", 0, 2, kFem, "il pleut"}, // impersonal
        {"pleuvoir", 0, 2, kFem | kInt, "␣pleut-il ?"},
    };
    VERIFIE(cas);
}

// The verb's own word as the sentence has it: what "Copier le verbe" copies.
TEST(EngineConjugue, FormeVerbeAgreesAsTheSentence) {
    // FormeVerbe returns the verb word alone with the sentence's agreement. It returns 1 even when
    // the row has no sentence, as for tense 13 pronominal or imperative person 1.
    struct {
        const char* verbe;
        int temps, personne, formes;
        const char* attendu;
    } cas[] = {
        {"aller", 1, 2, FORME_FEMININ, "allée"}, {"aller", 1, 5, 0, "allés"},
        {"aimer", 1, 5, FORME_FEMININ, "aimé"},  {"aimer", 0, 5, VOIX_PASSIVE, "aimés"},
        {"aimer", 0, 0, 0, "aime"},              {"laver", 13, 0, VOIX_PRONOMINALE, ""},
        {"aimer", 12, 1, 0, ""},
    };
    const CBaseFixture& f = FixtureStandard();
    for (const auto& c : cas) {
        char out[kTaillePhrase] = "garbage";
        EXPECT_EQ(moteur::FormeVerbe(f.Base(), f.Index(c.verbe), c.temps, c.personne, out, sizeof out,
                                      c.formes, 0),
                  1);
        EXPECT_EQ(std::string(out), Attendu(c.attendu)) << c.verbe << " " << c.temps;
    }
}

// A verb index of -1 or NbVerbes, tense 21, person 6 or an unloaded database each give 0 and an
// empty text. Verb 2 is used only as a valid index.
TEST(EngineConjugue, RefusedArgumentsGiveTheEmptyText) {
    const CBaseVerbes& base = FixtureStandard().Base();
    char out[kTaillePhrase] = "garbage";
    EXPECT_EQ(moteur::Conjugue(base, -1, 0, 0, out, sizeof out, 0, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(moteur::Conjugue(base, base.NbVerbes, 0, 0, out, sizeof out, 0, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(moteur::Conjugue(base, 2, 21, 0, out, sizeof out, 0, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(moteur::Conjugue(base, 2, 0, 6, out, sizeof out, 0, 0), 0);
    EXPECT_STREQ(out, "");
    CBaseVerbes vide;
    std::strcpy(out, "garbage");
    EXPECT_EQ(moteur::Conjugue(vide, 0, 0, 0, out, sizeof out, 0, 0), 0);
    EXPECT_STREQ(out, "");
}

// Sizes from 0 to length + 1 are tried, and only a size with room for the terminator succeeds: a
// text of N bytes needs N + 1. Smaller sizes return 0 and leave an empty string when at least one
// byte is available.
TEST(EngineConjugue, NeverWritesPastTheBuffer) {
    const CBaseFixture& f = FixtureStandard();
    int aimer = f.Index("aimer");
    const std::string attendu = Attendu("␣n'a-t-il pas été aimé ?");
    char out[64];
    for (std::size_t taille = 0; taille <= attendu.size() + 1; ++taille) {
        std::memset(out, 'Z', sizeof out);
        int r = moteur::Conjugue(f.Base(), aimer, 1, 2, out, taille, kPassive | kNeg | kInt, 0);
        // Bytes from taille to the array's end must still be 'Z', which catches even a terminator
        // written one past the size.
        for (std::size_t i = taille; i < sizeof out; ++i)
            ASSERT_EQ(out[i], 'Z') << "taille " << taille;
        if (taille > attendu.size()) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(std::string(out), attendu);
        } else {
            EXPECT_EQ(r, 0);
            // A size of 0 allows no write at all, not even a terminator, so out[0] is left
            // unchecked.
            if (taille > 0) {
                EXPECT_EQ(out[0], '\0');
            }
        }
    }
}
