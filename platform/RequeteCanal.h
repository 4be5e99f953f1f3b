// The request lines of the local channel, parsed without a toolkit so that
// the parser can be tested and fuzzed on its own.
#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// One request line (without its line feed).
struct RequeteCanal {
    int message = 0;
    long long w = 0;
    long long l = 0;
};

// Parses one request line: one to three decimal numbers separated by blanks,
// the message from 0 to 65535. Nothing when the line is not a request.
std::optional<RequeteCanal> LitRequete(std::string_view ligne);

} // namespace quorvel
