/*
 * Writes and reads the one-line requests of a text channel: a message number followed either by a
 * double-quoted text or by up to two more numbers. EcritRequete writes only the text form,
 * escaping the five characters (backslash, quote, newline, carriage return, tab) that LitTexte
 * undoes. LitRequete accepts both forms and returns no value for anything else.
 */
#include "platform/RequeteCanal.h"

namespace quorvel {

namespace {

// Newline is no blank here, so a line holding one is refused rather than split.
bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal number with an optional sign that fits a long long.
bool LitNombre(std::string_view texte, long long& valeur) {
    std::size_t i = 0;
    const bool negatif = !texte.empty() && texte[0] == '-';
    if (!texte.empty() && (texte[0] == '-' || texte[0] == '+'))
        ++i;
    if (i == texte.size())
        return false;
    unsigned long long v = 0;
    // The bound is one larger for a negative number, so -9223372036854775808 is read but
    // 9223372036854775808 is not; v > (borne - chiffre) / 10 refuses a digit before v * 10 +
    // chiffre could pass the bound.
    const unsigned long long borne = negatif ? 9223372036854775808ull : 9223372036854775807ull;
    for (; i < texte.size(); ++i) {
        if (texte[i] < '0' || texte[i] > '9')
            return false;
        const unsigned chiffre = static_cast<unsigned>(texte[i] - '0');
        if (v > (borne - chiffre) / 10)
            return false;
        v = v * 10 + chiffre;
    }
    // 0ull - v negates in unsigned arithmetic, reaching LLONG_MIN without signed overflow.
    valeur = negatif ? static_cast<long long>(0ull - v) : static_cast<long long>(v);
    return true;
}

// The text between the double quotes that open `texte`, unescaped; the
// quotes must close it, only blanks after them.
std::optional<std::string> LitTexte(std::string_view texte) {
    std::string resultat;
    std::size_t i = 1;
    for (; i < texte.size() && texte[i] != '"'; ++i) {
        char c = texte[i];
        if (c == '\0' || c == '\n')
            return std::nullopt;
        if (c == '\\') {
            if (++i == texte.size())
                return std::nullopt;
            switch (texte[i]) {
            case '\\': c = '\\'; break;
            case '"': c = '"'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            default: return std::nullopt;
            }
        }
        resultat += c;
    }
    if (i == texte.size())
        return std::nullopt; // not closed
    for (++i; i < texte.size(); ++i)
        if (!EstBlanc(texte[i]))
            return std::nullopt;
    return resultat;
}

} // namespace

std::string EcritRequete(int message, std::string_view texte) {
    std::string ligne = std::to_string(message) + " \"";
    for (char c : texte) {
        switch (c) {
        case '\\': ligne += "\\\\"; break;
        case '"': ligne += "\\\""; break;
        case '\n': ligne += "\\n"; break;
        case '\r': ligne += "\\r"; break;
        case '\t': ligne += "\\t"; break;
        default: ligne += c; break;
        }
    }
    return ligne + '"';
}

std::optional<RequeteCanal> LitRequete(std::string_view ligne) {
    long long valeurs[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (true) {
        while (i < ligne.size() && EstBlanc(ligne[i]))
            ++i;
        if (i == ligne.size())
            break;
        // A quote opens a text only right after the message number; anywhere else it fails as a
        // number.
        if (n == 1 && ligne[i] == '"') {
            // The message's text.
            auto texte = LitTexte(ligne.substr(i));
            // A text request carries 0 for both numbers: 12 "a\"b" gives message 12 with text a"b.
            if (!texte || valeurs[0] < 0 || valeurs[0] > 0xFFFF)
                return std::nullopt;
            return RequeteCanal{static_cast<int>(valeurs[0]), 0, 0, std::move(*texte)};
        }
        std::size_t fin = i;
        while (fin < ligne.size() && !EstBlanc(ligne[fin]))
            ++fin;
        if (n == 3 || !LitNombre(ligne.substr(i, fin - i), valeurs[n]))
            return std::nullopt;
        ++n;
        i = fin;
    }
    // Example: 5 -1 300 gives message 5 with -1 and 300; a blank line, or a message below 0 or
    // above 0xFFFF, gives no value.
    if (n == 0 || valeurs[0] < 0 || valeurs[0] > 0xFFFF)
        return std::nullopt;
    return RequeteCanal{static_cast<int>(valeurs[0]), valeurs[1], valeurs[2], std::nullopt};
}

} // namespace quorvel
