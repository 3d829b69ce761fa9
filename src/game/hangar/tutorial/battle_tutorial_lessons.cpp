/*
 * Holds the lessons that the steps run, along with the guiding arrow and the greeting that opens
 * the battle. A lesson is a routine that polls the player's unit, the camera or a bot and clears
 * m_taskWaiter when its goal is met, which lets WaitForComplete end the step. Units, targets and
 * points can vanish during a wait, so they are kept in handles and tested again afterwards. A
 * lesson that returns early without clearing the flag leaves its step to the delay, if it has one.
 */
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_check_point.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/effects/voice_required.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/hangar/tutorial/battle_tutorial.h"

namespace Orv {
namespace {

constexpr float kSameRotation = 0.999999f;  ///< -1 to 1: the dot product of two rotations above which they count as one.
constexpr float kArrowBlend = 0.1f;
constexpr float kTinyDirection = 1e-5f;  ///< Metres: a length below which a direction counts as none.

void Accomplished(BattleLessons lesson) {
    Dispatcher::Send(EventId::BattleLessonAccomplished, BattleLessonAccomplished{.lesson = lesson});
}

/// Degrees between two rotations; none when they are all but the same.
float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation; without the absolute value such a pair
    // would read as 360 degrees apart.
    const float dot = std::abs(glm::dot(a, b));
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45 and so
    // 90 degrees. Anything under about 0.16 degrees counts as none, and the min keeps a rounding
    // error above 1 from making acos return NaN.
    return dot > kSameRotation ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
}

// The tolerance grows with the values: around 90 it is 0.00009. The second term keeps it above
// zero when both are 0.
bool ApproximatelyEqual(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
}

Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

}  // namespace

// Callers put the result in a handle, since they go on reading it over many frames.
SceneObject* BattleTutorial::AimOf(const IUnitBehaviour& unit) const {
    // A soldier aims with his eyes: the turn of the camera is the turn of the aim.
    if (auto* camera = m_container->TryGet<IMainCamera>()) return &camera->CameraTransform();
    return &unit.Transform();
}

// Multiplies the unit's settings by the ratios of the same name; a ratio for a setting that the
// unit lacks is skipped.
void BattleTutorial::ApplyRatios(IUnitBehaviour& unit, const Settings& ratios, bool hitPointsToo) {
    for (const Setting name : ratios.Names()) {
        Clamper* value = unit.Settings().Find(name);
        if (!value) continue;
        // For a bot the live hit points are scaled in place of the setting. For the player, where
        // hitPointsToo is false, HP is multiplied like any other setting.
        if (hitPointsToo && name == Setting::HP && unit.HPSystem()) {
            const float hp = static_cast<float>(unit.HPSystem()->HitPoints()) * ratios[name].Current();
            // Under the default rounding mode halves go to the even number: 25 points at a ratio
            // of 0.5 make 12.5 and become 12.
            unit.HPSystem()->SetHitPoints(static_cast<int>(std::nearbyint(hp)), unit.PlayerID(), 0, false);
            continue;
        }
        value->Multiply(ratios[name]);
    }
}

Routine BattleTutorial::MoveLesson() {
    m_currentBattleLesson = BattleLessons::Move;
    IUnitBehaviour* unit = m_battleController->CurrentUnit();
    if (!unit) {
        m_logger->Error("BattleController.CurrentUnit is null!");
        m_taskWaiter = false;
        co_return;
    }
    Handle<IUnitBehaviour> moving = unit;
    Vec3 last = unit->Transform().Position();
    float odometer = 0;
    while (odometer < m_goalDistanceMoveLesson) {
        co_await NextFrame();
        if (!moving) co_return;
        const Vec3 now = moving->Transform().Position();
        // Adds up the path and not the distance from the start, so 6 metres forward and 4 back
        // reach a goal of 10. Height is left out.
        odometer += glm::length(Flat(now - last));
        last = now;
    }
    Accomplished(BattleLessons::Move);
    m_taskWaiter = false;
}

Routine BattleTutorial::TurretLesson() {
    IUnitBehaviour* unit = m_battleController->CurrentUnit();
    if (!unit) co_return;
    Handle<SceneObject> aim = AimOf(*unit);
    // The turn is measured from this rotation and not added up: 20 degrees right and then 20 left
    // come back to zero.
    const Quat start = aim->Rotation();
    while (aim && AngleBetween(start, aim->Rotation()) <= m_goalAngleTurretLesson) co_await NextFrame();
    Accomplished(BattleLessons::Turret);
    m_taskWaiter = false;
}

Routine BattleTutorial::LookAtLesson(Handle<SceneObject> target) {
    IUnitBehaviour* unit = m_battleController->CurrentUnit();
    if (!unit || !target) co_return;
    Handle<SceneObject> aim = AimOf(*unit);
    SetUpArrow();
    const auto angleTo = [&] {
        // Rounding can push the dot product of two unit vectors just past 1, where acos would give
        // NaN; the clamp prevents that.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(aim->Forward(), glm::normalize(target->Position() - aim->Position())), -1.0f, 1.0f)));
    };
    float timer = m_timeLookAtLesson;
    float reference = std::abs(angleTo());
    while (timer >= 0) {
        co_await NextFrame();
        // Must stay ahead of angleTo, which reads both handles without a test.
        if (!aim || !target) co_return;
        TurnArrow(target->Position());
        const float angle = std::abs(angleTo());
        // Time runs only in frames where the angle to the target changes, toward it or away. With
        // 0.5 seconds and frames of 0.02, about 26 such frames finish the lesson, and standing
        // still adds nothing.
        if (!ApproximatelyEqual(angle, reference)) {
            timer -= Time::Delta();
            reference = angle;
        }
    }
    ShowArrow(false);
    m_taskWaiter = false;
}

Routine BattleTutorial::CheckPointsLesson(std::optional<std::vector<Handle<ICheckPoint>>> found) {
    if (!found) {
        m_logger->Error("Lesson checkPoints is null!!!");
        co_return;
    }
    std::vector<Handle<ICheckPoint>> points = std::move(*found);
    if (points.empty()) {
        m_logger->Error("Lesson checkPoints is zero!!!");
        co_return;
    }
    // Points are taken in the order of their ids; those with equal ids stay in the order in which
    // they were found.
    std::ranges::stable_sort(points, {}, [](const Handle<ICheckPoint>& point) { return point ? point->ID() : 0; });
    SetUpArrow();
    Handle<ICheckPoint> shown;
    while (true) {
        // Points destroyed since the last frame go first, because the front one is dereferenced
        // below.
        std::erase_if(points, [](const auto& point) { return !point; });
        if (points.empty()) break;
        ICheckPoint& next = *points.front();
        // Puts each point on the minimap once, when it becomes the next one, and not on every
        // frame.
        if (shown != &next) {
            AddMapIndicator(&next);
            shown = next;
        }
        ShowArrow(true);
        TurnArrow(next.Position());
        next.SetActive(true);
        const IUnitBehaviour* unit = PlayersUnit();
        // Reaching a point switches it off, applies it and drops it from the list; the lesson ends
        // when the list is empty.
        if (unit && next.Check(unit->Transform().Position())) {
            next.SetActive(false);
            next.Apply();
            points.erase(points.begin());
            RemoveMapIndicator();
        }
        co_await NextFrame();
    }
    m_taskWaiter = false;
    ShowArrow(false);
}

Routine BattleTutorial::AttackLesson(int botBehaviour, int botRatiosID) {
    auto* dispatcher = m_world->FindComponent<BotDispatcher>();
    if (!dispatcher) {
        m_logger->Error("The tutorial map has no bot dispatcher for the attack lesson");
        co_return;
    }
    // An index outside the list, such as -1, or 3 with three behaviours, gives a bot of a random
    // type.
    const bool valid = botBehaviour >= 0 && botBehaviour < std::ssize(m_behaviours);
    Handle<BotController> bot = dispatcher->CreateBot(valid ? m_behaviours[botBehaviour] : dispatcher->SelectRandomBotType());
    const auto botUnit = [&]() -> IUnitBehaviour* {
        const auto& player = bot ? bot->PlayerInfo() : nullptr;
        return player ? player->CurrentUnit().Get() : nullptr;
    };
    // The battle's spawning of the bots is over by now: this one goes in by himself.
    if (bot) bot->ToBattle(true);
    co_await Until([&] { return botUnit() != nullptr; });
    co_await Seconds(kBotSettle);
    // Read again after the wait, so the ratios and the arrow go to the unit the bot has by now.
    Handle<IUnitBehaviour> enemy = botUnit();
    if (botRatiosID != -1 && enemy) {
        if (const TutorBotRatios* ratios = GetBotRatios(botRatiosID)) ApplyRatios(*enemy, ratios->ratios, true);
    }
    m_currentBattleLesson = BattleLessons::KillEnemies;
    SetUpArrow();
    // Ends when the unit is dead and also when it no longer exists.
    while (enemy && !enemy->IsDead()) {
        TurnArrow(enemy->Transform().Position());
        co_await FixedStep();
    }
    ShowArrow(false);
    Accomplished(BattleLessons::KillEnemies);
    m_taskWaiter = false;
}

// Clears the flag once the unit has no active buffs but keeps looping, so it is WaitForComplete
// that stops it. The first check comes after a full interval.
Routine BattleTutorial::RepairLesson() {
    while (true) {
        co_await Seconds(kRepairCheck);
        const IUnitBehaviour* unit = PlayersUnit();
        if (unit && unit->BuffController() && unit->BuffController()->AllActiveBuffs().empty()) m_taskWaiter = false;
    }
}

// Does not hold its step at all; the shots are counted by FireLesson, which runs beside the steps.
Routine BattleTutorial::ShootLesson() {
    m_taskWaiter = false;
    co_return;
}

Routine BattleTutorial::ZoomLesson() {
    // A soldier has no camera zoom: aiming down the sights is his.
    while (true) {
        const IUnitBehaviour* unit = PlayersUnit();
        const auto* camera = m_container->TryGet<IMainCamera>();
        // Tested before the first wait, so a player who is already aiming passes at once.
        if ((unit && unit->Aiming()) || (camera && camera->Zoom())) break;
        co_await Seconds(kZoomCheck);
    }
    m_taskWaiter = false;
}

void BattleTutorial::SetUpArrow() {
    if (!m_arrow) return;
    auto* camera = m_container->TryGet<IMainCamera>();
    if (!camera) return;
    // As a child of the camera the arrow moves along with the view, 3 units up and 12 ahead of it.
    m_arrow->SetParent(&camera->CameraTransform(), Keep::LocalPose);
    m_arrow->SetLocalPosition(ArrowPosition());
    m_arrow->SetLocalRotation(Quat(1, 0, 0, 0));
    ShowArrow(true);
}

void BattleTutorial::ShowArrow(bool show) {
    if (m_arrow) m_arrow->SetActive(show);
}

void BattleTutorial::TurnArrow(const Vec3& target) {
    if (!m_arrow) return;
    Vec3 direction = target - m_arrow->Position();
    // Normalizing a vector of no length would give NaN, so an arrow that is already at the target
    // keeps its rotation.
    direction = glm::length(direction) > kTinyDirection ? glm::normalize(direction) : Vec3(0);
    if (direction == Vec3(0)) return;
    const Quat facing = glm::quatLookAtLH(direction, Vec3(0, 1, 0));
    // Each call covers a tenth of the remaining turn: from 90 degrees off it goes 9, then 8.1 of
    // the 81 left. The speed therefore depends on how often a lesson calls this.
    const Quat blended = glm::slerp(m_arrow->Rotation(), facing, kArrowBlend);
    const Vec3 angles = glm::eulerAngles(blended);
    // Only the turn about the vertical axis is kept, so the arrow stays level even for a target
    // above or below it.
    m_arrow->SetRotation(Quat(Vec3(0, angles.y, 0)));
}

}  // namespace Orv

namespace Orv {

Routine BattleTutorial::GreetingsComander() {
    Dispatcher::Send(EventId::VoiceRequired, VoiceRequired{.key = VoiceEventKey::GreetingsComander});
    co_await Seconds(kGreetingVoice);
    Accomplished(BattleLessons::Greetings);
    // The bots start to roam about 8 seconds after the greeting begins: 4 for the voice and 4 for
    // this wait.
    co_await HideTutorMessage();
    SetTutorialBots();
}

Routine BattleTutorial::ShowReminder() {
    co_await Seconds(kReminderDelay);
    co_await HideTutorMessage();
    co_await Seconds(kMessageHide);
}

Routine BattleTutorial::HideTutorMessage() {
    m_tutorMessageVisible = false;
    co_await Seconds(kMessageHide);
}

Routine BattleTutorial::FireLesson() {
    m_currentBattleLesson = BattleLessons::Fire;
    while (m_battleStatistics->BattleStats().ValueOr("Shoots", 0) < m_goalShoots) co_await NextFrame();
    Accomplished(BattleLessons::Fire);
}

namespace {

/// The soldier brain of a bot of the roster; null while it has no unit.
SoldierBotController* BrainOf(BotController& bot) {
    const auto& player = bot.PlayerInfo();
    // The cast gives null both for a missing unit and for one that is not a soldier bot, so
    // callers need a single test.
    return player ? dynamic_cast<SoldierBotController*>(player->CurrentUnit().Get()) : nullptr;
}

}  // namespace

void BattleTutorial::SetTutorialBots() {
    auto* dispatcher = m_world->FindComponent<BotDispatcher>();
    if (!dispatcher) return;
    // Bots that have no unit at this moment are passed over and are not revisited later.
    for (BotController* bot : dispatcher->AllBots()) {
        if (SoldierBotController* brain = BrainOf(*bot)) brain->SetBehaviour(BotBehaviours::TutorialBot);
    }
}

void BattleTutorial::SetAgressorBots() {
    auto* dispatcher = m_world->FindComponent<BotDispatcher>();
    if (!dispatcher) return;
    IUnitBehaviour* player = PlayersUnit();
    for (BotController* bot : dispatcher->AllBots()) {
        if (SoldierBotController* brain = BrainOf(*bot)) brain->SetBehaviour(BotBehaviours::Agressor, player);
    }
}

}  // namespace Orv
