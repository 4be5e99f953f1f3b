// Shared by the detail dialog's tests: the embedded database, loaded once,
// and verb lookups by infinitive.
#pragma once

#include <string>

#include "database/BaseVerbes.h"
#include "platform/Codec.h"
#include "tests/support/TestDatabase.h"

namespace quorvel::detail_test {

inline const CBaseVerbes& Base() {
    return test::BaseEmbarquee();
}

// Index of the first verb spelt `infinitifUtf8`, or -1.
inline int Verbe(const std::string& infinitifUtf8) {
    return test::IndexVerbe(Base(), infinitifUtf8);
}

using test::Utf8;

} // namespace quorvel::detail_test
