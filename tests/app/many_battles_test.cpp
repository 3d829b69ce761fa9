#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/render/render_system.h"
#include "game/contracts/game_data/i_game_data.h"
#include "runner/autopilot.h"
#include "support/game_fixture.h"
#include "support/rounds.h"

namespace Orv {
namespace {

constexpr float kBattleSeconds = 20;
/// AddressSanitizer holds freed memory back, so the size says nothing there. It reports leaks by itself.
constexpr bool kSizeCounts = !__has_feature(address_sanitizer);

double ResidentMegabytes() {
    double mapped = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The resident size once the allocator has handed back the pages that it holds free: what the process really keeps. Without
/// the trim the size swings by 10 MB from one battle to the next with what the allocator happens to keep.
double KeptMegabytes() {
    malloc_trim(0);
    return ResidentMegabytes();
}

/// Megabytes that the allocator has handed out and not had back.
double LiveHeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The battle after which the process counts as warmed up: by then the driver has compiled the programs that the battles
/// draw with, some of which a battle first needs several battles in, and the pools hold as many effects as a battle uses.
int WarmBattle(int battles) {
    constexpr int kWarmUp = 10;
    return battles > 2 * kWarmUp ? kWarmUp : battles - 1;
}

struct ManyBattles : Testing::GameTest {
    /// From the hangar and back to it. A frame of each scene is drawn, so that what the renderer keeps counts too.
    void FightOneBattle() {
        IGameData::Options().battleDuration = kBattleSeconds;
        Play("enter battle");
        {
            Testing::Autopilot autopilot(*this);
            ASSERT_TRUE(Testing::FightToTheEnd(*this));
            autopilot.Rest();
        }
        System<RenderSystem>().Screenshot();
        Play("wait window EndBattle\n wait 1\n click Return\n wait window BattleResult\n wait 2");
        System<RenderSystem>().Screenshot();
        Play("click Continue\n wait no window BattleResult\n wait 1");
    }
};

TEST_F(ManyBattles, DoNotGrowTheProcess) {
    Play("skip to hangar");
    const int battles = Testing::Rounds(3, 50);
    double warm = 0;
    for (int battle = 1; battle <= battles; ++battle) {
        ASSERT_NO_FATAL_FAILURE(FightOneBattle()) << "in battle " << battle;
        const double resident = ResidentMegabytes(), kept = KeptMegabytes();
        if (battle == WarmBattle(battles)) warm = kept;
        fmt::print("after battle {}: {:.1f} MB resident, {:.1f} MB kept, {:.2f} MB of live heap\n", battle, resident, kept,
                   LiveHeapMegabytes());
    }
    if (kSizeCounts) EXPECT_LT(KeptMegabytes(), warm * 1.05) << "against " << warm << " MB after battle " << WarmBattle(battles);
}

}  // namespace
}  // namespace Orv
