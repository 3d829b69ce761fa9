/*
 * Runs each fuzz target briefly as an ordinary test: its seeds, a few mutants of each, and the
 * inputs stored in the target's folder under found. An exception, such as one from Insist, fails
 * the test.
 */
#include <gtest/gtest.h>

#include "engine/assets/checkout.h"
#include "engine/storage/files.h"
#include "fuzz/mutations.h"

namespace Fuzzing {
namespace {

constexpr int kMutantsPerSeed = 3;

/// The short form of tools/fuzz.sh.
class HostileInput : public testing::TestWithParam<Target> {};

TEST_P(HostileInput, TheSeedsAndSomeOfTheirMutantsDoNoHarm) {
    // One feeder serves the whole test, so later inputs meet what earlier ones left behind.
    Feeder feeder(GetParam());
    const std::vector<std::string> seeds = feeder.Seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) feeder.Feed(seed);

    Engine::Random dice;
    for (int round = 0; round < kMutantsPerSeed; ++round) {
        for (const std::string& seed : seeds) feeder.Feed(Mutate(GetParam().shape, seed, dice));
    }
}

TEST_P(HostileInput, WhatOnceFoundAFaultDoesNoHarm) {
    std::error_code noFolder;
    const auto folder = Engine::CheckoutFolder() / "tests/fuzz/found" / GetParam().name;
    // A missing folder sets the error code and gives an empty loop, so a target without finds
    // passes. Each file gets its own feeder.
    for (const auto& file : std::filesystem::directory_iterator(folder, noFolder))
        EXPECT_NO_THROW(Feeder(GetParam()).Feed(Engine::ReadWholeFile(file).value())) << file;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, HostileInput, testing::ValuesIn(Targets().begin(), Targets().end()));

}  // namespace

// Must stay in the namespace of Target, where gtest looks it up to name the parameter.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

}  // namespace Fuzzing
