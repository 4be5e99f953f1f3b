#include "cli/Options.h"

#include <cstring>

#include "cli/Commands.h"
#include "database/BaseVerbes.h"

namespace quorvel::cli {

const DescriptionOption kDescriptionsOptions[] = {
    {"--negative", "forme négative"},
    {"--interrogative", "forme interrogative"},
    {"--pronominale", "voix pronominale (pour un verbe qui l'admet)"},
    {"--passive", "voix passive (pour un verbe qui l'admet)"},
    {"--feminin", "sujet féminin : elle, elles, participes accordés au féminin"},
    {"--auxiliaire=AUX", "auxiliaire des temps composés d'un verbe qui admet les deux :\n"
                         "avoir ou etre (sans cela, son auxiliaire habituel)"},
    {"--temps N", "seulement le temps N (0 à 20, dans l'ordre des tableaux)"},
    {"--tsv", "une ligne par entrée, temps (0-20) et personne (0-5), en colonnes\n"
              "séparées par des tabulations : verbe (numéro), infinitif, temps,\n"
              "personne, mot (sans pronom), phrase"},
    {"--tout", "tous les verbes de la base, dans l'ordre de la base"},
    {"--couleur=QUAND", "terminaisons en couleur : auto (sur un terminal), always, never"},
};
const int kNbDescriptionsOptions =
    static_cast<int>(sizeof kDescriptionsOptions / sizeof kDescriptionsOptions[0]);

namespace {

struct Drapeau {
    const char* nom;
    std::int32_t forme;
};

const Drapeau kDrapeaux[] = {
    {"--negative", FORME_NEGATIVE},
    {"--interrogative", FORME_INTERROGATIVE},
    {"--pronominale", VOIX_PRONOMINALE},
    {"--passive", VOIX_PASSIVE},
    {"--feminin", FORME_FEMININ},
};

void Note(OptionsLigne& options, const std::string& nom) {
    for (const std::string& d : options.donnees)
        if (d == nom)
            return;
    options.donnees.push_back(nom);
}

// A whole decimal number without sign or blank.
bool Entier(const std::string& texte, int& valeur) {
    if (texte.empty() || texte.size() > 3)
        return false;
    valeur = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + (c - '0');
    }
    return true;
}

} // namespace

bool AnalyseLigne(int argc, const char* const* argv, const Commande* commandes, int nbCommandes,
                  OptionsLigne& options, std::string& erreur) {
    bool finOptions = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (finOptions || argument.size() < 2 || argument[0] != '-') {
            options.arguments.push_back(argument);
            continue;
        }
        if (argument == "--") {
            finOptions = true;
            continue;
        }
        // "--nom=valeur" or "--nom".
        std::string nom = argument;
        std::string valeur;
        bool avecValeur = false;
        std::size_t egal = argument.find('=');
        if (egal != std::string::npos) {
            nom = argument.substr(0, egal);
            valeur = argument.substr(egal + 1);
            avecValeur = true;
        }
        auto sansValeur = [&]() {
            if (avecValeur)
                erreur = "l'option " + nom + " ne prend pas de valeur";
            return !avecValeur;
        };
        auto prendValeur = [&]() {
            if (avecValeur)
                return true;
            if (i + 1 >= argc) {
                erreur = "l'option " + nom + " attend une valeur";
                return false;
            }
            valeur = argv[++i];
            return true;
        };

        if (nom == "--help" || nom == "-h") {
            if (!sansValeur())
                return false;
            options.aide = true;
            continue;
        }
        if (nom == "--version") {
            if (!sansValeur())
                return false;
            options.version = true;
            continue;
        }
        bool trouve = false;
        for (const Drapeau& d : kDrapeaux)
            if (nom == d.nom) {
                if (!sansValeur())
                    return false;
                options.formes |= d.forme;
                trouve = true;
            }
        if (!trouve && nom == "--tsv") {
            if (!sansValeur())
                return false;
            options.tsv = trouve = true;
        }
        if (!trouve && nom == "--tout") {
            if (!sansValeur())
                return false;
            options.tout = trouve = true;
        }
        if (!trouve && nom == "--temps") {
            if (!prendValeur())
                return false;
            int temps;
            if (!Entier(valeur, temps) || temps > 20) {
                erreur = "--temps attend un numéro de temps de 0 à 20, pas « " + valeur + " »";
                return false;
            }
            options.temps = temps;
            trouve = true;
        }
        if (!trouve && nom == "--auxiliaire") {
            if (!prendValeur())
                return false;
            options.formes &= ~(AUXILIAIRE_AVOIR | AUXILIAIRE_ETRE);
            if (valeur == "avoir")
                options.formes |= AUXILIAIRE_AVOIR;
            else if (valeur == "etre" || valeur == "être")
                options.formes |= AUXILIAIRE_ETRE;
            else {
                erreur = "--auxiliaire attend avoir ou etre, pas « " + valeur + " »";
                return false;
            }
            trouve = true;
        }
        if (!trouve && nom == "--couleur") {
            if (!prendValeur())
                return false;
            if (valeur == "auto")
                options.couleur = Couleur::Auto;
            else if (valeur == "always")
                options.couleur = Couleur::Toujours;
            else if (valeur == "never")
                options.couleur = Couleur::Jamais;
            else {
                erreur = "--couleur attend auto, always ou never, pas « " + valeur + " »";
                return false;
            }
            trouve = true;
        }
        for (int c = 0; !trouve && c < nbCommandes; ++c)
            if (nom == commandes[c].option) {
                if (!sansValeur())
                    return false;
                if (options.commande && options.commande != &commandes[c]) {
                    erreur = std::string("les options ") + options.commande->option + " et " + nom +
                             " s'excluent";
                    return false;
                }
                options.commande = &commandes[c];
                trouve = true;
            }
        if (!trouve) {
            erreur = "option inconnue : " + argument;
            return false;
        }
        // A command's own option is not among the ones it checks.
        if (!options.commande || nom != options.commande->option)
            Note(options, nom);
    }
    return true;
}

} // namespace quorvel::cli
