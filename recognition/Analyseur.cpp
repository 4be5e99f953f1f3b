#include "recognition/Analyseur.h"

#include <cstring>

#include "app/Parametres.h"
#include "database/BaseVerbes.h"
#include "recognition/ChercheForme.h"

namespace quorvel {

namespace {

constexpr int kAvoir = 0;
constexpr int kEtre = 1;
constexpr int kParticipePasse = 20;

// Subject pronouns and negation words, compared in lower case.
enum class Effet { Personne, Negation };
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
    {"ni", Effet::Negation, 0},    {"pas", Effet::Negation, 0},
};
constexpr std::size_t kLongueurMotOutil = 5; // "elles"

// Lower case of one cp1252 byte: A-Z, the accented capitals 0xC0-0xDE
// (but the multiplication sign 0xD7), and Š Œ Ž Ÿ.
char Minuscule(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<char>(u + 0x10);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

// The subject pronoun or negation word that `mot` is in lower case, or null.
const MotOutil* MotOutilDe(const char* mot) {
    std::size_t n = ::strnlen(mot, kLongueurMotOutil + 1);
    if (n == 0 || n > kLongueurMotOutil)
        return nullptr;
    char minuscules[kLongueurMotOutil + 1];
    for (std::size_t i = 0; i < n; ++i)
        minuscules[i] = Minuscule(mot[i]);
    minuscules[n] = '\0';
    for (const MotOutil& m : kMotsOutils)
        if (std::strcmp(minuscules, m.mot) == 0)
            return &m;
    return nullptr;
}

} // namespace

CAnalyseur::CAnalyseur(const CBaseVerbes& base, const CParametres& parametres)
    : parametres(&parametres), base(&base) {}

bool CAnalyseur::EstSeparateur(char c) {
    switch (c) {
    case ' ':
    case '\'':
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

int CAnalyseur::Reinitialise() {
    personne = -1;
    temps = -1;
    verbe = -1;
    verbeAux = -1;
    tempsAux = -1;
    personneAux = -1;
    negation = 0;
    personnePronom = -1;
    return 1;
}

int CAnalyseur::Analyse(const char* texte) {
    return Analyse(texte ? std::string_view(texte) : std::string_view());
}

int CAnalyseur::Analyse(std::string_view texte) {
    // A zero byte ends the text, as it ends a C string.
    std::size_t zero = texte.find('\0');
    if (zero != std::string_view::npos)
        texte = texte.substr(0, zero);
    // 1. An empty text changes nothing.
    if (texte.empty())
        return 0;
    // 2.
    Reinitialise();
    // 3. Each character is appended to the current word before it is looked
    // at. Only the first kTailleForme characters are kept: a longer word
    // cannot be a pronoun, a negation word or a form (ChercheForme would find
    // nothing), so it is ignored without being searched.
    char mot[kTailleForme + 1];
    std::size_t longueur = 0; // characters of the word, kept or not
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (longueur < static_cast<std::size_t>(kTailleForme))
            mot[longueur] = c;
        ++longueur;
        if (!EstSeparateur(c) && i + 1 != texte.size())
            continue;
        // 3.1 The word is complete; it loses a final separator other than
        // the apostrophe.
        if (EstSeparateur(c) && c != '\'')
            --longueur;
        if (longueur < static_cast<std::size_t>(kTailleForme)) {
            mot[longueur] = '\0';
            TraiteMot(mot);
        }
        // 3.4
        longueur = 0;
    }
    // 4.
    Resout();
    return verbe != -1 ? 1 : 0;
}

void CAnalyseur::TraiteMot(const char* mot) {
    // 3.2 Pronouns and negation words, in lower case.
    if (const MotOutil* m = MotOutilDe(mot)) {
        if (m->effet == Effet::Personne)
            personnePronom = m->personne;
        else
            negation = 1;
        return;
    }
    // 3.3 Any other word, as typed; an unknown word is ignored.
    if (!base || !mot[0])
        return;
    const int accents = parametres && parametres->Accent == 1 ? 1 : 0;
    int v = -1, t = -1, r = -1;
    if (base->ChercheForme(mot, &v, &t, &r, accents))
        AppliqueVerbe(v, t, r);
}

void CAnalyseur::AppliqueVerbe(int v, int t, int r) {
    if (v == kAvoir) {
        if (verbeAux == kAvoir && tempsAux == kParticipePasse) {
            // "eu" then a form of "avoir": the participle was the main verb.
            verbe = kAvoir;
            temps = kParticipePasse;
            personne = personneAux;
            tempsAux = t;
            personneAux = r;
        } else if (verbeAux == kAvoir) {
            tempsAux = t;
            personneAux = r;
        } else if (verbeAux == kEtre) {
            // A form of "être" then one of "avoir": "être" was the main verb.
            verbe = kEtre;
            temps = tempsAux;
            personne = personneAux;
            verbeAux = kAvoir;
            tempsAux = t;
            personneAux = r;
        } else {
            verbeAux = kAvoir;
            tempsAux = t;
            personneAux = r;
        }
    } else if (v == kEtre) {
        if (verbeAux == kAvoir) {
            // "j'ai été": "été" is the main verb.
            verbe = kEtre;
            temps = t;
            personne = r;
        } else {
            verbeAux = kEtre;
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
