#include "settings/Parametres.h"

#include <filesystem>
#include <system_error>

#include "platform/Codec.h"
#include "settings/Registre.h"

namespace quorvel {

namespace {

const char kCle[] = "Software\\Quorvel";

const char* const kNoms[] = {"Top",        "Accent",        "TVerbes",     "SmallRecherche",
                             "BarreTache", "CouleurVarnok", "CouleurTexte"};

} // namespace

CCompteRendu CParametres::Charger(const std::string& fichier) {
    // A first run: no store yet. The program starts from its initial
    // settings, as if an installer had written them.
    std::error_code erreur;
    if (!std::filesystem::exists(fichier, erreur) && !erreur) {
        CouleurVarnok = kCouleurVarnokInitiale;
        return CCompteRendu::Succes();
    }
    CCleRegistre cle;
    if (!cle.Ouvre(fichier, kCle)) {
        // A file that is there but cannot be read holds someone's settings:
        // it is left alone for the whole run, and said so once.
        if (cle.Illisible()) {
            fichierIllisible_ = true;
            return CCompteRendu::Echec("Impossible de lire la configuration " +
                                       Utf8VersCp1252(fichier));
        }
        return CCompteRendu::Succes();
    }
    for (int i = 0; i < kNbValeurs; ++i)
        stockees_[i] = LitDword(cle, kNoms[i]);
    auto valeur = [&](int i) { return stockees_[i].value_or(0); };
    Top = static_cast<std::int32_t>(valeur(0));
    Accent = static_cast<std::int32_t>(valeur(1));
    TVerbes = static_cast<std::int32_t>(valeur(2));
    SmallRecherche = static_cast<std::int32_t>(valeur(3));
    BarreTache = static_cast<std::int32_t>(valeur(4));
    CouleurVarnok = valeur(5);
    CouleurTexte = valeur(6);
    cle.Ferme();
    return CCompteRendu::Succes();
}

std::array<std::uint32_t, CParametres::kNbValeurs> CParametres::Valeurs() const {
    return {static_cast<std::uint32_t>(Top),
            static_cast<std::uint32_t>(Accent),
            static_cast<std::uint32_t>(TVerbes),
            static_cast<std::uint32_t>(SmallRecherche),
            static_cast<std::uint32_t>(BarreTache),
            CouleurVarnok,
            CouleurTexte};
}

CCompteRendu CParametres::Sauvegarder(const std::string& fichier) {
    if (fichierIllisible_)
        return CCompteRendu::Echec({});
    CCleRegistre cle;
    bool ok = cle.Cree(fichier, kCle);
    const auto valeurs = Valeurs();
    if (ok) {
        // The file is read again here, so another instance's changes are in
        // it; only what this run changed goes over them.
        for (int i = 0; i < kNbValeurs; ++i)
            if (stockees_[i] != valeurs[i])
                EcritDword(cle, kNoms[i], valeurs[i]);
        // The file is written here: a failure now loses the whole save, so it
        // is reported as the failure to open the key is.
        ok = cle.Ferme();
    }
    if (!ok)
        return CCompteRendu::Echec("Impossible de sauvegarder la configuration");
    for (int i = 0; i < kNbValeurs; ++i)
        stockees_[i] = valeurs[i];
    return CCompteRendu::Succes();
}

} // namespace quorvel
