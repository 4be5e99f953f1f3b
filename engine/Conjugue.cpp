// The sentence of a conjugated form (`Conjugue`): "Que"/"Qu'" of the
// subjunctive, subject pronoun, negation, reflexive pronoun, the verb words,
// inversion and question mark, with elision. Built in a fixed local buffer
// from the words of `FormeSimple` and `FormeAuxiliaire`; nothing allocated.
//
// The voices:
// - a voice applies only to a verb whose `Voix` admits it; otherwise the flag
//   changes nothing (*chanter* with the pronominal flag: *j'ai chanté*);
// - pronominal: the reflexive pronoun, "être" in the compound tenses with the
//   participle agreeing in number with a plural subject (*nous nous sommes
//   lavés*), the imperative with the pronoun after the verb (*lave-toi*) or,
//   negative, before it (*ne te lave pas*) and no Impératif Passé; "se" in
//   the infinitives and the present participle (*se laver*, *s'être lavé*,
//   *se lavant*), no reflexive pronoun on the past participle;
// - passive: "être" in the tense asked, then the past participle agreeing in
//   number with a plural subject (*nous sommes aimés*, *j'ai été aimé*); the
//   past participle (tense 20) is the participle alone, as in the active
//   voice. When both voices are asked for and admitted, the pronominal wins;
// - the auxiliary of a verb that takes either is the one the flags choose,
//   else the verb's usual one (`AuxiliaireDe`);
// - feminine: elle, elles, and every participle that agrees with the subject
//   in the feminine (je suis sortie, elles se sont lavées, elle est aimée;
//   but elle a mangé, elles se sont parlé). An impersonal verb keeps "il"
//   (il neige, il s'agit).
#include <cstring>

#include "engine/Mot.h"

namespace quorvel {

namespace {

using moteur::Accord;
using moteur::ConstruitMot;
using moteur::kTailleMot;

const char* const kPrefixeSubjonctif[kPersonnes] = {"Que ", "Que ", "Qu'", "Que ", "Que ", "Qu'"};
const char* const kSujet[kPersonnes] = {"je", "tu", "il", "nous", "vous", "ils"};
const char* const kSujetFeminin[kPersonnes] = {"je", "tu", "elle", "nous", "vous", "elles"};
const char* const kReflechi[kPersonnes] = {" me", " te", " se", " nous", " vous", " se"};
const char* const kInversion[kPersonnes] = {"-je", "-tu", "-il", "-nous", "-vous", "-ils"};
const char* const kInversionFeminin[kPersonnes] = {"-je",   "-tu",   "-elle",
                                                   "-nous", "-vous", "-elles"};
// The imperative has rows 0 (2nd singular), 3 and 4; the others never hold
// a form, their entries only keep the tables total.
const char* const kReflechiImperatif[kPersonnes] = {" te", " te", " se", " nous", " vous", " se"};
const char* const kReflechiImperatifApres[kPersonnes] = {"-toi",  "-toi",  "-soi",
                                                         "-nous", "-vous", "-soi"};

// The letters before which a final "e" is elided ("h" only for a mute h).
bool PermetElision(unsigned char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 'h':
    case 0xE9: // é
    case 0xE8: // è
    case 0xEA: // ê
    // Vowels with a circumflex, and the "oe" ligature, elide like any other
    // vowel: j'ôte, j'ânonne, j'œuvre.
    case 0xE2: // â
    case 0xEE: // î
    case 0xF4: // ô
    case 0xFB: // û
    case 0x9C: // œ
        return true;
    default:
        return false;
    }
}

// A text being built in a fixed buffer; an append that does not fit marks
// the text as overflowed instead of writing past the buffer.
class CTexte {
public:
    void Ajoute(const char* s, std::size_t n) {
        if (n > kTaille - 1 - n_) {
            deborde_ = true;
            return;
        }
        std::memcpy(texte_ + n_, s, n);
        n_ += n;
    }
    void Ajoute(const char* s) { Ajoute(s, std::strlen(s)); }
    bool Vide() const { return n_ == 0; }
    char Dernier() const { return n_ ? texte_[n_ - 1] : '\0'; }
    bool FinitPar(const char* fin) const {
        const std::size_t n = std::strlen(fin);
        return n <= n_ && std::memcmp(texte_ + n_ - n, fin, n) == 0;
    }
    void RemplaceDernier(char c) {
        if (n_)
            texte_[n_ - 1] = c;
    }
    bool Deborde() const { return deborde_; }
    // Copies the text to `out` (of `taille` bytes); false when it does not fit.
    bool Copie(char* out, std::size_t taille) const {
        if (deborde_ || n_ + 1 > taille)
            return false;
        std::memcpy(out, texte_, n_);
        out[n_] = '\0';
        return true;
    }

private:
    static constexpr std::size_t kTaille = kTaillePhrase;
    char texte_[kTaille];
    std::size_t n_ = 0;
    bool deborde_ = false;
};

// The verb words of a sentence, in order: the first one (which takes the
// negation, the elision and the inversion), then the others.
struct Mots {
    char mot[3][kTailleMot];
    std::size_t longueur[3];
    int nb = 0;
};

// Active and pronominal voices: the auxiliary, then the verb's word.
// False when the form does not exist.
bool MotsActifs(const CBaseVerbes& base, int verbe, int temps, int personne, std::int32_t formes,
                bool pronominale, bool feminin, bool marques, Mots& mots) {
    if (pronominale && temps == kTempsImperatifPasse)
        return false;
    Accord accord =
        moteur::AuxiliaireDe(base, verbe, formes) == kVerbeEtre ? Accord::AvecSujet : Accord::Invariable;
    if (pronominale) {
        unsigned particularites = moteur::Particularites(base.Verbes[verbe].Infinitif);
        // il s'agit: the third person singular alone, in the personal tenses
        if ((particularites & moteur::kPronominaleImpersonnelle) &&
            temps < kTempsInfinitifPresent && personne != 2)
            return false;
        if (kTempsAuxiliaire[temps] >= 0 && (particularites & moteur::kSansTempsComposes))
            return false;
        if (particularites & moteur::kParticipeInvariable)
            accord = Accord::Invariable;
    }
    moteur::FormeAuxiliaire(base, verbe, temps, personne, mots.mot[0], kTailleMot, formes);
    std::size_t n = std::strlen(mots.mot[0]);
    int i = n ? 1 : 0;
    mots.longueur[0] = n;
    ConstruitMot(base, verbe, temps, personne, mots.mot[i], kTailleMot, marques, accord, feminin,
                 n);
    if (n == 0)
        return false; // no verb word: no sentence, even with an auxiliary
    mots.longueur[i] = n;
    mots.nb = i + 1;
    return true;
}

// Passive voice: the words of "être" in the tense asked (with its own
// auxiliary in a compound tense), then the verb's past participle.
bool MotsPassifs(const CBaseVerbes& base, int verbe, int temps, int personne, bool feminin,
                 bool marques, Mots& mots) {
    std::size_t n = 0;
    if (temps == kTempsParticipePasse) {
        ConstruitMot(base, verbe, temps, personne, mots.mot[0], kTailleMot, marques,
                     Accord::SelonAuxiliaire, false, n);
        mots.longueur[0] = n;
        mots.nb = 1;
        return n > 0;
    }
    // The passive exists where the verb's active form exists.
    char actif[kTailleMot];
    ConstruitMot(base, verbe, temps, personne, actif, sizeof actif, false, Accord::SelonAuxiliaire,
                 false, n);
    if (n == 0)
        return false;
    int i = 0;
    moteur::FormeAuxiliaire(base, kVerbeEtre, temps, personne, mots.mot[i], kTailleMot, 0);
    mots.longueur[i] = std::strlen(mots.mot[i]);
    if (mots.longueur[i])
        ++i;
    moteur::FormeSimple(base, kVerbeEtre, temps, personne, mots.mot[i], kTailleMot, 0);
    mots.longueur[i] = std::strlen(mots.mot[i]);
    if (mots.longueur[i] == 0)
        return false;
    ++i;
    // The participle agrees with the subject: in number in rows 3 to 5 of
    // the personal tenses and rows 3 and 4 of the imperative, in gender when
    // the subject is feminine. A row that the table lacks falls back to the
    // masculine of the same number, then to the masculine singular.
    const int pluriel = personne >= 3 && temps < kTempsInfinitifPresent ? 2 : 0;
    const int rangs[3] = {pluriel + (feminin ? 1 : 0), pluriel, 0};
    for (int rang : rangs) {
        ConstruitMot(base, verbe, kTempsParticipePasse, rang, mots.mot[i], kTailleMot, marques,
                     Accord::SelonAuxiliaire, false, n);
        if (n)
            break;
    }
    if (n == 0)
        return false;
    mots.longueur[i] = n;
    mots.nb = i + 1;
    return true;
}

// The verb words of the sentence of `formes`; false when the form does not
// exist. `feminin` is the gender that the sentence's participles take.
bool MotsPhrase(const CBaseVerbes& base, int verbe, int temps, int personne, std::int32_t formes,
                bool feminin, bool marques, Mots& mots) {
    const moteur::VoixPhrase voix = moteur::VoixDe(base.Verbes[verbe], formes);
    return voix.passive
               ? MotsPassifs(base, verbe, temps, personne, feminin, marques, mots)
               : MotsActifs(base, verbe, temps, personne, formes, voix.pronominale, feminin,
                            marques, mots);
}

// Replaces the final "e" of the text by an apostrophe when the first verb
// word allows it: a vowel, or an "h" or a "y" of a verb with `Elision` 1
// (j'habite but je hache; j'ypérite but je yodle, where the y is a consonant).
// "elle" never elides (elle est).
void Elide(CTexte& texte, const char* premier, bool elisionVerbe) {
    if (texte.Vide() || texte.Dernier() != 'e' || texte.FinitPar("elle"))
        return;
    unsigned char c = static_cast<unsigned char>(premier[0]);
    if (PermetElision(c) && ((c != 'h' && c != 'y') || elisionVerbe))
        texte.RemplaceDernier('\'');
}

// The inverted first person of "pouvoir" is "puis-je", never "peux-je".
// `mots.mot[0]` is the verb's own word (no auxiliary), marked or not; the
// letters after the first keep their marks.
void PuisJe(Mots& mots) {
    const char* mot = mots.mot[0];
    char nu[kTailleMot];
    std::size_t n = 0;
    for (const char* c = mot; *c && n + 1 < sizeof nu; ++c)
        if (*c != kMarqueTerminaison)
            nu[n++] = *c;
    nu[n] = '\0';
    if (std::strcmp(nu, "peux") != 0)
        return;
    const bool marques = std::strchr(mot, kMarqueTerminaison) != nullptr;
    const char* puis = marques ? "p\x1bu\x1bi\x1bs" : "puis";
    std::strcpy(mots.mot[0], puis);
    mots.longueur[0] = std::strlen(puis);
}

// Elision, then the space unless the text ends with an apostrophe (an empty
// text also takes the space), then the first verb word.
void AjoutePremierMot(CTexte& texte, const Mots& mots, bool elisionH) {
    Elide(texte, mots.mot[0], elisionH);
    if (texte.Dernier() != '\'')
        texte.Ajoute(" ", 1);
    texte.Ajoute(mots.mot[0], mots.longueur[0]);
}

void AjouteAutresMots(CTexte& texte, const Mots& mots) {
    for (int i = 1; i < mots.nb; ++i) {
        texte.Ajoute(" ", 1);
        texte.Ajoute(mots.mot[i], mots.longueur[i]);
    }
}

} // namespace

namespace moteur {

int Conjugue(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
             std::size_t taille, std::int32_t formes, int marques) {
    if (!out || taille == 0)
        return 0;
    out[0] = '\0';
    if (!CaseValide(base, verbe, temps, personne))
        return 0;
    const EntreeVerbe& entree = base.Verbes[verbe];
    const bool pronominale = VoixDe(entree, formes).pronominale;
    const bool negative = formes & FORME_NEGATIVE;
    const bool interrogative =
        (formes & FORME_INTERROGATIVE) && AdmetInterrogation(temps);
    const bool feminin = (formes & FORME_FEMININ) && !Impersonnel(base, verbe, formes);
    const bool avecMarques = marques == 1;
    const bool elisionH = entree.Elision == 1; // for a first letter h or y
    const char* const* sujet = feminin ? kSujetFeminin : kSujet;
    const char* const* inversion = feminin ? kInversionFeminin : kInversion;

    Mots mots;
    if (!MotsPhrase(base, verbe, temps, personne, formes, feminin, avecMarques, mots))
        return 1;

    CTexte texte;
    if (!interrogative) {
        const bool subjonctif = EstSubjonctif(temps);
        const bool imperatif = EstImperatif(temps);
        if (subjonctif)
            texte.Ajoute(kPrefixeSubjonctif[personne]);
        if (ASujet(temps))
            texte.Ajoute(sujet[personne]);
        if (negative && temps != kTempsParticipePresent && temps != kTempsParticipePasse) {
            texte.Ajoute(" ne");
            if (temps == kTempsInfinitifPresent || temps == kTempsInfinitifPasse)
                texte.Ajoute(" pas");
        }
        if (pronominale && temps != kTempsParticipePasse) {
            if (imperatif) {
                if (negative)
                    texte.Ajoute(kReflechiImperatif[personne]);
            } else if (temps >= kTempsInfinitifPresent) {
                texte.Ajoute(" se");
            } else {
                texte.Ajoute(kReflechi[personne]);
            }
        }
        AjoutePremierMot(texte, mots, elisionH);
        if (pronominale && imperatif && !negative)
            texte.Ajoute(kReflechiImperatifApres[personne]);
        if (negative && APersonnes(temps))
            texte.Ajoute(" pas");
        AjouteAutresMots(texte, mots);
    } else {
        if (negative)
            texte.Ajoute(" ne");
        if (pronominale)
            texte.Ajoute(kReflechi[personne]);
        if (personne == 0 && mots.nb == 1)
            PuisJe(mots);
        AjoutePremierMot(texte, mots, elisionH);
        // Inversion, on the last letter of the first verb word.
        char dernier = texte.Dernier();
        if (personne == 0 && dernier == 'e')
            texte.RemplaceDernier(static_cast<char>(0xE9)); // aime-je -> aimé-je
        if (personne == 2 && (dernier == 'a' || dernier == 'e'))
            texte.Ajoute("-t");
        texte.Ajoute(inversion[personne]);
        if (negative)
            texte.Ajoute(" pas");
        AjouteAutresMots(texte, mots);
        texte.Ajoute(" ?", 2); // French puts a space before "?"
    }
    return texte.Copie(out, taille) ? 1 : 0;
}

int FormeVerbe(const CBaseVerbes& base, int verbe, int temps, int personne, char* out,
               std::size_t taille, std::int32_t formes, int marques) {
    if (!out || taille == 0)
        return 0;
    out[0] = '\0';
    if (!CaseValide(base, verbe, temps, personne))
        return 0;
    const bool feminin = (formes & FORME_FEMININ) && !Impersonnel(base, verbe, formes);
    Mots mots;
    if (!MotsPhrase(base, verbe, temps, personne, formes, feminin, marques == 1, mots))
        return 1;
    const int dernier = mots.nb - 1;
    if (mots.longueur[dernier] + 1 > taille)
        return 0;
    std::memcpy(out, mots.mot[dernier], mots.longueur[dernier]);
    out[mots.longueur[dernier]] = '\0';
    return 1;
}

} // namespace moteur
} // namespace quorvel
