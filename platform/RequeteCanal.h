// The request lines of the local channel, parsed without a toolkit so that
// the parser can be tested and fuzzed on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// One request line (without its line feed): the message and either two
// numbers or one text.
struct RequeteCanal {
    int message = 0;
    long long w = 0;
    long long l = 0;
    // `<message> "<text>"`: the text, unescaped. Nothing for a request of
    // numbers.
    std::optional<std::string> texte;
};

// Parses one request line: one to three decimal numbers separated by blanks,
// the message from 0 to 65535; or the message followed by one text between
// double quotes, in which a backslash, a double quote, a line feed, a
// carriage return and a tab are written \\, \", \n, \r and \t. Nothing when
// the line is not a request.
std::optional<RequeteCanal> LitRequete(std::string_view ligne);

// The request line for `message` with the text `texte` (no line feed).
std::string EcritRequete(int message, std::string_view texte);

} // namespace quorvel
