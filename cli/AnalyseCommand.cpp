#include "cli/AnalyseCommand.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "database/BaseVerbes.h"
#include "database/Chargement.h"
#include "platform/Codec.h"
#include "recognition/Analyseur.h"
#include "recognition/IndexFormes.h"
#include "settings/Parametres.h"

namespace quorvel::cli {

namespace {

bool Egal(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// Appends `texte` (UTF-8) with the bytes that would break the line or its
// fields escaped: tab, line feed, carriage return, backslash and zero.
void AjouteEchappe(std::string& sortie, std::string_view texte) {
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        if (c >= 0x20 && c != '\\')
            continue; // letters, and everything else that needs no escape
        const char* echappe;
        switch (texte[i]) {
        case '\t':
            echappe = "\\t";
            break;
        case '\n':
            echappe = "\\n";
            break;
        case '\r':
            echappe = "\\r";
            break;
        case '\\':
            echappe = "\\\\";
            break;
        case '\0':
            echappe = "\\0";
            break;
        default:
            continue;
        }
        sortie.append(texte.data() + debut, i - debut);
        sortie.append(echappe, 2);
        debut = i + 1;
    }
    sortie.append(texte.data() + debut, texte.size() - debut);
}

bool Ascii(std::string_view texte) {
    for (char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Analyses texts one at a time and writes their lines. The UTF-8 infinitives
// and tense names are converted once.
class CAnalyseTextes {
public:
    CAnalyseTextes(const CBaseVerbes& base, CAnalyseur& analyseur)
        : base_(base), analyseur_(analyseur), infinitifs_(base.NbVerbes) {
        char nom[kTailleNomTemps];
        for (int t = 0; t < base.NbTemps && t < kMaxTemps; ++t) {
            base.NomTemps(t, nom, sizeof nom);
            nomsTemps_[t] = Cp1252VersUtf8(nom);
        }
    }

    // Analyses one text (UTF-8) and appends its output line to `sortie`.
    void Analyse(std::string_view texteUtf8, std::string& sortie) {
        // An ASCII text is the same in cp1252; any other goes through the
        // codec, and its echo shows what the analyser saw ("?" for a
        // character that cp1252 cannot hold).
        const bool ascii = Ascii(texteUtf8);
        std::string_view texte = texteUtf8;
        bool refuse = false;
        if (!ascii) {
            // Composed first; a character that cp1252 cannot hold spoils its
            // word. A text that is not UTF-8 is refused: nothing is recognised.
            refuse = !SaisieVersCp1252(texteUtf8, cp1252_);
            texte = cp1252_;
        }
        // Each text on its own: an empty text leaves the fields reset, not
        // those of the text before it.
        analyseur_.Reinitialise();
        const int resultat = analyseur_.Analyse(texte);

        if (ascii) {
            AjouteEchappe(sortie, texteUtf8);
        } else if (refuse) {
            AjouteEchappe(sortie, echo_ = Cp1252VersUtf8(
                                      Utf8VersCp1252(texteUtf8, nullptr, kCaractereInconnu)));
        } else {
            if (echo_.size() < texte.size() * 3)
                echo_.resize(texte.size() * 3);
            AjouteEchappe(sortie, std::string_view(echo_.data(),
                                                   static_cast<std::size_t>(
                                                       EcritCp1252EnUtf8(texte, echo_.data()) -
                                                       echo_.data())));
        }
        // The nine other fields, assembled in a local buffer.
        const std::string& infinitif = Infinitif(analyseur_.verbe);
        const std::string& nomTemps = NomTemps(analyseur_.temps);
        char champs[128 + kTailleInfinitif * 3 + kTailleNomTemps * 3];
        char* p = champs;
        auto ajoute = [&p](std::string_view texte) {
            std::memcpy(p, texte.data(), texte.size());
            p += texte.size();
        };
        auto nombre = [&p](int n) { p = std::to_chars(p, p + 12, n).ptr; };
        ajoute(resultat ? "\t1\t" : "\t0\t");
        nombre(analyseur_.verbe);
        *p++ = '\t';
        ajoute(infinitif);
        *p++ = '\t';
        nombre(analyseur_.temps);
        *p++ = '\t';
        ajoute(nomTemps);
        *p++ = '\t';
        nombre(analyseur_.personne);
        *p++ = '\t';
        nombre(analyseur_.negation);
        *p++ = '\t';
        nombre(analyseur_.pronominale);
        *p++ = '\t';
        nombre(analyseur_.interrogative);
        *p++ = '\n';
        sortie.append(champs, static_cast<std::size_t>(p - champs));
    }

private:
    const std::string& NomTemps(int temps) const {
        static const std::string kAucun;
        if (temps < 0 || temps >= base_.NbTemps || temps >= kMaxTemps)
            return kAucun;
        return nomsTemps_[temps];
    }

    const std::string& Infinitif(int verbe) {
        static const std::string kAucun;
        if (verbe < 0 || verbe >= static_cast<int>(infinitifs_.size()))
            return kAucun;
        std::string& utf8 = infinitifs_[verbe];
        if (utf8.empty()) {
            char infinitif[kTailleInfinitif];
            base_.Infinitif(verbe, infinitif, sizeof infinitif);
            utf8 = Cp1252VersUtf8(infinitif);
        }
        return utf8;
    }

    const CBaseVerbes& base_;
    CAnalyseur& analyseur_;
    std::vector<std::string> infinitifs_;
    std::string nomsTemps_[kMaxTemps];
    std::string cp1252_, echo_;
};

// One text per line of standard input (a final "\r" is dropped).
void AnalyseEntree(CAnalyseTextes& textes, CSortieTampon& sortie) {
    char* ligne = nullptr;
    std::size_t capacite = 0;
    ssize_t n;
    while ((n = ::getline(&ligne, &capacite, stdin)) >= 0) {
        std::size_t longueur = static_cast<std::size_t>(n);
        if (longueur > 0 && ligne[longueur - 1] == '\n')
            --longueur;
        if (longueur > 0 && ligne[longueur - 1] == '\r')
            --longueur;
        textes.Analyse(std::string_view(ligne, longueur), sortie.Tampon());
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
        return ErreurUsage("--analyse demande des textes, ou - pour l'entr\xC3\xA9"
                           "e standard");
    const bool entree = !finOptions && argc - i == 1 && Egal(argv[i], "-");

    CBaseVerbes base;
    if (!ChargeBase(base))
        return kEchec;
    ConstruitIndexFormes(base);
    CParametres parametres;
    parametres.Accent = accents ? 1 : 0;
    CAnalyseur analyseur;
    analyseur.SetBase(base);
    analyseur.SetParametres(parametres);

    CAnalyseTextes textes(base, analyseur);
    CSortieTampon sortie;
    if (entree) {
        AnalyseEntree(textes, sortie);
    } else {
        for (; i < argc; ++i) {
            textes.Analyse(argv[i], sortie.Tampon());
            sortie.VideSiPlein();
        }
    }
    return sortie.Echec() ? kEchec : kSucces;
}

} // namespace quorvel::cli
