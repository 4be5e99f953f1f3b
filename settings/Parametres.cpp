#include "settings/Parametres.h"

#include <filesystem>
#include <system_error>

#include "platform/Codec.h"
#include "platform/Messages.h"
#include "settings/Registre.h"

namespace quorvel {

namespace {

const char kCle[] = "Software\\Quorvel";

// A value is read into a 4-byte buffer set to 0 first: a missing value, or
// one too long for the buffer, leaves 0; a shorter one fills the low bytes.
std::uint32_t LitMot(const CCleRegistre& cle, const char* nom) {
    unsigned char tampon[4] = {0, 0, 0, 0};
    std::size_t taille = sizeof tampon;
    if (!cle.LitValeur(nom, tampon, &taille))
        return 0;
    return static_cast<std::uint32_t>(tampon[0]) | static_cast<std::uint32_t>(tampon[1]) << 8 |
           static_cast<std::uint32_t>(tampon[2]) << 16 |
           static_cast<std::uint32_t>(tampon[3]) << 24;
}

void EcritMot(CCleRegistre& cle, const char* nom, std::uint32_t valeur) {
    unsigned char tampon[4] = {
        static_cast<unsigned char>(valeur), static_cast<unsigned char>(valeur >> 8),
        static_cast<unsigned char>(valeur >> 16), static_cast<unsigned char>(valeur >> 24)};
    cle.EcritValeur(nom, REG_DWORD, tampon, sizeof tampon);
}

} // namespace

int CParametres::Charger() {
    // A first run: no store yet. The program starts from its initial
    // settings, as if an installer had written them.
    std::error_code erreur;
    if (!std::filesystem::exists(CheminRegistre(), erreur) && !erreur) {
        CouleurVarnok = kCouleurVarnokInitiale;
        return 1;
    }
    CCleRegistre cle;
    if (!cle.Ouvre(kCle)) {
        // A file that is there but cannot be read holds someone's settings:
        // it is left alone for the whole run, and said so once.
        if (cle.Illisible()) {
            fichierIllisible_ = true;
            AfficheErreur("Impossible de lire la configuration " +
                          Utf8VersCp1252(CheminRegistre()));
        }
        return 1;
    }
    Top = static_cast<std::int32_t>(LitMot(cle, "Top"));
    Accent = static_cast<std::int32_t>(LitMot(cle, "Accent"));
    TVerbes = static_cast<std::int32_t>(LitMot(cle, "TVerbes"));
    SmallRecherche = static_cast<std::int32_t>(LitMot(cle, "SmallRecherche"));
    BarreTache = static_cast<std::int32_t>(LitMot(cle, "BarreTache"));
    CouleurVarnok = LitMot(cle, "CouleurVarnok");
    CouleurTexte = LitMot(cle, "CouleurTexte");
    cle.Ferme();
    return 1;
}

int CParametres::Sauvegarder() {
    if (fichierIllisible_)
        return 0;
    CCleRegistre cle;
    bool ok = cle.Cree(kCle);
    if (ok) {
        // Every value is written back, changed in this run or not.
        EcritMot(cle, "Top", static_cast<std::uint32_t>(Top));
        EcritMot(cle, "Accent", static_cast<std::uint32_t>(Accent));
        EcritMot(cle, "TVerbes", static_cast<std::uint32_t>(TVerbes));
        EcritMot(cle, "SmallRecherche", static_cast<std::uint32_t>(SmallRecherche));
        EcritMot(cle, "BarreTache", static_cast<std::uint32_t>(BarreTache));
        EcritMot(cle, "CouleurVarnok", CouleurVarnok);
        EcritMot(cle, "CouleurTexte", CouleurTexte);
        // The file is written here: a failure now loses the whole save, so it
        // is reported as the failure to open the key is.
        ok = cle.Ferme();
    }
    if (!ok) {
        AfficheErreur("Impossible de sauvegarder la configuration");
        return 0;
    }
    return 1;
}

} // namespace quorvel
