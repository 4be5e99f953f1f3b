#include "rebuild/Rebuild.h"

#include <fstream>
#include <string_view>

#include "database/BlockFormat.h"
#include "platform/Messages.h"
#include "resources/StringTable.h"

namespace quorvel {

namespace {

// One line of a text source: its characters without the line end, and
// whether a line feed ended it. A carriage return before the line feed is
// dropped, as text mode does.
struct Ligne {
    std::string texte;
    bool finDeLigne = false;
};

bool LitLigne(std::istream& source, Ligne& ligne) {
    ligne.texte.clear();
    ligne.finDeLigne = false;
    if (!std::getline(source, ligne.texte)) {
        return false;
    }
    ligne.finDeLigne = !source.eof();
    if (!ligne.texte.empty() && ligne.texte.back() == '\r')
        ligne.texte.pop_back();
    return ligne.finDeLigne || !ligne.texte.empty();
}

bool EstCommentaire(const Ligne& ligne) {
    return !ligne.texte.empty() && ligne.texte[0] == '#';
}

// Column of a verb line: the character at `position`, or 0 past its end.
char Colonne(const std::string& texte, std::size_t position) {
    return position < texte.size() ? texte[position] : '\0';
}

// Model number from `position`: leading blanks skipped, digits up to the
// first other character. Numbers above 255 cannot be stored in the byte:
// such a verb gets no model rather than the model its low bits would name.
unsigned NumeroModele(const std::string& texte, std::size_t position) {
    while (position < texte.size() && (texte[position] == ' ' || texte[position] == '\t'))
        ++position;
    unsigned valeur = 0;
    while (position < texte.size() && texte[position] >= '0' && texte[position] <= '9') {
        valeur = valeur * 10 + static_cast<unsigned>(texte[position] - '0');
        if (valeur > 255)
            return kSansModele;
        ++position;
    }
    return valeur;
}

} // namespace

bool ConvertitVerbes(std::istream& source, std::ostream& cible) {
    std::string precedent;
    Ligne ligne;
    while (LitLigne(source, ligne)) {
        const std::string& t = ligne.texte;
        if (EstCommentaire(ligne))
            continue;
        // The infinitive ends at the first tab among the first 38 characters;
        // a line without one (blank lines included) or starting with one is
        // not a verb.
        std::size_t l = t.substr(0, kTailleInfinitif).find('\t');
        if (l == std::string::npos || l == 0)
            continue;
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
        cible.put(static_cast<char>(NumeroModele(t, l + 15)));
        precedent = infinitif;
    }
    cible.put('\0');
    return static_cast<bool>(cible);
}

bool ConvertitTemps(std::istream& source, std::ostream& cible) {
    Ligne ligne;
    while (LitLigne(source, ligne)) {
        if (ligne.texte.empty() || ligne.texte[0] != kDebutTemps)
            continue;
        cible << ligne.texte << kDebutTemps;
        // Six labels follow, whatever they begin with. A file that ends
        // before them gets empty labels, so that the record stays whole.
        for (int p = 0; p < kPersonnes; ++p) {
            Ligne libelle;
            if (LitLigne(source, libelle))
                cible << libelle.texte;
            cible << kFinLibelle;
        }
    }
    cible.put('\0');
    return static_cast<bool>(cible);
}

bool ConvertitModeles(std::istream& source, std::ostream& cible) {
    Ligne ligne;
    while (LitLigne(source, ligne)) {
        if (EstCommentaire(ligne))
            continue;
        for (char& c : ligne.texte)
            if (c == '\t')
                c = kFinChamp;
        // The line feed becomes the end of the section; a last line without
        // one still ends its section instead of losing its last character.
        cible << ligne.texte << kFinSection;
    }
    cible.put('\0');
    return static_cast<bool>(cible);
}

bool ConvertitVersion(std::istream& source, std::ostream& cible) {
    Ligne ligne;
    while (LitLigne(source, ligne)) {
        cible << ligne.texte;
        if (ligne.finDeLigne)
            cible << '\n';
    }
    cible.put('\0');
    return static_cast<bool>(cible);
}

ResultatConversion ConvertitFichier(FonctionConversion conversion, const std::string& source,
                                    const std::string& cible) {
    std::ifstream entree(source, std::ios::binary);
    if (!entree)
        return ResultatConversion::SourceAbsente;
    std::ofstream sortie(cible, std::ios::binary | std::ios::trunc);
    if (!sortie)
        return ResultatConversion::CreationImpossible;
    bool ecrit = conversion(entree, sortie);
    sortie.close();
    if (!ecrit || sortie.fail())
        return ResultatConversion::ErreurEcriture;
    return ResultatConversion::Ok;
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

bool ExecuteReconstruction() {
    AfficheMessage("Mise \xE0 jour des bases");
    for (const EtapeReconstruction& etape : kEtapesReconstruction) {
        switch (ConvertitFichier(etape.conversion, etape.source, etape.cible)) {
        case ResultatConversion::Ok:
            AfficheMessage(etape.messageFait);
            break;
        case ResultatConversion::SourceAbsente:
            AfficheChaine(IDS_FICHIER);
            return false;
        case ResultatConversion::CreationImpossible:
            AfficheChaine(IDS_CREATION);
            return false;
        case ResultatConversion::ErreurEcriture:
            AfficheChaine(IDS_ECRITURE);
            return false;
        }
    }
    AfficheMessage("Mise \xE0 jour toutes bases effectu\xE9"
                   "e");
    return true;
}

} // namespace quorvel
