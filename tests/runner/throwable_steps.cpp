#include "engine/scene/world.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/throwables/smoke_screens.h"
#include "game/combat/throwables/throwables.h"
#include "runner/firing_range.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kThrowableReactionSeconds = 3;
constexpr float kSightDistance = 200;  ///< As far as a bot looks for enemies.

/// A living enemy bot, facing the player from a point.
SoldierBotController* EnemyBotAt(Playthrough& play, Vec3 point) {
    const SoldierController& me = OwnSoldier(play);
    for (const auto& bot : play.Game().GetWorld().FindComponents<SoldierBotController>()) {
        if (bot->IsDead() || bot->Team() == me.Team()) continue;
        bot->Transform().SetPosition(point);
        const Vec3 toMe = me.Transform().Position() - point;
        bot->Transform().SetRotation(LookRotation(Normalized(Vec3(toMe.x, 0, toMe.z))));
        return bot.Get();
    }
    return nullptr;
}

/// Steps every other living bot out of the lane between a bot and the player, so that only the scenery and the smoke stand
/// in it: a team-mate who wanders into the lane would hide the player as a wall does.
void ClearLane(Playthrough& play, const SoldierBotController& watcher) {
    constexpr float kHalfWidth = 1.5f;  // m, a soldier's breadth with room to spare
    const Vec3 from = watcher.Transform().Position();
    const Vec3 lane = OwnSoldier(play).Transform().Position() - from;
    const Vec3 across = Normalized(Vec3(-lane.z, 0, lane.x));
    for (const auto& bot : play.Game().GetWorld().FindComponents<SoldierBotController>()) {
        if (bot.Get() == &watcher || bot->IsDead()) continue;
        const Vec3 offset = bot->Transform().Position() - from;
        const float along = Dot(offset, lane) / Dot(lane, lane);
        const float aside = Dot(offset, across);
        if (along < 0 || along > 1 || std::abs(aside) > kHalfWidth) continue;
        bot->Transform().SetPosition(bot->Transform().Position() + across * ((aside < 0 ? -2 : 2) * kHalfWidth));
    }
}

/// X Y Z yes|no: an enemy bot standing there, turned to the player, sees him by the bots' own sight test. The bots fight on,
/// and the one placed may turn or fall: it is placed again each frame until it answers as the step says or time is up.
void ExpectBotSight(Playthrough& play, const Arguments& arguments) {
    const Vec3 point{arguments.Number(0), arguments.Number(1), arguments.Number(2)};
    const bool wantsSight = arguments.Text(3) == "yes";
    constexpr int kFrames = 60;
    bool sees = !wantsSight;
    for (int frame = 0; frame < kFrames && sees != wantsSight; ++frame) {
        const Handle<SoldierBotController> bot = EnemyBotAt(play, point);
        Require(bot.Get() != nullptr, "there is no living enemy bot");
        ClearLane(play, *bot);
        play.RunFrames(1);
        if (!bot || bot->IsDead()) continue;
        EnemyBotAt(play, point);
        ClearLane(play, *bot);
        const auto* context = dynamic_cast<SoldierAIContext*>(bot->GetContext());
        Require(context != nullptr, "the bot has no mind");
        sees = context->CanSeeEnemy(OwnSoldier(play), kSightDistance);
    }
    Require(sees == wantsSight, sees ? "the bot sees the player" : "the bot does not see the player");
}

/// N: waits until so many smoke clouds hang in the battle.
void ExpectSmoke(Playthrough& play, const Arguments& arguments) {
    const int wanted = static_cast<int>(arguments.Number(0));
    const bool holds = play.RunUntil([&] { return System<SmokeScreens>().Count() == wanted; }, arguments.Number(1, 4));
    Require(holds, fmt::format("there are {}", System<SmokeScreens>().Count()));
}

/// Waits until the player's soldier has thrown what he held and has his weapon back in hand.
void ExpectThrown(Playthrough& play, const Arguments&) {
    const auto isBack = [&] {
        const SoldierController& me = OwnSoldier(play);
        return !me.WeaponIsBusy() && !dynamic_cast<const Throwable*>(me.CurrentWeapon());
    };
    Require(play.RunUntil(isBack, kThrowableReactionSeconds), "he still holds it");
}

/// NAME SLOT: the named soldier throws what it carries in a consumable slot, as its brain would.
void Throw(Playthrough& play, const Arguments& arguments) {
    const SceneObject* body = play.Game().GetWorld().FindObject(arguments.Text(0));
    auto* soldier = body ? body->GetComponent<SoldierController>() : nullptr;
    Require(soldier != nullptr, "there is no such soldier");
    soldier->UseConsumable(static_cast<int>(arguments.Number(1)), ButtonMode::Down);
    play.RunFrames(1);
}

}  // namespace

Steps ThrowableSteps() {
    return {
        {"expect bot sight", ExpectBotSight},
        {"expect smoke", ExpectSmoke},
        {"expect thrown", ExpectThrown},
        {"throw", Throw},
    };
}

}  // namespace Testing
