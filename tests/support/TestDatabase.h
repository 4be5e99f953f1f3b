// Shared test helpers: the database loaded from the embedded blocks, and
// small conversions between test literals (UTF-8) and the core's cp1252.
#pragma once

#include <string>

#include "database/BaseVerbes.h"

namespace quorvel::test {

// The database loaded once from the embedded blocks (fails the test run
// when it cannot load).
const CBaseVerbes& BaseEmbarquee();

// Index of the first entry whose infinitive is `infinitifUtf8`, or -1.
int IndexVerbe(const CBaseVerbes& base, const std::string& infinitifUtf8);

// UTF-8 test literal -> cp1252, and back.
std::string Cp(const std::string& utf8);
std::string Utf8(const std::string& cp1252);

} // namespace quorvel::test
