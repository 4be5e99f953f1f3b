#include "recognition/Analogie.h"

#include <algorithm>
#include <cstring>

#include "recognition/Analyseur.h"
#include "recognition/ChercheForme.h"
#include "recognition/LettresFrancaises.h"
#include "recognition/MotsTapes.h"

namespace quorvel {

namespace {

// The verb that names each model, as data/varnok.txt's comments name them
// (tools/build_models.py); a test checks that the two agree.
const char* const kExemples[] = {
    "",
    "avoir",
    "\xEAtre",
    "",
    "",
    "luire",
    "aimer",
    "placer",
    "manger",
    "lever",
    "c\xE9"
    "der",
    "appeler",
    "acheter",
    "cr\xE9"
    "er",
    "abr\xE9ger",
    "appr\xE9"
    "cier",
    "payer",
    "nettoyer",
    "envoyer",
    "finir",
    "ha\xEFr",
    "",
    "aller",
    "tenir",
    "acqu\xE9rir",
    "sentir",
    "v\xEAtir",
    "couvrir",
    "cueillir",
    "assaillir",
    "faillir",
    "bouillir",
    "dormir",
    "courir",
    "mourir",
    "servir",
    "fuir",
    "ou\xEFr",
    "recevoir",
    "voir",
    "pourvoir",
    "savoir",
    "devoir",
    "pouvoir",
    "\xE9mouvoir",
    "pleuvoir",
    "falloir",
    "valoir",
    "vouloir",
    "asseoir",
    "",
    "surseoir",
    "choir",
    "rendre",
    "prendre",
    "battre",
    "mettre",
    "peindre",
    "joindre",
    "craindre",
    "vaincre",
    "traire",
    "faire",
    "plaire",
    "conna\xEEtre",
    "na\xEEtre",
    "pa\xEEtre",
    "cro\xEEtre",
    "croire",
    "boire",
    "clore",
    "conclure",
    "absoudre",
    "coudre",
    "moudre",
    "suivre",
    "vivre",
    "lire",
    "contredire",
    "rire",
    "\xE9"
    "crire",
    "suffire",
    "conduire",
    "payer",
    "dire",
    "g\xE9sir",
    "pr\xE9voir",
    "r\xE9soudre",
    "taire",
    "rompre",
    "foutre",
    "bruiner",
    "entraider",
    "accro\xEEtre",
    "maudire",
    "confire",
    "circoncire",
    "inclure",
    "pr\xE9valoir",
    "d\xE9pecer",
    "rapi\xE9"
    "cer",
    "recro\xEEtre",
    "assoir",
    "asseoir",
    "amu\xEFr",
    "chauvir",
    "d\xE9"
    "choir",
    "\xE9"
    "choir",
    "seoir",
    "frire",
    "bruire",
    "sourdre",
    "stup\xE9"
    "faire",
    "chaloir",
    "apparoir",
    "",
    "occire",
    "f\xE9rir",
    "ester",
    "advenir",
    "c\xE9"
    "der",
    "assoir",
    "verglacer",
    "neiger",
    "abr\xE9ger",
    "connaitre",
    "naitre",
    "paitre",
    "croitre",
    "accroitre",
    "mouvoir",
    "g\xE9sir",
    "plaire",
};
constexpr int kNbExemples = static_cast<int>(sizeof kExemples / sizeof kExemples[0]);

// The present indicative of the model has its six persons: a model that a
// new verb can take. The impersonal and defective models (falloir, the
// weather verbs, échoir...) guess nothing and are guessed for nothing.
bool ModeleComplet(const CBaseVerbes& base, int modele) {
    if (modele == kSansModele || modele == kVerbeDefectif || modele > base.NbModeles)
        return false;
    const ModeleConjugaison& m = base.Modeles[modele - 1];
    for (int r = 0; r < kPersonnes; ++r)
        if (m.Champs[r + 1][kTempsIndicatifPresent][0] == 'x')
            return false;
    return true;
}

int GroupeModele(const CBaseVerbes& base, int modele) {
    if (modele < 1 || modele > base.NbModeles)
        return 0;
    const char g = base.Modeles[modele - 1].Champs[0][3][0];
    return g >= '1' && g <= '3' ? g - '0' : 0;
}

std::string Inverse(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

std::size_t PrefixeCommun(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// `mot` ends with `terminaison` whose "." stand for one same run of letters
// (the letters that the model's pattern captures): the stem before it and
// the run, or false.
bool FinitPar(std::string_view mot, std::string_view terminaison, std::string_view& radical,
              std::string& capture) {
    const auto points =
        static_cast<std::size_t>(std::count(terminaison.begin(), terminaison.end(), '.'));
    const std::size_t lettres = terminaison.size() - points;
    for (std::size_t l = points ? 1 : 0; l <= (points ? 4u : 0u); ++l) {
        const std::size_t n = lettres + points * l;
        if (n > mot.size())
            break;
        std::size_t i = mot.size() - n;
        const std::size_t debut = i;
        capture.clear();
        bool ok = true;
        for (char c : terminaison) {
            if (c == '.') {
                std::string_view run = mot.substr(i, l);
                if (capture.empty())
                    capture = run;
                else if (capture != run)
                    ok = false;
                i += l;
            } else if (mot[i++] != c) {
                ok = false;
            }
            if (!ok)
                break;
        }
        if (ok) {
            radical = mot.substr(0, debut);
            return true;
        }
    }
    return false;
}

// The prefixes that French builds verbs with, written backwards (as the
// reversed infinitives hold them): re, dé, sur...
bool Prefixe(std::string_view inverse) {
    static const char* const kPrefixes[] = {
        "a",   "ab",    "ac",    "ad",     "af",  "ag",     "al",      "am",     "an",     "ap",
        "ar",  "as",    "at",    "com",    "con", "contre", "contre-", "d\xE9",  "d\xE9s", "des",
        "dis", "\xE9",  "ef",    "em",     "en",  "entr",   "entre",   "entre-", "ex",     "im",
        "in",  "inter", "m\xE9", "m\xE9s", "par", "per",    "pour",    "pr\xE9", "pro",    "r",
        "ra",  "re",    "r\xE9", "res",    "sou", "sous",   "sur",     "tr\xE9", "trans",  "sub",
    };
    const std::string mot(inverse.rbegin(), inverse.rend());
    for (const char* p : kPrefixes)
        if (mot == p)
            return true;
    return false;
}

bool MemeTexte(const char* a, const std::string& b, bool plier) {
    if (!plier)
        return b == a;
    char x[kTailleForme], y[kTailleForme];
    if (std::strlen(a) >= sizeof x || b.size() >= sizeof y)
        return false;
    std::strcpy(x, a);
    std::strcpy(y, b.c_str());
    CBaseVerbes::OteAccents(x);
    CBaseVerbes::OteAccents(y);
    return Egaux(x, y);
}

} // namespace

// --- The small database of a guessed verb.

CVerbeDevine::CVerbeDevine(const CBaseVerbes& base, std::string_view infinitif, int modele) {
    base_.Verbes = std::make_unique<EntreeVerbe[]>(3);
    base_.Modeles = std::make_unique<ModeleConjugaison[]>(3);
    const int nbTemps = std::min<int>(base.NbTemps, kMaxTemps);
    base_.NomsTemps = std::make_unique<char[][kTailleNomTemps]>(kMaxTemps);
    base_.Pronoms = std::make_unique<char[][kPersonnes][kTailleLibelle]>(kMaxTemps);
    if (base.NomsTemps)
        std::memcpy(base_.NomsTemps.get(), base.NomsTemps.get(),
                    sizeof(char[kTailleNomTemps]) * static_cast<std::size_t>(nbTemps));
    if (base.Pronoms)
        std::memcpy(base_.Pronoms.get(), base.Pronoms.get(),
                    sizeof(char[kPersonnes][kTailleLibelle]) * static_cast<std::size_t>(nbTemps));
    base_.NbTemps = nbTemps;
    base_.NbVerbes = 3;
    base_.NbModeles = 3;
    base_.Charge = kChargeTemps | kChargeVerbes | kChargeModeles;
    for (int v : {kVerbeAvoir, kVerbeEtre}) {
        base_.Verbes[v] = base.Verbes[v];
        base_.Verbes[v].Modele = static_cast<std::uint8_t>(v + 1);
        base_.Modeles[v] = base.Modeles[base.Verbes[v].Modele - 1];
    }
    Change(base, infinitif, modele);
}

void CVerbeDevine::Change(const CBaseVerbes& base, std::string_view infinitif, int modele) {
    modele_ = modele;
    EntreeVerbe& e = base_.Verbes[kVerbeDevine];
    e = EntreeVerbe{};
    const std::size_t n = std::min<std::size_t>(infinitif.size(), kTailleInfinitif - 1);
    std::memcpy(e.Infinitif, infinitif.data(), n);
    e.Infinitif[n] = '\0';
    e.Auxiliaire = 1;
    // Before a vowel the pronoun is elided (j'upload); an h of a borrowed
    // word is aspirated (je hacke), a y before a vowel a consonant.
    e.Elision = n > 0 && lettres::EstVoyelle(e.Infinitif[0]) && e.Infinitif[0] != 'y' ? 1 : 0;
    e.Transitif = 0;
    e.Intransitif = 0;
    e.Voix = kVoixActive;
    e.Modele = 3;
    if (modele >= 1 && modele <= base.NbModeles)
        base_.Modeles[2] = base.Modeles[modele - 1];
    else
        e.Modele = kSansModele;
}

// --- The reference endings.

struct CAnalogie::Fins {
    struct Fin {
        std::string inverse; // the infinitive, last letter first
        int modele;
    };
    std::vector<Fin> fins;           // first entries with a complete model, sorted
    std::vector<std::string> connus; // every infinitive of the list, reversed, sorted
    std::vector<int> parModele;      // verbs of each model among the references

    bool Connu(const std::string& inverse) const {
        return std::binary_search(connus.begin(), connus.end(), inverse);
    }
};

CAnalogie::CAnalogie(const CBaseVerbes& base) : base_(base) {}
CAnalogie::~CAnalogie() = default;

const CAnalogie::Fins& CAnalogie::Donnees() const {
    if (fins_)
        return *fins_;
    auto f = std::make_unique<Fins>();
    f->parModele.assign(static_cast<std::size_t>(base_.NbModeles) + 1, 0);
    if (base_.Charge & kChargeVerbes) {
        f->connus.reserve(static_cast<std::size_t>(base_.NbVerbes));
        for (int v = 0; v < base_.NbVerbes; ++v)
            f->connus.push_back(Inverse(base_.Verbes[v].Infinitif));
        std::sort(f->connus.begin(), f->connus.end());
        std::vector<std::string> vus; // infinitives already counted
        for (int v = 0; v < base_.NbVerbes; ++v) {
            const EntreeVerbe& e = base_.Verbes[v];
            if (!(base_.Charge & kChargeModeles) || !ModeleComplet(base_, e.Modele))
                continue;
            f->fins.push_back({Inverse(e.Infinitif), e.Modele});
        }
        // The first entry of an infinitive only: stable sort keeps list order.
        std::stable_sort(
            f->fins.begin(), f->fins.end(),
            [](const Fins::Fin& a, const Fins::Fin& b) { return a.inverse < b.inverse; });
        f->fins.erase(std::unique(f->fins.begin(), f->fins.end(),
                                  [](const Fins::Fin& a, const Fins::Fin& b) {
                                      return a.inverse == b.inverse;
                                  }),
                      f->fins.end());
        for (const Fins::Fin& fin : f->fins)
            ++f->parModele[static_cast<std::size_t>(fin.modele)];
    }
    fins_ = std::move(f);
    return *fins_;
}

bool CAnalogie::FormeDeVerbe(std::string_view inf) {
    if (inf.size() < 4 || inf.size() >= static_cast<std::size_t>(kTailleInfinitif))
        return false;
    const std::string_view fin = inf.substr(inf.size() - 2);
    if (fin != "er" && fin != "ir" && fin != "re" && fin != "\xEFr")
        return false;
    bool voyelle = false;
    for (std::size_t i = 0; i < inf.size(); ++i) {
        const char c = inf[i];
        if (c == '-' || c == '\'') {
            if (i == 0 || i + 3 >= inf.size() || inf[i - 1] == '-' || inf[i - 1] == '\'')
                return false;
            continue;
        }
        if (!lettres::EstLettre(c))
            return false;
        if (i >= 2 && c == inf[i - 1] && c == inf[i - 2])
            return false;
        if (i + 2 < inf.size() && lettres::EstVoyelle(c) && c != 'y')
            voyelle = true;
    }
    return voyelle;
}

Devinette CAnalogie::DevineModele(std::string_view infinitif, int exclu) const {
    Devinette d;
    const Fins& f = Donnees();
    if (f.fins.empty() || infinitif.empty())
        return d;
    const std::string inverse = Inverse(infinitif);
    const std::string exclue =
        exclu >= 0 && exclu < base_.NbVerbes && (base_.Charge & kChargeVerbes)
            ? Inverse(base_.Verbes[exclu].Infinitif)
            : std::string();
    const auto& fins = f.fins;
    auto compte = [&](std::size_t i) { return exclue.empty() || fins[i].inverse != exclue; };
    const std::size_t pos = static_cast<std::size_t>(
        std::lower_bound(fins.begin(), fins.end(), inverse,
                         [](const Fins::Fin& a, const std::string& b) { return a.inverse < b; }) -
        fins.begin());
    // The longest ending shared with a reference verb: that of a neighbour
    // in the sorted order.
    std::size_t longueur = 0;
    for (std::size_t i = pos; i-- > 0;)
        if (compte(i)) {
            longueur = PrefixeCommun(inverse, fins[i].inverse);
            break;
        }
    for (std::size_t i = pos; i < fins.size(); ++i)
        if (compte(i)) {
            longueur = std::max(longueur, PrefixeCommun(inverse, fins[i].inverse));
            break;
        }
    if (longueur < 2)
        return d;
    // The verbs that share it lie around `pos`. Among them, a verb that the
    // infinitive is built on (re|partir: partir) decides alone; when the
    // infinitive is the whole shared ending, the verbs built on it with a
    // prefix of French (re|celer, dé|celer, not fi|celer) come first.
    std::vector<int> parModele(f.parModele.size(), 0);
    auto partage = [&](std::size_t i) {
        return PrefixeCommun(inverse, fins[i].inverse) >= longueur;
    };
    std::size_t debut = pos, fin = pos;
    while (debut > 0 && partage(debut - 1))
        --debut;
    while (fin < fins.size() && partage(fin))
        ++fin;
    auto vote = [&](auto&& retenu) {
        bool un = false;
        for (std::size_t i = debut; i < fin; ++i)
            if (compte(i) && retenu(fins[i].inverse)) {
                ++parModele[static_cast<std::size_t>(fins[i].modele)];
                un = true;
            }
        return un;
    };
    const bool base = vote([&](const std::string& r) { return r.size() == longueur; });
    const bool prefixe = !base && longueur == inverse.size() && vote([&](const std::string& r) {
        return Prefixe(std::string_view(r).substr(longueur));
    });
    if (!base && !prefixe)
        vote([](const std::string&) { return true; });
    for (std::size_t m = 1; m < parModele.size(); ++m) {
        if (parModele[m] == 0)
            continue;
        const bool mieux = parModele[m] > d.appuis ||
                           (parModele[m] == d.appuis &&
                            f.parModele[m] > f.parModele[static_cast<std::size_t>(d.modele)]);
        if (mieux) {
            d.modele = static_cast<int>(m);
            d.appuis = parModele[m];
        }
    }
    d.longueur = static_cast<int>(longueur);
    return d;
}

const char* CAnalogie::Exemple(int modele) {
    return modele >= 0 && modele < kNbExemples ? kExemples[modele] : "";
}

std::vector<std::string> CAnalogie::InfinitifsPossibles(std::string_view mot) const {
    struct Candidat {
        std::string infinitif;
        Devinette devinette;
        int groupe;
    };
    std::vector<Candidat> candidats;
    const Fins& f = Donnees();
    if (mot.empty() || mot.size() >= static_cast<std::size_t>(kTailleForme) ||
        !(base_.Charge & kChargeModeles))
        return {};
    const std::string typed(mot);
    std::string capture, infinitif;
    std::string_view radical;
    std::unique_ptr<CVerbeDevine> essai;
    char forme[kTailleForme];
    for (int m = 1; m <= base_.NbModeles; ++m) {
        if (f.parModele[static_cast<std::size_t>(m)] == 0)
            continue;
        const ModeleConjugaison& modele = base_.Modeles[m - 1];
        const char* motif = modele.Champs[0][1];
        if (motif[0] != '-')
            continue;
        for (int t : kTempsRecherche)
            for (int r = 0; r < kPersonnes; ++r) {
                const char* terminaison = modele.Champs[r + 1][t];
                if (terminaison[0] == 'x' || (terminaison[0] == 'p' && terminaison[1] == '\0'))
                    continue;
                if (!FinitPar(mot, terminaison, radical, capture))
                    continue;
                infinitif.assign(radical);
                for (const char* c = motif + 1; *c; ++c)
                    if (*c == '.')
                        infinitif += capture;
                    else
                        infinitif += *c;
                if (!FormeDeVerbe(infinitif) || f.Connu(Inverse(infinitif)))
                    continue;
                bool deja = false;
                for (const Candidat& c : candidats)
                    deja = deja || c.infinitif == infinitif;
                if (deja)
                    continue;
                // The guessed model must give the word back, in some tense
                // and person (accents folded: the text may lack them).
                const Devinette d = DevineModele(infinitif);
                if (d.modele == 0)
                    continue;
                if (essai)
                    essai->Change(base_, infinitif, d.modele);
                else
                    essai = std::make_unique<CVerbeDevine>(base_, infinitif, d.modele);
                bool donne = false;
                for (int t2 : kTempsRecherche)
                    for (int r2 = 0; r2 < kPersonnes && !donne; ++r2)
                        if (moteur::FormeSimple(essai->Base(), CVerbeDevine::kVerbeDevine, t2, r2, forme,
                                                      sizeof forme, 0) &&
                            forme[0] && MemeTexte(forme, typed, true))
                            donne = true;
                if (donne)
                    candidats.push_back({infinitif, d, GroupeModele(base_, d.modele)});
            }
    }
    std::stable_sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) {
        const int ga = a.groupe == 0 ? 4 : a.groupe, gb = b.groupe == 0 ? 4 : b.groupe;
        if (ga != gb)
            return ga < gb;
        // The fewest letters added to the word (nous unfollowions:
        // unfollower before unfollowier).
        if (a.infinitif.size() != b.infinitif.size())
            return a.infinitif.size() < b.infinitif.size();
        if (a.devinette.longueur != b.devinette.longueur)
            return a.devinette.longueur > b.devinette.longueur;
        return a.devinette.appuis > b.devinette.appuis;
    });
    std::vector<std::string> infinitifs;
    for (Candidat& c : candidats)
        infinitifs.push_back(std::move(c.infinitif));
    return infinitifs;
}

std::vector<CAnalogie::Regularisation> CAnalogie::Regularisations(std::string_view mot) const {
    std::vector<Regularisation> resultat;
    if (!(base_.Charge & kChargeModeles) || !(base_.Charge & kChargeVerbes))
        return resultat;
    const Fins& f = Donnees();
    std::string capture, infinitif;
    std::string_view radical;
    // The models of the regular verbs: aimer, finir, rendre.
    for (int m : {6, 19, 53}) {
        if (m > base_.NbModeles)
            continue;
        const ModeleConjugaison& modele = base_.Modeles[m - 1];
        const char* motif = modele.Champs[0][1];
        for (int t : kTempsRecherche)
            for (int r = 0; r < kPersonnes; ++r) {
                const char* terminaison = modele.Champs[r + 1][t];
                if (terminaison[0] == 'x' || !FinitPar(mot, terminaison, radical, capture) ||
                    radical.size() < 2)
                    continue;
                infinitif.assign(radical);
                infinitif += motif + 1;
                if (!f.Connu(Inverse(infinitif)))
                    continue;
                for (int v = 0; v < base_.NbVerbes; ++v)
                    if (infinitif == base_.Verbes[v].Infinitif) {
                        if (base_.Verbes[v].Modele != m)
                            resultat.push_back({v, t, r});
                        break;
                    }
            }
    }
    return resultat;
}

bool CAnalogie::Reconnait(std::string_view texte, bool accentsExacts,
                          LectureDevinee& lecture) const {
    const std::size_t zero = texte.find('\0');
    if (zero != std::string_view::npos)
        texte = texte.substr(0, zero);
    const int accents = accentsExacts ? 1 : 0;
    for (const MotTape& mot : MotsTapes(texte)) {
        const std::string& m = mot.minuscules;
        int v, t, r;
        if (m.empty() || ChercheForme(base_, m.c_str(), &v, &t, &r, accents))
            continue; // a known verb reads it
        for (const std::string& infinitif : InfinitifsPossibles(m)) {
            const Devinette d = DevineModele(infinitif);
            CVerbeDevine verbe(base_, infinitif, d.modele);
            CAnalyseur analyseur(verbe.Base(), accentsExacts);
            const CLecture l = analyseur.Analyse(texte);
            if (l.verbe != CVerbeDevine::kVerbeDevine)
                continue;
            lecture.infinitif = infinitif;
            lecture.modele = d.modele;
            lecture.lecture = l;
            return true;
        }
    }
    return false;
}

} // namespace quorvel
