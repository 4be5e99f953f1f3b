#include "settings/Registre.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

#include "platform/Codec.h"
#include "platform/Fichier.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// A settings file of thousands of values holds a few hundred kilobytes.
constexpr std::size_t kTailleMaxReglages = std::size_t{16} << 20;

std::string DossierPersonnel() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    // Nowhere of the user's own: no store, rather than one in whatever
    // folder the program was started from.
    return {};
}

// Quoted name or string of the text form: \\ and \" are the only escapes.
std::string Cite(const std::string& texte) {
    std::string s = "\"";
    for (char c : texte) {
        if (c == '\\' || c == '"')
            s += '\\';
        s += c;
    }
    return s + '"';
}

// Reads a quoted text at `pos`; leaves `pos` after the closing quote.
bool LitCitation(const std::string& ligne, std::size_t& pos, std::string& texte) {
    if (pos >= ligne.size() || ligne[pos] != '"')
        return false;
    texte.clear();
    for (++pos; pos < ligne.size(); ++pos) {
        char c = ligne[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < ligne.size())
            c = ligne[++pos];
        texte += c;
    }
    return false;
}

int ChiffreHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "05,00,ff" -> bytes; blanks are allowed around the commas.
bool LitOctets(const std::string& texte, std::string& octets) {
    octets.clear();
    std::size_t i = 0;
    auto blancs = [&] {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
            ++i;
    };
    blancs();
    if (i == texte.size())
        return true;
    for (;;) {
        blancs();
        int h = i < texte.size() ? ChiffreHexa(texte[i]) : -1;
        int l = i + 1 < texte.size() ? ChiffreHexa(texte[i + 1]) : -1;
        if (h < 0 || l < 0)
            return false;
        octets += static_cast<char>(h * 16 + l);
        i += 2;
        blancs();
        if (i == texte.size())
            return true;
        if (texte[i] != ',')
            return false;
        ++i;
    }
}

bool LitValeurTexte(const std::string& texte, ValeurRegistre& valeur) {
    if (!texte.empty() && texte[0] == '"') {
        std::size_t pos = 0;
        std::string chaine;
        if (!LitCitation(texte, pos, chaine) || pos != texte.size())
            return false;
        valeur.type = REG_SZ;
        valeur.octets = Utf8VersCp1252(chaine) + '\0';
        return true;
    }
    if (texte.rfind("dword:", 0) == 0) {
        std::string chiffres = texte.substr(6);
        if (chiffres.empty() || chiffres.size() > 8)
            return false;
        std::uint32_t v = 0;
        for (char c : chiffres) {
            int d = ChiffreHexa(c);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        valeur.type = REG_DWORD;
        valeur.octets.clear();
        for (int i = 0; i < 4; ++i)
            valeur.octets += static_cast<char>((v >> (8 * i)) & 0xFF);
        return true;
    }
    if (texte.rfind("hex:", 0) == 0) {
        valeur.type = REG_BINARY;
        return LitOctets(texte.substr(4), valeur.octets);
    }
    if (texte.rfind("hex(", 0) == 0) {
        std::size_t fin = texte.find("):");
        if (fin == std::string::npos || fin == 4)
            return false;
        std::uint32_t type = 0;
        for (std::size_t i = 4; i < fin; ++i) {
            int d = ChiffreHexa(texte[i]);
            if (d < 0 || type > 0x0FFFFFFF)
                return false;
            type = type * 16 + static_cast<std::uint32_t>(d);
        }
        valeur.type = type;
        return LitOctets(texte.substr(fin + 2), valeur.octets);
    }
    return false;
}

std::string ValeurEnTexte(const ValeurRegistre& valeur) {
    char tampon[16];
    if (valeur.type == REG_DWORD && valeur.octets.size() == 4) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(valeur.octets[i]);
        std::snprintf(tampon, sizeof tampon, "%08x", v);
        return std::string("dword:") + tampon;
    }
    if (valeur.type == REG_SZ && !valeur.octets.empty() && valeur.octets.back() == '\0' &&
        valeur.octets.find('\0') == valeur.octets.size() - 1) {
        // Quoted only when the text reads back to the same bytes: cp1252 has
        // holes (0x81, 0x8D, 0x8F, 0x90, 0x9D) that UTF-8 text cannot carry.
        const std::string cp1252 = valeur.octets.substr(0, valeur.octets.size() - 1);
        const std::string utf8 = Cp1252VersUtf8(cp1252);
        bool complet = true;
        if (Utf8VersCp1252(utf8, &complet) == cp1252 && complet)
            return Cite(utf8);
    }
    std::string s;
    if (valeur.type == REG_BINARY) {
        s = "hex:";
    } else {
        std::snprintf(tampon, sizeof tampon, "hex(%x):", valeur.type);
        s = tampon;
    }
    for (std::size_t i = 0; i < valeur.octets.size(); ++i) {
        std::snprintf(tampon, sizeof tampon, "%s%02x", i ? "," : "",
                      static_cast<unsigned char>(valeur.octets[i]));
        s += tampon;
    }
    return s;
}

// Reads the whole file. `absent` tells a file that does not exist from one
// that exists but cannot be read (no permission, a folder, a FIFO, a device,
// a read error, a file far larger than any settings file).
bool LitFichierReglages(const std::string& chemin, std::string& texte, bool* absent = nullptr) {
    const ResultatFichier lu = LitFichier(chemin, kTailleMaxReglages, texte);
    if (absent)
        *absent = lu.erreur == ErreurFichier::Absent;
    return static_cast<bool>(lu);
}

std::string Minuscules(std::string nom) {
    for (char& c : nom)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return nom;
}

// What one line of the text form is.
struct LigneRegistre {
    enum Genre { Autre, Blanche, Cle, Valeur } genre = Autre; // Blanche: blank or comment
    std::string nom;                                          // of the key or the value
    ValeurRegistre valeur;
    bool valide = false; // a value line whose value could be read
};

LigneRegistre AnalyseLigne(std::string_view brute) {
    LigneRegistre r;
    std::string ligne(brute);
    // A zero byte spoils its line only: the line is kept, not understood.
    if (ligne.find('\0') != std::string::npos)
        return r;
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ' || ligne.back() == '\t'))
        ligne.pop_back();
    std::size_t debut = ligne.find_first_not_of(" \t");
    if (debut == std::string::npos) {
        r.genre = LigneRegistre::Blanche;
        return r;
    }
    ligne.erase(0, debut);
    if (ligne[0] == ';' || ligne[0] == '#') {
        r.genre = LigneRegistre::Blanche;
        return r;
    }
    if (ligne[0] == '[') {
        if (ligne.back() == ']' && ligne.size() >= 3) {
            r.genre = LigneRegistre::Cle;
            r.nom = ligne.substr(1, ligne.size() - 2);
        }
        return r;
    }
    std::size_t pos = 0;
    if (ligne[0] == '@')
        pos = 1;
    else if (!LitCitation(ligne, pos, r.nom))
        return r;
    if (pos >= ligne.size() || ligne[pos] != '=')
        return r;
    r.genre = LigneRegistre::Valeur;
    r.valeur.nom = r.nom;
    r.valide = LitValeurTexte(ligne.substr(pos + 1), r.valeur);
    return r;
}

std::vector<std::string_view> DecoupeLignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        fin = fin == std::string_view::npos ? texte.size() : fin + 1;
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin;
    }
    return lignes;
}

// The line as the parser sees it: no line end, no byte-order mark.
std::string_view SansFin(std::string_view ligne, bool premiere) {
    if (premiere && ligne.substr(0, 3) == "\xEF\xBB\xBF")
        ligne.remove_prefix(3);
    if (!ligne.empty() && ligne.back() == '\n')
        ligne.remove_suffix(1);
    return ligne;
}

} // namespace

std::string CheminRegistre() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const std::string personnel = DossierPersonnel(); !personnel.empty())
        base = personnel + "/.config";
    else
        return {};
    return base + "/quorvel/quorvel.reg";
}

std::string FormeTexte(const std::vector<SectionRegistre>& cles) {
    std::string s = "; Quorvel settings. Values: dword:<8 hex digits>, hex:<bytes>, \"text\".\n";
    for (const SectionRegistre& cle : cles) {
        s += "\n[" + cle.nom + "]\n";
        for (const ValeurRegistre& v : cle.valeurs)
            s += (v.nom.empty() ? std::string("@") : Cite(v.nom)) + "=" + ValeurEnTexte(v) + "\n";
    }
    return s;
}

bool AnalyseTexte(const std::string& texte, std::vector<SectionRegistre>& cles) {
    cles.clear();
    std::unordered_map<std::string, std::size_t> indexCles;
    std::vector<std::unordered_map<std::string, std::size_t>> indexValeurs;
    std::size_t courante = std::string::npos;
    bool illisible = false;
    const auto lignes = DecoupeLignes(texte);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        LigneRegistre l = AnalyseLigne(SansFin(lignes[i], i == 0));
        switch (l.genre) {
        case LigneRegistre::Blanche:
            break;
        case LigneRegistre::Autre:
            illisible = true;
            break;
        case LigneRegistre::Cle: {
            auto [it, nouvelle] = indexCles.emplace(Minuscules(l.nom), cles.size());
            if (nouvelle) {
                cles.push_back({l.nom, {}});
                indexValeurs.emplace_back();
            }
            courante = it->second;
            break;
        }
        case LigneRegistre::Valeur: {
            if (courante == std::string::npos) {
                illisible = true;
                break;
            }
            if (!l.valide)
                break;
            auto& valeurs = cles[courante].valeurs;
            auto [it, nouvelle] = indexValeurs[courante].emplace(Minuscules(l.nom), valeurs.size());
            if (nouvelle)
                valeurs.push_back(std::move(l.valeur));
            else
                valeurs[it->second] = std::move(l.valeur);
            break;
        }
        }
    }
    return !illisible || !cles.empty();
}

CCleRegistre::~CCleRegistre() {
    if (ouverte_)
        Ferme();
}

bool CCleRegistre::Charge(const std::string& cle) {
    lignes_.clear();
    valeurs_.clear();
    index_.clear();
    std::string texte;
    bool absent = false;
    if (!LitFichierReglages(chemin_, texte, &absent)) {
        illisible_ = !absent;
        return false;
    }
    std::vector<SectionRegistre> cles;
    if (!AnalyseTexte(texte, cles)) {
        illisible_ = true;
        return false;
    }
    for (std::string_view l : DecoupeLignes(texte))
        lignes_.push_back(std::string(l));
    crlf_ = !lignes_.empty() && lignes_[0].size() >= 2 &&
            lignes_[0].compare(lignes_[0].size() - 2, 2, "\r\n") == 0;
    // The lines of the key: its values (the last of a name wins, as when
    // the file is read whole) and where new ones go.
    const std::string cherchee = Minuscules(cle);
    bool dedans = false;
    trouvee_ = false;
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        LigneRegistre l = AnalyseLigne(SansFin(lignes_[i], i == 0));
        if (l.genre == LigneRegistre::Cle) {
            dedans = Minuscules(l.nom) == cherchee;
            if (dedans) {
                trouvee_ = true;
                insertion_ = i + 1;
            }
        } else if (dedans && l.genre == LigneRegistre::Valeur) {
            insertion_ = i + 1;
            auto [it, nouvelle] = index_.emplace(Minuscules(l.nom), valeurs_.size());
            ValeurLue lue{std::move(l.valeur), l.valide, i};
            if (nouvelle)
                valeurs_.push_back(std::move(lue));
            else
                valeurs_[it->second] = std::move(lue);
        }
    }
    return true;
}

bool CCleRegistre::Ouvre(const std::string& fichier, const std::string& cle) {
    if (ouverte_)
        Ferme();
    illisible_ = false;
    chemin_ = fichier;
    if (!Charge(cle) || !trouvee_)
        return false;
    ouverte_ = true;
    modifiee_ = false;
    return true;
}

bool CCleRegistre::Cree(const std::string& fichier, const std::string& cle) {
    if (ouverte_)
        Ferme();
    illisible_ = false;
    chemin_ = fichier;
    if (chemin_.empty())
        return false;
    fs::path dossier = fs::path(chemin_).parent_path();
    std::error_code erreur;
    if (!dossier.empty() && !fs::is_directory(dossier, erreur)) {
        fs::create_directories(dossier, erreur);
        if (erreur)
            return false;
        // A config folder is private to its user.
        chmod(dossier.c_str(), 0700);
    }
    // The folder must take the temporary file that a save writes.
    if (!EssaieRemplacement(chemin_))
        return false;

    // Whatever else the file holds is kept; a file that exists but cannot
    // be read or understood is never replaced.
    if (!Charge(cle) && illisible_)
        return false;
    nomCle_ = cle;
    modifiee_ = !trouvee_;
    ouverte_ = true;
    return true;
}

bool CCleRegistre::LitValeur(const std::string& nom, void* donnees, std::size_t* taille,
                             std::uint32_t* type) const {
    if (!ouverte_ || !taille)
        return false;
    auto it = index_.find(Minuscules(nom));
    if (it == index_.end() || !valeurs_[it->second].valide)
        return false;
    const ValeurRegistre& v = valeurs_[it->second].valeur;
    std::size_t place = *taille;
    *taille = v.octets.size();
    if (type)
        *type = v.type;
    if (v.octets.size() > place || !donnees)
        return false;
    std::memcpy(donnees, v.octets.data(), v.octets.size());
    return true;
}

bool CCleRegistre::EcritValeur(const std::string& nom, std::uint32_t type, const void* donnees,
                               std::size_t taille) {
    if (!ouverte_)
        return false;
    ValeurRegistre valeur{nom, type, std::string(static_cast<const char*>(donnees), taille)};
    auto [it, nouvelle] = index_.emplace(Minuscules(nom), valeurs_.size());
    if (nouvelle) {
        valeurs_.push_back({std::move(valeur), true, std::string::npos});
        modifiee_ = true;
        return true;
    }
    ValeurLue& lue = valeurs_[it->second];
    // The same value again leaves its line as it is written.
    if (lue.valide && lue.valeur.type == type && lue.valeur.octets == valeur.octets)
        return true;
    lue.valeur = std::move(valeur);
    lue.valide = true;
    lue.remplacee = true;
    modifiee_ = true;
    return true;
}

std::string CCleRegistre::Texte() const {
    const std::string fin = crlf_ ? "\r\n" : "\n";
    auto ligneValeur = [&](const ValeurRegistre& v) {
        return (v.nom.empty() ? std::string("@") : Cite(v.nom)) + "=" + ValeurEnTexte(v) + fin;
    };
    std::vector<std::string> lignes = lignes_;
    for (const ValeurLue& v : valeurs_)
        if (v.remplacee && v.ligne != std::string::npos) {
            // The new value in place of the old, the line end kept.
            const std::string& ancienne = lignes[v.ligne];
            std::size_t finAncienne =
                ancienne.size() >= 2 && ancienne.compare(ancienne.size() - 2, 2, "\r\n") == 0 ? 2
                : !ancienne.empty() && ancienne.back() == '\n'                                ? 1
                                                                                              : 0;
            std::string nouvelle = ligneValeur(v.valeur);
            nouvelle.resize(nouvelle.size() - fin.size());
            lignes[v.ligne] =
                (v.ligne == 0 && ancienne.rfind("\xEF\xBB\xBF", 0) == 0 ? "\xEF\xBB\xBF" : "") +
                nouvelle + ancienne.substr(ancienne.size() - finAncienne);
        }
    std::string ajouts;
    for (const ValeurLue& v : valeurs_)
        if (v.ligne == std::string::npos)
            ajouts += ligneValeur(v.valeur);
    std::string texte;
    std::size_t taille = ajouts.size() + 64;
    for (const std::string& l : lignes)
        taille += l.size();
    texte.reserve(taille);
    if (lignes.empty())
        texte = "; Quorvel settings. Values: dword:<8 hex digits>, hex:<bytes>, \"text\"." + fin;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (trouvee_ && i == insertion_)
            texte += ajouts;
        texte += lignes[i];
    }
    // Something follows the last line: it gets its line end.
    const bool suite = !trouvee_ || (insertion_ >= lignes.size() && !ajouts.empty());
    if (suite && !texte.empty() && texte.back() != '\n')
        texte += fin;
    if (trouvee_ && insertion_ >= lignes.size())
        texte += ajouts;
    if (!trouvee_)
        texte += fin + "[" + nomCle_ + "]" + fin + ajouts;
    return texte;
}

bool CCleRegistre::Ferme() {
    if (!ouverte_)
        return true;
    ouverte_ = false;
    bool ok = true;
    if (modifiee_)
        // A link to the file is followed, not replaced; the file is the
        // user's own (mode 0600 when it is new).
        ok = static_cast<bool>(RemplaceFichier(chemin_, Texte(), LienFichier::Suivre, 0600));
    modifiee_ = false;
    lignes_.clear();
    valeurs_.clear();
    index_.clear();
    return ok;
}

std::optional<std::uint32_t> LitDword(const CCleRegistre& cle, const char* nom) {
    unsigned char tampon[4] = {0, 0, 0, 0};
    std::size_t taille = sizeof tampon;
    if (!cle.LitValeur(nom, tampon, &taille))
        return taille == sizeof tampon ? std::nullopt : std::optional<std::uint32_t>(0);
    return static_cast<std::uint32_t>(tampon[0]) | static_cast<std::uint32_t>(tampon[1]) << 8 |
           static_cast<std::uint32_t>(tampon[2]) << 16 |
           static_cast<std::uint32_t>(tampon[3]) << 24;
}

void EcritDword(CCleRegistre& cle, const char* nom, std::uint32_t valeur) {
    unsigned char tampon[4] = {
        static_cast<unsigned char>(valeur), static_cast<unsigned char>(valeur >> 8),
        static_cast<unsigned char>(valeur >> 16), static_cast<unsigned char>(valeur >> 24)};
    cle.EcritValeur(nom, REG_DWORD, tampon, sizeof tampon);
}

} // namespace quorvel
