// The engine allocates nothing: recognition calls FormeSimple tens of
// thousands of times per typed word. The global operator new of this test
// program counts the allocations made while the engine runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Moteur.h"
#include "support/FixtureDatabase.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t taille) {
    ++g_allocations;
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The nothrow forms too, so that every allocation and its release go
// through the same pair (a sanitizer otherwise sees its own nothrow new
// released by this free).
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(taille ? taille : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace quorvel;

TEST(EngineAllocation, NoAllocationInTheEngineOperations) {
    const CBaseVerbes& base = test::FixtureStandard().Base();
    char out[kTaillePhrase];
    long temoin = g_allocations.load();
    ::operator delete(::operator new(16)); // the counter does count (a call, never elided)
    ASSERT_EQ(g_allocations.load() - temoin, 1);
    long avant = g_allocations.load();
    long mots = 0;
    for (int v = 0; v < base.NbVerbes; ++v)
        for (int t = 0; t < 21; ++t)
            for (int p = 0; p < 6; ++p) {
                moteur::FormeSimple(base, v, t, p, out, sizeof out, 1);
                mots += out[0] != '\0';
                moteur::FormeAuxiliaire(base, v, t, p, out, sizeof out, VOIX_PRONOMINALE);
                for (int formes = 0; formes < 32; ++formes)
                    moteur::Conjugue(base, v, t, p, out, sizeof out, formes, formes & 1);
            }
    EXPECT_EQ(g_allocations.load() - avant, 0);
    EXPECT_GT(mots, 1000); // the loops did build words
}
