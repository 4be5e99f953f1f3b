#include "rebuild/Rebuild.h"

#include <cstdint>
#include <sstream>
#include <string_view>
#include <sys/stat.h>

#include "database/BlockFormat.h"
#include "platform/Fichier.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

// Longest line (without its line end) of each source, as the bounded line
// reader of the format allows: 79 bytes with the line feed and the zero for
// verbs and tense names, 20 for person labels, 150 for model sections.
constexpr std::size_t kLigneVerbe = 77;
constexpr std::size_t kLigneTemps = 77;
constexpr std::size_t kLigneLibelle = kTailleLibelle - 2;
constexpr std::size_t kLigneModele = 148;
constexpr std::size_t kSansLimite = std::string::npos;

// One line of a text source: its characters without the line end, whether a
// line end closed it, and whether it was longer than the limit it was read
// with (then only the first limit + 1 characters are kept).
struct Ligne {
    std::string texte;
    bool finDeLigne = false;
    bool tropLongue = false;
    int numero = 0;
};

// Reads the next line. A line ends at a line feed, a carriage return
// followed by a line feed, or a lone carriage return (files from old Macs).
// False at the end of the source or on a read error (the stream is then bad).
bool LitLigne(std::istream& source, Ligne& ligne, std::size_t limite) {
    ligne.texte.clear();
    ligne.finDeLigne = false;
    ligne.tropLongue = false;
    char c;
    bool lu = false;
    while (source.get(c)) {
        lu = true;
        if (c == '\n' || c == '\r') {
            if (c == '\r' && source.peek() == '\n')
                source.get(c);
            ligne.finDeLigne = true;
            break;
        }
        if (ligne.texte.size() <= limite || limite == kSansLimite)
            ligne.texte += c;
        else
            ligne.tropLongue = true;
    }
    if (ligne.texte.size() > limite)
        ligne.tropLongue = true;
    if (source.bad())
        return false;
    if (lu)
        ++ligne.numero;
    return lu;
}

bool EstCommentaire(const Ligne& ligne) {
    return !ligne.texte.empty() && ligne.texte[0] == '#';
}

// Column of a verb line: the character at `position`, or 0 past its end.
char Colonne(const std::string& texte, std::size_t position) {
    return position < texte.size() ? texte[position] : '\0';
}

// Model number from `position`: leading blanks skipped, digits up to the
// first other character. -1 when there is no number or it names no model
// the table can hold (0 is "no model", 255 a defective verb).
int NumeroModele(const std::string& texte, std::size_t position) {
    while (position < texte.size() && (texte[position] == ' ' || texte[position] == '\t'))
        ++position;
    if (position >= texte.size() || texte[position] < '0' || texte[position] > '9')
        return -1;
    int valeur = 0;
    while (position < texte.size() && texte[position] >= '0' && texte[position] <= '9') {
        valeur = valeur * 10 + (texte[position] - '0');
        if (valeur > 255)
            return -1;
        ++position;
    }
    if (valeur > kMaxModeles && valeur != kVerbeDefectif)
        return -1;
    return valeur;
}

// An infinitive is text: no control character (a zero byte, an escape
// sequence) and no byte that cp1252 leaves undefined.
bool InfinitifLisible(std::string_view infinitif) {
    for (char c : infinitif) {
        const auto o = static_cast<unsigned char>(c);
        if (o < 0x20 || o == 0x7F || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D)
            return false;
    }
    return true;
}

void Refuse(BilanConversion& bilan, const Ligne& ligne, const char* raison) {
    NoteRefus(bilan, ligne.numero, raison);
}

// The end of every conversion: the closing zero, and whether the block is whole.
bool Termine(std::istream& source, std::ostream& cible, BilanConversion& bilan) {
    if (source.bad())
        bilan.erreurLecture = true;
    cible.put('\0');
    return !bilan.erreurLecture && bilan.depassement.empty() && static_cast<bool>(cible);
}

} // namespace

bool ConvertitVerbes(std::istream& source, std::ostream& cible, BilanConversion& bilan) {
    std::string precedent;
    Ligne ligne;
    int nbVerbes = 0;
    while (LitLigne(source, ligne, kLigneVerbe)) {
        const std::string& t = ligne.texte;
        if (EstCommentaire(ligne) || t.empty())
            continue;
        if (ligne.tropLongue) {
            Refuse(bilan, ligne, "ligne trop longue");
            continue;
        }
        // The infinitive ends at the first tab among the first 38 characters.
        std::size_t l = t.substr(0, kTailleInfinitif).find('\t');
        if (l == std::string::npos || l == 0) {
            Refuse(bilan, ligne, "infinitif absent ou trop long");
            continue;
        }
        if (!InfinitifLisible(std::string_view(t).substr(0, l))) {
            Refuse(bilan, ligne, "caract\xE8re interdit dans l'infinitif");
            continue;
        }
        const int modele = NumeroModele(t, l + 15);
        if (modele < 0) {
            Refuse(bilan, ligne, "num\xE9ro de mod\xE8le invalide");
            continue;
        }
        if (nbVerbes == kMaxVerbes) {
            bilan.depassement = "plus de " + std::to_string(kMaxVerbes) + " verbes (ligne " +
                                std::to_string(ligne.numero) + ")";
            break;
        }
        ++nbVerbes;
        std::string infinitif = t.substr(0, l);
        std::size_t p = 0;
        if (!precedent.empty() && precedent[0] == infinitif[0]) {
            while (p < l - 1 && p < precedent.size() && precedent[p] == infinitif[p])
                ++p;
        }
        cible.put(static_cast<char>(l));
        cible.put(static_cast<char>(p));
        cible.write(infinitif.data() + p, static_cast<std::streamsize>(l - p));

        std::uint8_t flags = 0;
        char auxiliaire = Colonne(t, l + 1);
        if (auxiliaire >= '1' && auxiliaire <= '3')
            flags |= static_cast<std::uint8_t>(auxiliaire - '0');
        const std::uint8_t bits[6] = {kFlagElision, kFlagTransitif, kFlagIntransitif,
                                      kFlagActive,  kFlagPassive,   kFlagPronominale};
        for (int k = 0; k < 6; ++k)
            if (Colonne(t, l + 3 + 2 * k) == '1')
                flags |= bits[k];
        cible.put(static_cast<char>(flags));
        cible.put(static_cast<char>(modele));
        precedent = infinitif;
        ++bilan.convertis;
    }
    return Termine(source, cible, bilan);
}

bool ConvertitTemps(std::istream& source, std::ostream& cible, BilanConversion& bilan) {
    Ligne ligne;
    int nbTemps = 0;
    while (LitLigne(source, ligne, kLigneTemps)) {
        if (ligne.texte.empty() || ligne.texte[0] != kDebutTemps)
            continue;
        // Six labels follow, whatever they begin with.
        const Ligne tete = ligne;
        std::string libelles;
        const char* raison = tete.tropLongue || tete.texte.size() > kTailleNomTemps
                                 ? "nom de temps trop long"
                                 : nullptr;
        int p = 0;
        for (; p < kPersonnes && LitLigne(source, ligne, kLigneLibelle); ++p) {
            if (ligne.tropLongue && !raison)
                raison = "libell\xE9 trop long";
            libelles += ligne.texte;
            libelles += kFinLibelle;
        }
        if (p < kPersonnes && !raison)
            raison = "temps sans ses six personnes";
        if (raison) {
            Refuse(bilan, tete, raison);
            continue;
        }
        if (nbTemps == kMaxTemps) {
            bilan.depassement = "plus de " + std::to_string(kMaxTemps) + " temps (ligne " +
                                std::to_string(tete.numero) + ")";
            break;
        }
        ++nbTemps;
        cible << tete.texte << kDebutTemps << libelles;
        ++bilan.convertis;
    }
    return Termine(source, cible, bilan);
}

bool ConvertitModeles(std::istream& source, std::ostream& cible, BilanConversion& bilan) {
    Ligne ligne;
    int nbSections = 0;
    while (LitLigne(source, ligne, kLigneModele)) {
        if (EstCommentaire(ligne))
            continue;
        if (ligne.tropLongue) {
            Refuse(bilan, ligne, "ligne trop longue");
            continue;
        }
        int champs = 1;
        for (char& c : ligne.texte)
            if (c == '\t') {
                c = kFinChamp;
                ++champs;
            }
        // A section with another number of fields would shift every field
        // after it, and a blank line every model after it.
        if (champs != kChampsSection) {
            Refuse(bilan, ligne, "section sans ses 21 champs");
            continue;
        }
        if (nbSections == kMaxModeles * kSectionsModele) {
            bilan.depassement = "plus de " + std::to_string(kMaxModeles) + " mod\xE8les (ligne " +
                                std::to_string(ligne.numero) + ")";
            break;
        }
        ++nbSections;
        // The line feed becomes the end of the section; a last line without
        // one still ends its section instead of losing its last character.
        cible << ligne.texte << kFinSection;
        ++bilan.convertis;
    }
    if (bilan.depassement.empty() && nbSections % kSectionsModele != 0)
        NoteRefus(bilan, ligne.numero, "dernier mod\xE8le sans ses 7 sections");
    return Termine(source, cible, bilan);
}

bool ConvertitVersion(std::istream& source, std::ostream& cible, BilanConversion& bilan) {
    Ligne ligne;
    while (LitLigne(source, ligne, kSansLimite)) {
        cible << ligne.texte;
        if (ligne.finDeLigne)
            cible << '\n';
        ++bilan.convertis;
    }
    return Termine(source, cible, bilan);
}

namespace {

// The real sources hold 1 to 226 KB; anything this large is not one of them
// (a link to /dev/zero, a sparse file) and would only exhaust the memory.
constexpr std::size_t kTailleMaxSource = std::size_t{16} << 20;
// A block with refused lines that is less than a quarter of the one it
// replaces is taken for a source that is not one.
constexpr std::uintmax_t kRapportMinimal = 4;

} // namespace

ResultatConversion ConvertitFichier(FonctionConversion conversion, const std::string& source,
                                    const std::string& cible, BilanConversion& bilan) {
    std::string texte;
    const ResultatFichier lu = LitFichier(source, kTailleMaxSource, texte);
    if (lu.erreur == ErreurFichier::Absent)
        return ResultatConversion::SourceAbsente;
    if (!lu) {
        bilan.erreurLecture = true;
        return ResultatConversion::ErreurLecture;
    }
    std::istringstream entree(std::move(texte));
    std::ostringstream bloc;
    const bool complet = conversion(entree, bloc, bilan);
    if (bilan.erreurLecture)
        return ResultatConversion::ErreurLecture;
    if (!bilan.depassement.empty())
        return ResultatConversion::Capacite;
    if (!complet)
        return ResultatConversion::ErreurEcriture;
    // A source in another encoding (UTF-16) or of another kind has all or
    // most of its lines refused: its block would empty the table it
    // replaces. A source made shorter on purpose has no refused line.
    const std::string nouveau = bloc.str();
    struct stat ancien;
    if (bilan.convertis == 0 ||
        (bilan.nbRefusees > 0 && stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode) &&
         static_cast<std::uintmax_t>(nouveau.size()) * kRapportMinimal <
             static_cast<std::uintmax_t>(ancien.st_size)))
        return ResultatConversion::TropPeuConverti;

    // A link at the output is replaced, never followed: the rebuild writes
    // its own files, not whatever a link names.
    const ResultatFichier ecrit = RemplaceFichier(cible, nouveau, LienFichier::Remplacer);
    switch (ecrit.erreur) {
    case ErreurFichier::Aucune:
        return ResultatConversion::Ok;
    case ErreurFichier::Ecriture:
        return ResultatConversion::ErreurEcriture;
    default:
        return ResultatConversion::CreationImpossible;
    }
}

void NoteRefus(BilanConversion& bilan, int numero, std::string raison) {
    ++bilan.nbRefusees;
    if (bilan.refusees.size() < BilanConversion::kRefuseesGardees)
        bilan.refusees.push_back({numero, std::move(raison)});
}

std::string ResumeRefus(const std::string& source, const BilanConversion& bilan) {
    constexpr std::size_t kMontrees = BilanConversion::kRefuseesGardees;
    const std::size_t n = bilan.nbRefusees;
    std::string texte = source + " : " + std::to_string(n) +
                        (n > 1 ? " lignes refus\xE9"
                                 "es"
                               : " ligne refus\xE9"
                                 "e");
    for (std::size_t i = 0; i < bilan.refusees.size() && i < kMontrees; ++i)
        texte += (i ? ", ligne " : " : ligne ") + std::to_string(bilan.refusees[i].numero) + " (" +
                 bilan.refusees[i].raison + ")";
    if (n > kMontrees)
        texte += ", \x85";
    return texte;
}

const EtapeReconstruction kEtapesReconstruction[4] = {
    {"verbe.txt", "verbe.bin", ConvertitVerbes,
     "Mise \xE0 jour base verbe effectu\xE9"
     "e"},
    {"pronom.txt", "pronom.bin", ConvertitTemps,
     "Mise \xE0 jour base pronom effectu\xE9"
     "e"},
    {"varnok.txt", "varnok.bin", ConvertitModeles,
     "Mise \xE0 jour base varnok effectu\xE9"
     "e"},
    {"version.txt", "version.bin", ConvertitVersion,
     "Mise \xE0 jour base version effectu\xE9"
     "e"},
};

BilanReconstruction ExecuteReconstruction() {
    BilanReconstruction resultat;
    auto message = [&resultat](std::string texte) {
        resultat.avis.push_back({std::move(texte), false});
    };
    auto erreur = [&resultat](std::string texte) {
        resultat.avis.push_back({std::move(texte), true});
    };
    message("Mise \xE0 jour des bases");
    // Temporary files that a killed run left beside the outputs.
    for (const EtapeReconstruction& etape : kEtapesReconstruction)
        BalaieTemporaires(etape.cible);
    bool sansRefus = true;
    for (const EtapeReconstruction& etape : kEtapesReconstruction) {
        BilanConversion bilan;
        const ResultatConversion conversion =
            ConvertitFichier(etape.conversion, etape.source, etape.cible, bilan);
        // The refused lines of a step in one message, before its outcome.
        if (!bilan.refusees.empty()) {
            erreur(ResumeRefus(etape.source, bilan));
            sansRefus = false;
        }
        switch (conversion) {
        case ResultatConversion::Ok:
            message(etape.messageFait);
            break;
        case ResultatConversion::SourceAbsente:
            message(Chaine(IDS_FICHIER));
            return resultat;
        case ResultatConversion::CreationImpossible:
            message(Chaine(IDS_CREATION));
            return resultat;
        case ResultatConversion::ErreurEcriture:
            erreur(std::string(Chaine(IDS_ECRITURE)) + " : " + etape.cible);
            return resultat;
        case ResultatConversion::ErreurLecture:
            erreur(std::string(Chaine(IDS_LECTURE)) + " : " + etape.source);
            return resultat;
        case ResultatConversion::Capacite:
            erreur(std::string(etape.source) + " : " + bilan.depassement);
            return resultat;
        case ResultatConversion::TropPeuConverti:
            erreur(std::string(etape.source) + " : " + std::to_string(bilan.convertis) +
                   " entr\xE9"
                   "e(s) convertie(s), " +
                   etape.cible + " n'est pas remplac\xE9");
            return resultat;
        }
    }
    message("Mise \xE0 jour toutes bases effectu\xE9"
            "e");
    resultat.reussi = sansRefus;
    return resultat;
}

} // namespace quorvel
