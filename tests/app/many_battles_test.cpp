#include <fstream>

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
    double afterSecond = 0;
    for (int battle = 1; battle <= battles; ++battle) {
        ASSERT_NO_FATAL_FAILURE(FightOneBattle()) << "in battle " << battle;
        if (battle == 2) afterSecond = ResidentMegabytes();
        fmt::print("{:.1f} MB after battle {}\n", ResidentMegabytes(), battle);
    }
    if (kSizeCounts) EXPECT_LT(ResidentMegabytes(), afterSecond * 1.05);
}

}  // namespace
}  // namespace Orv
