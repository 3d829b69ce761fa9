/*
 * Holds the ways in which a tank bot closes in on its target, the draw that picks among them, and
 * the points where bots start a battle. A tactic is handed its bot and target by NewTarget and
 * then steers through repeated Update calls, which do nothing until both are known. The bot is
 * kept as a plain pointer and must outlive the tactic's use, while the target is held by a handle
 * that is checked on each update. AttackTacticsChecker gives each tactic a band of the draw as
 * wide as its chance.
 */
#include "game/bots/vehicle/attack_tactics.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/bots/vehicle/tank_bot_ai.h"
#include "game/bots/vehicle/tank_bot_controller.h"
#include "game/combat/aiming/aim_point_info.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/vehicles/navigation/bot_mover.h"

namespace Orv {
namespace {

/// Square metres within which the move towards the target is renewed often.
constexpr float kSqrRadiusFrequentUpdate = 441;
// The near radius is 21 metres, since 21 squared is 441.
constexpr float kTimeFrequentUpdate = 3;     ///< Seconds.
constexpr float kTimeInfrequentUpdate = 15;  ///< Seconds.
constexpr int kWholeChance = 100;

bool Aimed(const BotAI& bot, const IUnitBehaviour* target) {
    // The aimed flag doesn't say at whom, so the aim point must also belong to this very target.
    return bot.TargetAimed && bot.UnitAsBot() && bot.UnitAsBot()->AimPoint().Target() == target;
}

// The member pointer selects which tuning value to read. Without settings the chance is 0, and the
// tactic is never drawn.
std::uint8_t ChanceOf(const IBotSettings* settings, int BotTuning::* chance) {
    return settings ? static_cast<std::uint8_t>(settings->Tuning().*chance) : 0;
}

}  // namespace

void AttackFromTheSpot::Inject(Container& services) {
    m_settings = services.TryGet<IBotSettings>();
}

std::uint8_t AttackFromTheSpot::Chance() const {
    return ChanceOf(m_settings, &BotTuning::chanceAttackFromTheSpot);
}

bool AttackFromTheSpot::TargetInSight() const {
    return Aimed(*m_bot, m_target.Get());
}

void AttackFromTheSpot::NewTarget(BotAI& bot, IUnitBehaviour& target) {
    // Being given the same pair again must not restart a move that is under way.
    if (m_bot == &bot && m_target.Get() == &target) return;
    m_bot = &bot;
    m_target = target;
    m_wasTargetVisible = TargetInSight();
    if (m_wasTargetVisible)
        bot.StopMove();
    else
        bot.MoveTo(target.Transform().Position());
}

// Stops while the target is in sight. When sight is lost it drives to the target's position at
// once, and after that only when the previous move has ended.
void AttackFromTheSpot::Update() {
    if (!m_bot || !m_target) return;
    if (TargetInSight()) {
        m_wasTargetVisible = true;
        return m_bot->StopMove();
    }
    if (!m_wasTargetVisible && !m_bot->EndedMove()) return;
    // Cleared so that the loss of sight orders one move, not a new one on each update.
    m_wasTargetVisible = false;
    m_bot->MoveTo(m_target->Transform().Position());
}

void ForeheadAttack::Inject(Container& services) {
    m_settings = services.TryGet<IBotSettings>();
}

std::uint8_t ForeheadAttack::Chance() const {
    return ChanceOf(m_settings, &BotTuning::chanceForeheadAttack);
}

float ForeheadAttack::UpdateWait() {
    // At 20 metres the squared distance is 400, so the next move comes within 3 seconds; at 25 it
    // is 625, and the wait is 15.
    m_isFrequentUpdate = SqrLength(m_target->Transform().Position() - m_bot->Position()) < kSqrRadiusFrequentUpdate;
    return m_isFrequentUpdate ? kTimeFrequentUpdate : kTimeInfrequentUpdate;
}

void ForeheadAttack::NewTarget(BotAI& bot, IUnitBehaviour& target) {
    if (m_bot == &bot && m_target.Get() == &target) return;
    m_bot = &bot;
    m_target = target;
    bot.MoveTo(target.Transform().Position());
    m_timeUpdateWait = UpdateWait();
}

void ForeheadAttack::Update() {
    if (!m_bot || !m_target) return;
    m_timeUpdateWait -= Time::Delta();
    // Arriving early also renews the move, so the bot doesn't stand idle at a place the target has
    // left.
    if (m_timeUpdateWait >= 0 && !m_bot->EndedMove()) return;
    m_bot->MoveTo(m_target->Transform().Position());
    m_timeUpdateWait = UpdateWait();
}

void NearbyAttack::Inject(Container& services) {
    m_settings = services.TryGet<IBotSettings>();
    // Optional: without a checker no random point is accepted, and PointNearTarget returns the
    // target's own position.
    m_checkerNavMesh = services.TryGet<ICheckerNavMesh>();
}

std::uint8_t NearbyAttack::Chance() const {
    return ChanceOf(m_settings, &BotTuning::chanceNearbyAttack);
}

Vec3 NearbyAttack::PointNearTarget() const {
    const Vec3 center = m_target->Transform().Position();
    const int areaMask = m_bot->UnitAsBot() ? m_bot->UnitAsBot()->AreaMask() : TankBotAI::kWalkableArea;
    for (int attempt = 0; attempt < kCountAttemptSeekPointNearTarget; ++attempt) {
        // For a target at (100, 5, 100), a disc value of (0.6, -0.8) gives (130, 5, 60). The
        // height stays the target's, and the mesh check decides whether the point will do.
        const Vec2 disc = Random::Logic().InsideUnitCircle() * kRadiusSeekPointNearTarget;
        const Vec3 point = center + Vec3(disc.x, 0, disc.y);
        if (m_checkerNavMesh && m_checkerNavMesh->Check(point, areaMask)) return point;
    }
    // After ten failed attempts the bot drives at the target itself, so a move can still be
    // ordered.
    return center;
}

float NearbyAttack::UpdateWait() const {
    // A random point doesn't follow the target, so there is nothing to gain from renewing it
    // often; only a charge depends on the distance.
    if (m_isNearbyAttack) return kTimeInfrequentUpdate;
    const bool isNear = SqrLength(m_target->Transform().Position() - m_bot->Position()) < kSqrRadiusFrequentUpdate;
    return isNear ? kTimeFrequentUpdate : kTimeInfrequentUpdate;
}

void NearbyAttack::NewTarget(BotAI& bot, IUnitBehaviour& target) {
    if (m_bot == &bot && m_target.Get() == &target) return;
    m_bot = &bot;
    m_target = target;
    // Each new target begins with circling and a full set of charges.
    m_counterAttackAhead = 0;
    m_isNearbyAttack = true;
    bot.MoveTo(PointNearTarget());
    m_timeUpdateWait = UpdateWait();
}

void NearbyAttack::NewAttack() {
    if (!m_isNearbyAttack) {
        // Counts 1, 2 and 3 charge at the target. The fourth call resets the count and returns to
        // circling.
        if (++m_counterAttackAhead <= kNumberAttackNearby) return m_bot->MoveTo(m_target->Transform().Position());
        m_counterAttackAhead = 0;
        m_isNearbyAttack = true;
    }
    m_bot->MoveTo(PointNearTarget());
}

void NearbyAttack::Update() {
    if (!m_bot || !m_target) return;
    // Sight is checked only while circling. Losing it changes the mode, but the move under way
    // still runs until it ends or its wait is over.
    if (m_isNearbyAttack) {
        m_targetVisible = Aimed(*m_bot, m_target.Get());
        if (!m_targetVisible && m_wasTargetVisible) m_isNearbyAttack = false;
    }
    m_timeUpdateWait -= Time::Delta();
    if (m_timeUpdateWait < 0 || m_bot->EndedMove()) {
        NewAttack();
        m_timeUpdateWait = UpdateWait();
    }
    // Must come last, because the check above compares this update's sight with the previous
    // one's.
    m_wasTargetVisible = m_targetVisible;
}

void AttackTacticsChecker::Inject(Container& services) {
    // The order matters: TacticFor lays out the bands of the draw in this sequence.
    m_tactics = {services.Make<AttackFromTheSpot>(), services.Make<ForeheadAttack>(), services.Make<NearbyAttack>()};
    Validate();
}

// Only logs, and stops at the first tactic above 100. The tactics stay in use whatever it finds.
void AttackTacticsChecker::Validate() const {
    if (m_tactics.empty()) return Log::Error("Перед пустой список тактик атак для ботов");
    std::uint8_t sum = 0;
    for (const auto& tactic : m_tactics) {
        if (tactic->Chance() > kWholeChance) return Log::Error("Какая то тактика имеет шанс выпадения более 100%;");
        sum = static_cast<std::uint8_t>(sum + tactic->Chance());
    }
    if (sum > kWholeChance) Log::Error("Сумма шансов выпадения тактик атак больше 100%! Составляет {0}%;", sum);
    if (sum < kWholeChance) Log::Error("Сумма шансов выпадения тактик атак менее 100%! Составляет {0}%;", sum);
}

IAttackTactic* AttackTacticsChecker::GetTactic() {
    constexpr int kLowestDraw = 1;
    constexpr int kHighestDraw = 99;
    // The upper bound is exclusive, hence the added one.
    return TacticFor(Random::Logic().Range(kLowestDraw, kHighestDraw + 1));
}

IAttackTactic* AttackTacticsChecker::TacticFor(int draw) const {
    std::uint8_t sum = 0;
    for (const auto& tactic : m_tactics) {
        // Each band excludes its lower end and includes its upper. Chances of 20, 50 and 30 give
        // draws 1 to 20, 21 to 70 and 71 upwards; a chance of 0 gives an empty band.
        if (sum < draw && draw <= sum + tactic->Chance()) return tactic.get();
        sum = static_cast<std::uint8_t>(sum + tactic->Chance());
    }
    return nullptr;
}

DispatcherStartPoints::EnumeratorStartPoints::EnumeratorStartPoints(const World& world, int team) : team(team) {
    // The tag is joined to the team number, as in "BotPoint0". Positions are copied, so markers
    // moved later have no effect.
    for (const auto& marker : world.FindWithTag(fmt::format("{}{}", kTag, team))) points.push_back(marker->Position());
    const int count = static_cast<int>(points.size());
    startIndex = currentIndex = count < 2 ? 0 : Random::Logic().Range(0, count - 1);
}

Vec3 DispatcherStartPoints::EnumeratorStartPoints::Next() {
    if (points.empty()) return Vec3(0);
    // Steps before reading, so the point at the starting index is not the first one handed out.
    // With three points and an index of 1, the calls give 2, 0, 1.
    currentIndex = (currentIndex + 1) % static_cast<int>(points.size());
    return points[static_cast<std::size_t>(currentIndex)];
}

DispatcherStartPoints::DispatcherStartPoints(Container& services) {
    const World& world = services.Get<World>();
    for (const int team : {0, 1}) m_startPoints.emplace(team, EnumeratorStartPoints(world, team));
}

Vec3 DispatcherStartPoints::GetPoint(int team) {
    const auto found = m_startPoints.find(team);
    // A zero vector also stands for "no points", so callers should ask ExistsPoints first.
    return found == m_startPoints.end() ? Vec3(0) : found->second.Next();
}

bool DispatcherStartPoints::ExistsPoints(int team) const {
    const auto found = m_startPoints.find(team);
    return found != m_startPoints.end() && !found->second.points.empty();
}

}  // namespace Orv
