#include "recognition/Analyseur.h"

#include <cstring>

#include "database/BaseVerbes.h"
#include "database/Domaine.h"
#include "recognition/ChercheForme.h"
#include "recognition/IndexFormes.h"

namespace quorvel {

namespace {

constexpr char kApostropheTypographique = '\x92';

// The readings of a word that the choice looks at; the data's most
// ambiguous words have a few dozen.
constexpr int kMaxLectures = 64;

// What a word other than a verb form does to the text.
enum class Effet { Personne, Negation, Que, Reflechi };
struct MotOutil {
    const char* mot;
    Effet effet;
    int personne;
};
constexpr MotOutil kMotsOutils[] = {
    {"je", Effet::Personne, 0},    {"j'", Effet::Personne, 0},   {"tu", Effet::Personne, 1},
    {"il", Effet::Personne, 2},    {"elle", Effet::Personne, 2}, {"on", Effet::Personne, 2},
    {"nous", Effet::Personne, 3},  {"vous", Effet::Personne, 4}, {"ils", Effet::Personne, 5},
    {"elles", Effet::Personne, 5}, {"n'", Effet::Negation, 0},   {"ne", Effet::Negation, 0},
    {"ni", Effet::Negation, 0},    {"pas", Effet::Negation, 0},  {"que", Effet::Que, 0},
    {"qu'", Effet::Que, 0},        {"me", Effet::Reflechi, 0},   {"m'", Effet::Reflechi, 0},
    {"te", Effet::Reflechi, 1},    {"t'", Effet::Reflechi, 1},   {"se", Effet::Reflechi, 2},
    {"s'", Effet::Reflechi, 2},
};
constexpr std::size_t kLongueurMotOutil = 5; // "elles"

// Lower case of one cp1252 byte: A-Z, the accented capitals 0xC0-0xDE
// (but the multiplication sign 0xD7), and Š Œ Ž Ÿ. As a table: every
// character of every text goes through it.
constexpr unsigned char MinusculeCalculee(unsigned char u) {
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<unsigned char>(u + 0x20);
    switch (u) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(u + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return u;
    }
}
struct TableMinuscules {
    unsigned char octet[256];
    constexpr TableMinuscules() : octet() {
        for (int c = 0; c < 256; ++c)
            octet[c] = MinusculeCalculee(static_cast<unsigned char>(c));
    }
};
constexpr TableMinuscules kMinuscules;
inline char Minuscule(char c) {
    return static_cast<char>(kMinuscules.octet[static_cast<unsigned char>(c)]);
}

// A word of at most 8 bytes as one integer, for quick comparisons.
constexpr std::uint64_t Paquet(const char* mot) {
    std::uint64_t p = 0;
    for (int i = 0; i < 8 && mot[i]; ++i)
        p |= static_cast<std::uint64_t>(static_cast<unsigned char>(mot[i])) << (8 * i);
    return p;
}

struct PaquetsOutils {
    std::uint64_t paquet[sizeof kMotsOutils / sizeof kMotsOutils[0]];
    constexpr PaquetsOutils() : paquet() {
        for (std::size_t i = 0; i < sizeof kMotsOutils / sizeof kMotsOutils[0]; ++i)
            paquet[i] = Paquet(kMotsOutils[i].mot);
    }
};
constexpr PaquetsOutils kPaquetsOutils;

// The word that `mot` (n bytes) is in lower case, or null.
const MotOutil* MotOutilDe(const char* mot, std::size_t n) {
    if (n == 0 || n > kLongueurMotOutil)
        return nullptr;
    std::uint64_t p = 0;
    for (std::size_t i = 0; i < n; ++i)
        p |= static_cast<std::uint64_t>(static_cast<unsigned char>(Minuscule(mot[i]))) << (8 * i);
    for (std::size_t i = 0; i < sizeof kMotsOutils / sizeof kMotsOutils[0]; ++i)
        if (kPaquetsOutils.paquet[i] == p)
            return &kMotsOutils[i];
    return nullptr;
}

// What may follow a verb after a hyphen: a subject pronoun of the inversion
// (mange-t-il, puis-je), the "t" between them, or a pronoun that only an
// imperative takes (lave-toi, donne-moi, prends-le).
enum class Suite { Aucune, T, Sujet, NousVous, Toi, Objet };
Suite SuiteDe(const char* partie, std::size_t n, int& personne) {
    char m[6];
    if (n == 0 || n > 5)
        return Suite::Aucune;
    for (std::size_t i = 0; i < n; ++i)
        m[i] = Minuscule(partie[i]);
    m[n] = '\0';
    if (std::strcmp(m, "t") == 0)
        return Suite::T;
    if (std::strcmp(m, "toi") == 0) {
        personne = 0; // the imperative's row of the second person singular
        return Suite::Toi;
    }
    for (const char* objet : {"moi", "le", "la", "les", "lui", "leur", "en", "y"})
        if (std::strcmp(m, objet) == 0)
            return Suite::Objet;
    const MotOutil* outil = MotOutilDe(m, n);
    if (!outil || outil->effet != Effet::Personne || m[n - 1] == '\'')
        return Suite::Aucune;
    personne = outil->personne;
    return personne == 3 || personne == 4 ? Suite::NousVous : Suite::Sujet;
}

// The length of the verb part of `mot` (n bytes): up to the first hyphen
// that is followed by an inversion or an imperative's pronoun, or n.
std::size_t LongueurVerbe(const char* mot, std::size_t n) {
    for (std::size_t i = 1; i < n; ++i) {
        if (mot[i] != '-')
            continue;
        std::size_t fin = i + 1;
        while (fin < n && mot[fin] != '-')
            ++fin;
        int personne;
        if (SuiteDe(mot + i + 1, fin - i - 1, personne) != Suite::Aucune)
            return i;
    }
    return n;
}

// The word that a word is (`outil`, from MotOutilDe) once a subject is
// known: "tu" after a subject is the participle of "taire" (j'ai tu, ai-je
// tu), and a subject pronoun sets `sujetVu`.
const MotOutil* SelonSujet(const MotOutil* outil, bool& sujetVu) {
    if (!outil || outil->effet != Effet::Personne)
        return outil;
    if (sujetVu && std::strcmp(outil->mot, "tu") == 0)
        return nullptr;
    sujetVu = true;
    return outil;
}

// True when a part after the verb's hyphen (`lv` its length) is an inverted
// subject pronoun ("-nous" and "-vous" only in a question).
bool InversionSujet(const char* mot, std::size_t n, std::size_t lv, bool question) {
    for (std::size_t i = lv; i < n;) {
        std::size_t fin = i + 1;
        while (fin < n && mot[fin] != '-')
            ++fin;
        int p;
        const Suite suite = SuiteDe(mot + i + 1, fin - i - 1, p);
        if (suite == Suite::Sujet || (suite == Suite::NousVous && question))
            return true;
        i = fin;
    }
    return false;
}

// The word separators (CAnalyseur::EstSeparateur), as a table: every
// character of every text is looked at.
constexpr bool SeparateurCalcule(unsigned char c) {
    switch (c) {
    case ' ':
    case '\'':
    case static_cast<unsigned char>(kApostropheTypographique):
    case '!':
    case '?':
    case '.':
    case ',':
    case '"':
        return true;
    default:
        return c >= '1' && c <= '9';
    }
}
struct ClassesOctets {
    bool separateur[256];
    constexpr ClassesOctets() : separateur() {
        for (int c = 0; c < 256; ++c)
            separateur[c] = SeparateurCalcule(static_cast<unsigned char>(c));
    }
};
constexpr ClassesOctets kClasses;

// Calls `f(mot, n, lv)` for each word of the text, `lv` the length of its
// verb part (LongueurVerbe, asked only of a word with a hyphen): a word ends
// at a separator
// or at the end of the text and keeps a final apostrophe (the typographic
// one becomes a plain one), but no other separator; two separators in a row
// make an empty word. A word of kTailleForme characters or more cannot be a
// pronoun, a negation word or a form, so it is skipped.
template <typename F> void PourChaqueMot(std::string_view texte, F&& f) {
    char mot[kTailleForme + 1];
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    while (p < fin) {
        const char* debut = p;
        bool tiret = false;
        while (p < fin && !kClasses.separateur[static_cast<unsigned char>(*p)]) {
            tiret |= *p == '-';
            ++p;
        }
        const std::size_t lettres = static_cast<std::size_t>(p - debut);
        bool apostrophe = false;
        if (p < fin) {
            apostrophe = *p == '\'' || *p == kApostropheTypographique;
            ++p;
        }
        const std::size_t longueur = lettres + (apostrophe ? 1 : 0);
        if (longueur < static_cast<std::size_t>(kTailleForme)) {
            std::memcpy(mot, debut, lettres);
            if (apostrophe)
                mot[lettres] = '\'';
            mot[longueur] = '\0';
            f(mot, longueur, tiret ? LongueurVerbe(mot, longueur) : longueur);
        }
    }
}

// True when the last character of the text other than a space or a line
// break is a question mark.
bool FinitParQuestion(std::string_view texte) {
    for (std::size_t i = texte.size(); i > 0; --i) {
        const char c = texte[i - 1];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return c == '?';
    }
    return false;
}

// A simple tense with a subject: what a subject pronoun asks for.
bool EstPersonnel(int t) {
    return ASujet(t) && !EstCompose(t);
}
// The simple subjunctives, which "que" asks for.
bool EstSubjonctifSimple(int t) {
    return EstSubjonctif(t) && !EstCompose(t);
}

} // namespace

bool CAnalyseur::EstSeparateur(char c) {
    return kClasses.separateur[static_cast<unsigned char>(c)];
}

void CAnalyseur::Reinitialise() {
    personne = -1;
    temps = -1;
    verbe = -1;
    verbeAux = -1;
    tempsAux = -1;
    personneAux = -1;
    negation = 0;
    personnePronom = -1;
    pronominale = 0;
    interrogative = 0;
}

CLecture CAnalyseur::Analyse(const char* texte) {
    return Analyse(texte ? std::string_view(texte) : std::string_view());
}

CLecture CAnalyseur::Analyse(std::string_view texte) {
    Lit(texte, lu_);
    return Analyse(lu_);
}

void CAnalyseur::Lit(std::string_view texte, TexteLu& lu) const {
    // A zero byte ends the text, as it ends a C string.
    std::size_t zero = texte.find('\0');
    if (zero != std::string_view::npos)
        texte = texte.substr(0, zero);
    lu.vide = texte.empty();
    lu.que = false;
    lu.imperatif = -1;
    lu.personnePronom = -1;
    lu.negation = 0;
    lu.pronominale = 0;
    lu.mots.clear();
    if (lu.vide)
        return;

    // The words that are no verb (pronouns, negation, "que", the reflexive
    // pronouns and what follows a hyphen) say what the whole text is, so
    // that the choice of every verb word can know it; every other word is a
    // verb word, looked up by Analyse in the order typed. Each way of
    // reading keeps its own account of the subject seen so far.
    const bool question = FinitParQuestion(texte);
    lu.interrogative = question ? 1 : 0;
    bool sApostrophe = false; // "s'" waits for the next word: s'il is no reflexive
    bool sujetVu = false, sujetVuVerbes = false;
    const CIndexFormes* index = base_ ? base_->IndexFormes.get() : nullptr;
    PourChaqueMot(texte, [&](const char* mot, std::size_t n, std::size_t lv) {
        const MotOutil* outilDuMot = MotOutilDe(mot, n);
        if (base_ && n != 0 && !SelonSujet(outilDuMot, sujetVuVerbes)) {
            sujetVuVerbes = sujetVuVerbes || InversionSujet(mot, n, lv, question);
            char minuscules[kTailleForme + 1];
            for (std::size_t i = 0; i < lv; ++i)
                minuscules[i] = Minuscule(mot[i]);
            // The inversion of "je" writes a final "e" as "é": aimé-je.
            std::size_t fin = lv + 1;
            while (fin < n && mot[fin] != '-')
                ++fin;
            int suite = -1;
            if (lv < n && minuscules[lv - 1] == '\xE9' &&
                SuiteDe(mot + lv + 1, fin - lv - 1, suite) == Suite::Sujet && suite == 0)
                minuscules[lv - 1] = 'e';
            minuscules[lv] = '\0';
            const CIndexFormes::Cle cle = index ? index->Prepare(minuscules, lv) : CIndexFormes::Cle{};
            const std::size_t debut = lu.mots.size();
            lu.mots.resize(debut + 1 + sizeof cle.hache + lv + 1);
            char* ecrit = lu.mots.data() + debut;
            *ecrit = static_cast<char>(lv);
            std::memcpy(ecrit + 1, &cle.hache, sizeof cle.hache);
            std::memcpy(ecrit + 1 + sizeof cle.hache, minuscules, lv + 1);
        }

        const MotOutil* outil = SelonSujet(outilDuMot, sujetVu);
        if (sApostrophe) {
            sApostrophe = false;
            if (!(outil && outil->effet == Effet::Personne && outil->personne == 2 &&
                  (std::strcmp(outil->mot, "il") == 0 || std::strcmp(outil->mot, "ils") == 0)))
                lu.pronominale = 1;
        }
        if (outil) {
            switch (outil->effet) {
            case Effet::Personne:
                // A second "nous" or "vous" after a subject is an object:
                // reflexive when it is the subject's own (nous nous lavons).
                if ((outil->personne == 3 || outil->personne == 4) && lu.personnePronom != -1) {
                    if (outil->personne == lu.personnePronom)
                        lu.pronominale = 1;
                } else {
                    lu.personnePronom = outil->personne;
                }
                break;
            case Effet::Negation:
                lu.negation = 1;
                break;
            case Effet::Que:
                lu.que = true;
                break;
            case Effet::Reflechi:
                if (mot[n - 1] == '\'' && outil->personne == 2)
                    sApostrophe = true;
                else
                    lu.pronominale = 1;
                break;
            }
            return;
        }
        // The parts after the verb's hyphen.
        for (std::size_t i = lv; i < n;) {
            std::size_t fin = i + 1;
            while (fin < n && mot[fin] != '-')
                ++fin;
            int p = -1;
            switch (SuiteDe(mot + i + 1, fin - i - 1, p)) {
            case Suite::Sujet:
                lu.personnePronom = p;
                lu.interrogative = 1;
                sujetVu = true;
                break;
            case Suite::NousVous:
                // lavons-nous: the imperative, unless the text asks a
                // question (mangeons-nous ?).
                if (question) {
                    lu.personnePronom = p;
                    sujetVu = true;
                } else {
                    lu.imperatif = p;
                    lu.pronominale = 1;
                }
                break;
            case Suite::Toi:
                lu.imperatif = p;
                lu.pronominale = 1;
                break;
            case Suite::Objet:
                if (lu.imperatif == -1)
                    lu.imperatif = 6;
                break;
            case Suite::T: // the pronoun after it marks the question
            case Suite::Aucune:
                break;
            }
            i = fin;
        }
    });
    if (sApostrophe)
        lu.pronominale = 1;
}

// Calls `f(mot, n, cle)` for each verb word that Lit kept in `lu.mots`
// (a length byte, the index's key, the word, a zero byte), in order.
template <typename F> void CAnalyseur::PourChaqueMotLu(const TexteLu& lu, F&& f) {
    const char* mot = lu.mots.data();
    const char* const fin = mot + lu.mots.size();
    while (mot < fin) {
        const std::size_t n = static_cast<unsigned char>(*mot);
        CIndexFormes::Cle cleIndex;
        std::memcpy(&cleIndex.hache, mot + 1, sizeof cleIndex.hache);
        f(mot + 1 + sizeof cleIndex.hache, n, cleIndex);
        mot += 1 + sizeof cleIndex.hache + n + 1;
    }
}

void CAnalyseur::PrepareFiches(const TexteLu& lu) const {
    const CIndexFormes* index = base_ ? base_->IndexFormes.get() : nullptr;
    if (!index)
        return;
    PourChaqueMotLu(lu, [index](const char*, std::size_t, CIndexFormes::Cle cleIndex) {
        index->PrepareFiche(cleIndex);
    });
}

CLecture CAnalyseur::Analyse(const TexteLu& lu) {
    Reinitialise();
    if (lu.vide)
        return {};
    personnePronom = lu.personnePronom;
    negation = lu.negation;
    pronominale = lu.pronominale;
    interrogative = lu.interrogative;
    PourChaqueMotLu(lu, [&](const char* mot, std::size_t n, CIndexFormes::Cle cleIndex) {
        TraiteVerbe(mot, n, cleIndex, lu);
    });
    Resout();
    // Without a verb, what the text said (its pronoun's person, a negation)
    // is still told.
    CLecture lecture;
    lecture.verbe = verbe;
    lecture.temps = temps;
    lecture.personne = personne;
    lecture.personnePronom = personnePronom;
    lecture.negation = negation;
    lecture.pronominale = pronominale;
    lecture.interrogative = interrogative;
    return lecture;
}

void CAnalyseur::TraiteVerbe(const char* mot, std::size_t n, CIndexFormes::Cle cleIndex,
                             const TexteLu& contexte) {
    if (n == 0)
        return;
    const int accents = accentsExacts_ ? 1 : 0;
    const CIndexFormes* index = base_->IndexFormes.get();
    if (!index) {
        // Without the index (tables loaded in another order), the scan's
        // one reading.
        int v = -1, t = -1, r = -1;
        if (base_->ChercheForme(mot, &v, &t, &r, accents))
            AppliqueVerbe(v, t, r);
        return;
    }
    LectureTrouvee lectures[kMaxLectures];
    const int nb =
        index->Lectures(std::string_view(mot, n), cleIndex, accents, lectures, kMaxLectures);
    if (nb == 1) {
        AppliqueVerbe(lectures[0].lecture.verbe, lectures[0].lecture.temps,
                      lectures[0].lecture.personne);
        return; // nothing to choose
    }
    if (nb == 0)
        return;

    // The key of each reading: lower is better, one field per rule.
    const bool apresAuxiliaire = verbeAux != -1;
    auto cle = [&](const LectureTrouvee& l, int ordre) -> std::uint64_t {
        const int t = l.lecture.temps, r = l.lecture.personne;
        std::uint64_t contexteRang = 0;
        if (apresAuxiliaire)
            contexteRang = t == kTempsParticipePasse ? 0 : 1;
        else if (contexte.imperatif != -1)
            contexteRang =
                t == kTempsImperatifPresent && (contexte.imperatif == 6 || r == contexte.imperatif) ? 0
                                                                                               : 1;
        else if (personnePronom != -1)
            contexteRang = EstPersonnel(t) && r == personnePronom ? 0
                           : t == kTempsParticipePasse                 ? 2
                                                                  : 1;
        // "que" asks for a subjunctive even against the spelling (qu'il eut,
        // typed without its circumflex); without it, the indicative and the
        // conditional only come before the other moods of a same spelling.
        const bool subjonctif = !contexte.que || EstSubjonctifSimple(t);
        const bool mode = contexte.que || (EstPersonnel(t) && !EstSubjonctifSimple(t));
        // The auxiliaries carry the pronominal voice of the verb after them.
        const bool voix = !pronominale || l.lecture.verbe <= kVerbeEtre ||
                          (base_->Verbes[l.lecture.verbe].Voix & kVoixPronominale) != 0;
        return contexteRang << 40 | std::uint64_t{!subjonctif} << 39 |
               std::uint64_t{!l.exacte} << 38 | std::uint64_t{!mode} << 37 |
               std::uint64_t{!voix} << 36 | std::uint64_t{index->Rang(l.lecture.verbe)} << 16 |
               static_cast<std::uint64_t>(ordre);
    };
    int meilleure = 0;
    std::uint64_t meilleureCle = cle(lectures[0], 0);
    for (int i = 1; i < nb; ++i) {
        const std::uint64_t c = cle(lectures[i], i);
        if (c < meilleureCle) {
            meilleureCle = c;
            meilleure = i;
        }
    }
    const Lecture& l = lectures[meilleure].lecture;
    AppliqueVerbe(l.verbe, l.temps, l.personne);
}

void CAnalyseur::AppliqueVerbe(int v, int t, int r) {
    if (verbeAux != -1 && t == kTempsParticipePasse) {
        // The participle after an auxiliary is the main verb, "avoir" and
        // "être" included: j'ai eu, tu aurais eu, j'ai été.
        verbe = v;
        temps = t;
        personne = r;
    } else if (v == kVerbeAvoir) {
        if (verbeAux == kVerbeAvoir && tempsAux == kTempsParticipePasse) {
            // "eu" then a form of "avoir": the participle was the main verb.
            verbe = kVerbeAvoir;
            temps = kTempsParticipePasse;
            personne = personneAux;
            tempsAux = t;
            personneAux = r;
        } else if (verbeAux == kVerbeAvoir) {
            tempsAux = t;
            personneAux = r;
        } else if (verbeAux == kVerbeEtre) {
            // A form of "être" then one of "avoir": "être" was the main verb.
            verbe = kVerbeEtre;
            temps = tempsAux;
            personne = personneAux;
            verbeAux = kVerbeAvoir;
            tempsAux = t;
            personneAux = r;
        } else {
            verbeAux = kVerbeAvoir;
            tempsAux = t;
            personneAux = r;
        }
    } else if (v == kVerbeEtre) {
        if (verbeAux == kVerbeAvoir) {
            verbe = kVerbeEtre;
            temps = t;
            personne = r;
        } else {
            verbeAux = kVerbeEtre;
            tempsAux = t;
            personneAux = r;
        }
    } else {
        // Any other verb; a later verb word replaces an earlier one.
        verbe = v;
        temps = t;
        personne = r;
    }
}

void CAnalyseur::Resout() {
    // 1. The auxiliary word was the only verb.
    if (verbe == -1 && verbeAux != -1) {
        verbe = verbeAux;
        temps = tempsAux;
        personne = personneAux;
        verbeAux = -1;
        tempsAux = -1;
        personneAux = -1;
    }
    // 2. An auxiliary and a main verb: the compound tense of the auxiliary's
    // simple tense (0->1, 2->3, ..., 14->15); any other tense keeps the one
    // found for the main word.
    if (verbeAux != -1) {
        if (tempsAux >= 0 && tempsAux <= 14 && tempsAux % 2 == 0)
            temps = tempsAux + 1;
        personne = personneAux;
    }
    // 3. The pronoun decides the person.
    if (personnePronom != -1)
        personne = personnePronom;
}

} // namespace quorvel
