// brakmoor-fuzz TARGET CORPUS [libFuzzer's flags]: writes the target's seeds into the folder CORPUS and fuzzes from there.
// With a file for CORPUS it feeds just that one; without arguments it lists the targets. tools/fuzz.sh runs them all.

#include <cstdlib>

#include "engine/storage/files.h"
#include "fuzz/mutations.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr float kPlainMutationShare = 0.25f;

const Fuzzing::Target* g_target = nullptr;
/// Never destroyed: libFuzzer ends the process from inside its loop, where the game's statics go before it would.
Fuzzing::Feeder* g_feeder = nullptr;

int Feed(const std::uint8_t* data, std::size_t size) {
    g_feeder->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

void WriteSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : g_feeder->Seeds()) Engine::WriteWholeFile(corpus / fmt::format("seed-{}", ++number), seed);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Engine::Random dice(seed);
    if (!dice.Chance(kPlainMutationShare)) {
        const std::string changed = Fuzzing::Mutate(g_target->shape, {data, data + size}, dice);
        if (!changed.empty() && changed.size() <= maxSize) return std::ranges::copy(changed, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

int main(int argc, char** argv) {
    const auto targets = Fuzzing::Targets();
    const auto target = argc > 2 ? std::ranges::find(targets, argv[1], &Fuzzing::Target::name) : targets.end();
    if (target == targets.end()) {
        for (const Fuzzing::Target& each : targets) fmt::print("{}\n", each.name);
        return argc == 1 ? 0 : 2;
    }
    g_target = &*target;
    g_feeder = new Fuzzing::Feeder(*target);
    if (!std::filesystem::is_regular_file(argv[2])) WriteSeeds(argv[2]);
    // libFuzzer ends the process with exit(), which runs this before the leak check: no server's thread outlives the process.
    std::atexit([] { g_feeder->StopServers(); });

    argv[1] = argv[0];
    return LLVMFuzzerRunDriver(&--argc, &++argv, Feed);
}
