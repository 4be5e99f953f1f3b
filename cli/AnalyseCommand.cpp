#include "cli/AnalyseCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/Parametres.h"
#include "cli/Commands.h"
#include "database/BaseVerbes.h"
#include "platform/Codec.h"
#include "recognition/Analyseur.h"

namespace quorvel::cli {

namespace {

bool Egal(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The output, written in large blocks.
class Sortie {
public:
    ~Sortie() { Vide(); }
    std::string& Tampon() { return tampon_; }
    void VideSiPlein() {
        if (tampon_.size() >= (1u << 16))
            Vide();
    }
    void Vide() {
        if (!tampon_.empty() &&
            std::fwrite(tampon_.data(), 1, tampon_.size(), stdout) != tampon_.size())
            echec_ = true;
        tampon_.clear();
    }
    bool Echec() {
        Vide();
        return echec_ || std::fflush(stdout) != 0 || std::ferror(stdout);
    }

private:
    std::string tampon_;
    bool echec_ = false;
};

// The text as typed, in cp1252, with the bytes that would break the line or
// its fields escaped; appended as UTF-8.
void AjouteTexte(std::string& ligne, std::string_view texteCp1252) {
    std::string echappe;
    echappe.reserve(texteCp1252.size());
    for (char c : texteCp1252) {
        switch (c) {
        case '\t':
            echappe += "\\t";
            break;
        case '\n':
            echappe += "\\n";
            break;
        case '\r':
            echappe += "\\r";
            break;
        case '\\':
            echappe += "\\\\";
            break;
        case '\0':
            echappe += "\\0";
            break;
        default:
            echappe += c;
        }
    }
    ligne += Cp1252VersUtf8(echappe);
}

// Analyses one text (UTF-8) and appends its output line.
void AnalyseUnTexte(CAnalyseur& analyseur, const CBaseVerbes& base, std::string_view texteUtf8,
                    std::string& ligne) {
    std::string texte = Utf8VersCp1252(texteUtf8);
    // Each text on its own: an empty text leaves the fields reset, not those
    // of the text before it.
    analyseur.Reinitialise();
    int resultat = analyseur.Analyse(std::string_view(texte));

    char infinitif[kTailleInfinitif];
    char nomTemps[kTailleNomTemps];
    base.Infinitif(analyseur.verbe, infinitif, sizeof infinitif);
    base.NomTemps(analyseur.temps, nomTemps, sizeof nomTemps);

    AjouteTexte(ligne, texte);
    ligne += '\t';
    ligne += resultat ? '1' : '0';
    ligne += '\t';
    ligne += std::to_string(analyseur.verbe);
    ligne += '\t';
    ligne += Cp1252VersUtf8(infinitif);
    ligne += '\t';
    ligne += std::to_string(analyseur.temps);
    ligne += '\t';
    ligne += Cp1252VersUtf8(nomTemps);
    ligne += '\t';
    ligne += std::to_string(analyseur.personne);
    ligne += '\t';
    ligne += std::to_string(analyseur.negation);
    ligne += '\n';
}

// One text per line of standard input (a final "\r" is dropped).
void AnalyseEntree(CAnalyseur& analyseur, const CBaseVerbes& base, Sortie& sortie) {
    char* ligne = nullptr;
    std::size_t capacite = 0;
    ssize_t n;
    while ((n = ::getline(&ligne, &capacite, stdin)) >= 0) {
        std::size_t longueur = static_cast<std::size_t>(n);
        if (longueur > 0 && ligne[longueur - 1] == '\n')
            --longueur;
        if (longueur > 0 && ligne[longueur - 1] == '\r')
            --longueur;
        AnalyseUnTexte(analyseur, base, std::string_view(ligne, longueur), sortie.Tampon());
        sortie.VideSiPlein();
    }
    std::free(ligne);
}

} // namespace

bool EstCommandeAnalyse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (Egal(argv[i], "--analyse"))
            return true;
        if (!Egal(argv[i], "--accents"))
            return false;
    }
    return false;
}

int CommandeAnalyse(int argc, char** argv) {
    bool accents = false;
    bool analyse = false;
    bool finOptions = false; // "--": what follows is text, "-" included
    int i = 1;
    for (; i < argc && !finOptions; ++i) {
        if (Egal(argv[i], "--analyse"))
            analyse = true;
        else if (Egal(argv[i], "--accents"))
            accents = true;
        else if (Egal(argv[i], "--"))
            finOptions = true;
        else
            break;
    }
    if (!analyse)
        return ErreurUsage("");
    if (i >= argc)
        return ErreurUsage("--analyse demande des textes, ou - pour l'entr\xC3\xA9" "e standard");
    const bool entree = !finOptions && argc - i == 1 && Egal(argv[i], "-");

    CBaseVerbes base;
    if (!base.ChargeTemps() || !base.ChargeVerbes() || !base.ChargeModeles())
        return kEchec;
    CParametres parametres;
    parametres.Accent = accents ? 1 : 0;
    CAnalyseur analyseur;
    analyseur.SetBase(base);
    analyseur.SetParametres(parametres);

    Sortie sortie;
    if (entree) {
        AnalyseEntree(analyseur, base, sortie);
    } else {
        for (; i < argc; ++i) {
            AnalyseUnTexte(analyseur, base, argv[i], sortie.Tampon());
            sortie.VideSiPlein();
        }
    }
    return sortie.Echec() ? kEchec : kSucces;
}

} // namespace quorvel::cli
