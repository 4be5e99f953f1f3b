// The default command: the conjugation of the verbs given, or of every verb
// with --tout, as tables for a terminal or as tab-separated lines.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/TablePrinter.h"
#include "cli/Terminal.h"
#include "cli/TsvWriter.h"
#include "platform/Codec.h"
#include "recognition/Analyseur.h"
#include "recognition/IndexFormes.h"

namespace quorvel::cli {

const char* const kOptionsConjugaison =
    "--negative --interrogative --pronominale --passive --feminin --auxiliaire --temps --tsv "
    "--tout --couleur";

namespace {

// The entries whose infinitive is `infinitif` (cp1252), in table order.
std::vector<int> Entrees(const CBaseVerbes& base, const std::string& infinitif) {
    std::vector<int> entrees;
    if (infinitif.empty() || infinitif.size() >= kTailleInfinitif)
        return entrees;
    for (int v = 0; v < base.NbVerbes; ++v)
        if (infinitif == base.Verbes[v].Infinitif)
            entrees.push_back(v);
    return entrees;
}

// Why `verbe` cannot be conjugated with the voice and the auxiliary that
// `formes` ask for (cp1252: "Le verbe aller n'a pas de voix pronominale."),
// or an empty text when it can. The pronominal voice takes "être".
std::string Refus(const EntreeVerbe& verbe, std::int32_t formes) {
    const std::string nom = std::string("Le verbe ") + verbe.Infinitif;
    if ((formes & VOIX_PRONOMINALE) && !(verbe.Voix & kVoixPronominale))
        return nom + " n'a pas de voix pronominale.";
    if ((formes & VOIX_PASSIVE) && !(verbe.Voix & kVoixPassive))
        return nom + " n'a pas de voix passive.";
    const bool pronominale = (formes & VOIX_PRONOMINALE) || !(verbe.Voix & kVoixActive);
    const bool avoir = !pronominale && (verbe.Auxiliaire == 1 || verbe.Auxiliaire == 3);
    const bool etre = pronominale || verbe.Auxiliaire == 2 || verbe.Auxiliaire == 3;
    if ((formes & AUXILIAIRE_AVOIR) && !avoir)
        return nom + (pronominale ? " se conjugue avec \xEAtre \xE0 la voix pronominale."
                                  : " ne se conjugue pas avec avoir.");
    if ((formes & AUXILIAIRE_ETRE) && !etre)
        return nom + " ne se conjugue pas avec \xEAtre.";
    return {};
}

// "de" before a word, elided where the verb's first sound asks for it
// (forme d'affûter, forme de hacher).
std::string De(const EntreeVerbe& verbe) {
    return std::string(verbe.Elision == 1 ? "d'" : "de ") + verbe.Infinitif;
}

// The verb that recognition chooses for `texte` (cp1252), as the search
// page would with its default settings (accents folded), and the tense of
// that reading; false when it finds none. Sets the index of forms the first
// time: an infinitive alone never needs it.
bool Reconnait(CBaseVerbes& base, const std::string& texte, int& verbe, int& temps) {
    if (!base.IndexFormes)
        ConstruitIndexFormes(base);
    CAnalyseur analyseur(base);
    const CLecture lecture = analyseur.Analyse(texte);
    if (!lecture)
        return false;
    verbe = lecture.verbe;
    temps = lecture.temps;
    return verbe >= 0 && verbe < base.NbVerbes;
}

} // namespace

int CommandeConjugaison(const OptionsLigne& options, CBaseVerbes& base) {
    if (options.tout && !options.arguments.empty())
        return ErreurUsage("--tout ne prend pas de verbe");
    if (!options.tout && options.arguments.empty())
        return ErreurUsage("");
    if ((options.formes & VOIX_PASSIVE) && (options.formes & VOIX_PRONOMINALE))
        return ErreurUsage("les options --passive et --pronominale s'excluent");

    const bool couleurs = !options.tsv && UtiliseCouleurs(options.couleur, stdout);
    bool premier = true;
    CSortieTampon sortie;
    // The entries that cannot take the voice or the auxiliary asked for are
    // left out; the first reason is kept for the message when none is left.
    std::string refus;
    auto ecritEntree = [&](int v) {
        const std::string raison = Refus(base.Verbes[v], options.formes);
        if (!raison.empty()) {
            if (refus.empty())
                refus = raison;
            return false;
        }
        const std::int32_t formes = FormesDuVerbe(base.Verbes[v].Voix, options.formes);
        if (options.tsv) {
            EcritTsv(sortie.Tampon(), base, v, formes, options.temps);
        } else {
            if (!premier)
                sortie.Tampon() += "\n";
            EcritTableau(sortie.Tampon(), base, v, formes, options.temps, couleurs);
        }
        premier = false;
        sortie.VideSiPlein();
        return true;
    };
    // A note on stderr, after what stdout already holds.
    auto note = [&](const std::string& utf8) {
        sortie.Vide();
        std::fflush(stdout);
        std::fputs(utf8.c_str(), stderr);
    };

    if (options.tout) {
        for (int v = 0; v < base.NbVerbes; ++v)
            ecritEntree(v);
        return sortie.Echec() ? kEchec : kSucces;
    }
    int statut = kSucces;
    for (const std::string& argument : options.arguments) {
        // An argument that cp1252 cannot hold names no entry.
        bool complet = true;
        const std::string texte = Utf8VersCp1252(argument, &complet);
        std::vector<int> entrees;
        if (complet) {
            entrees = Entrees(base, texte);
            int verbe, temps;
            if (entrees.empty() && Reconnait(base, texte, verbe, temps)) {
                entrees = Entrees(base, base.Verbes[verbe].Infinitif);
                // "mange : forme de manger (Impératif Présent)"
                char nomTemps[kTailleNomTemps];
                std::string texteNote = Utf8Affichable(argument) + " : forme " +
                                        Cp1252VersUtf8(De(base.Verbes[verbe]));
                if (base.NomTemps(temps, nomTemps, sizeof nomTemps))
                    texteNote += " (" + Cp1252VersUtf8(nomTemps) + ")";
                note(texteNote + "\n");
            }
        }
        if (entrees.empty()) {
            note("Verbe inconnu : " + Utf8Affichable(argument) + "\n");
            statut = kEchec;
            continue;
        }
        refus.clear();
        bool ecrit = false;
        for (int v : entrees)
            ecrit |= ecritEntree(v);
        if (!ecrit) {
            note(Cp1252VersUtf8(refus) + "\n");
            statut = kEchec;
        }
    }
    if (sortie.Echec())
        statut = kEchec;
    return statut;
}

} // namespace quorvel::cli
