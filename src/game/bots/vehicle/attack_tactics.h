#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

class BotAI;
class IBotSettings;
class ICheckerNavMesh;
class IUnitBehaviour;

/// How a tank bot approaches its target, drawn anew for each target.
class IAttackTactic : public virtual Object {
public:
    /// Percent.
    virtual std::uint8_t Chance() const = 0;
    virtual void NewTarget(BotAI& bot, IUnitBehaviour& target) = 0;
    virtual void Update() = 0;
};

/// Draws one tactic by the chances.
class IAttackTacticsChecker : public virtual Object {
public:
    /// None when the draw falls past every chance.
    virtual IAttackTactic* GetTactic() = 0;
};

/// Drives towards the target and stops once it is in the gun's sight.
class AttackFromTheSpot final : public virtual IAttackTactic {
public:
    void Inject(Container& services) override;
    std::uint8_t Chance() const override;
    void NewTarget(BotAI& bot, IUnitBehaviour& target) override;
    void Update() override;

private:
    bool TargetInSight() const;

    Handle<IUnitBehaviour> m_target;
    BotAI* m_bot = nullptr;
    bool m_wasTargetVisible = false;
    const IBotSettings* m_settings = nullptr;
};

/// Drives straight at the target, re-aiming the move more often when it is near.
class ForeheadAttack final : public virtual IAttackTactic {
public:
    void Inject(Container& services) override;
    std::uint8_t Chance() const override;
    void NewTarget(BotAI& bot, IUnitBehaviour& target) override;
    void Update() override;

private:
    float UpdateWait();

    Handle<IUnitBehaviour> m_target;
    BotAI* m_bot = nullptr;
    const IBotSettings* m_settings = nullptr;
    bool m_isFrequentUpdate = false;
    float m_timeUpdateWait = 0;  ///< Seconds.
};

/// Circles the target through random reachable points near it, and charges it for a while after losing sight of it.
class NearbyAttack final : public virtual IAttackTactic {
public:
    static constexpr float kRadiusSeekPointNearTarget = 50;  ///< Metres.
    static constexpr int kNumberAttackNearby = 3;
    static constexpr int kCountAttemptSeekPointNearTarget = 10;

    void Inject(Container& services) override;
    std::uint8_t Chance() const override;
    void NewTarget(BotAI& bot, IUnitBehaviour& target) override;
    void Update() override;
    bool IsNearbyAttack() const { return m_isNearbyAttack; }

private:
    Vec3 PointNearTarget() const;
    float UpdateWait() const;
    void NewAttack();

    Handle<IUnitBehaviour> m_target;
    BotAI* m_bot = nullptr;
    const IBotSettings* m_settings = nullptr;
    ICheckerNavMesh* m_checkerNavMesh = nullptr;
    bool m_isFrequentUpdate = false;
    float m_timeUpdateWait = 0;  ///< Seconds.
    bool m_wasTargetVisible = false;
    bool m_targetVisible = false;
    int m_counterAttackAhead = 0;
    bool m_isNearbyAttack = true;
};

/// Draws among the three tactics, in the order from the spot, head on, nearby.
class AttackTacticsChecker final : public virtual IAttackTacticsChecker {
public:
    void Inject(Container& services) override;
    IAttackTactic* GetTactic() override;
    /// The draw of 1 to 99 that picks a tactic.
    IAttackTactic* TacticFor(int draw) const;

private:
    void Validate() const;

    std::vector<std::shared_ptr<IAttackTactic>> m_tactics;
};

/// Draws none, always.
class AttackTacticsCheckerFake final : public virtual IAttackTacticsChecker {
public:
    IAttackTactic* GetTactic() override { return nullptr; }
};

/// The places where the bots of each team begin a battle: the objects tagged "BotPoint" and the team's number.
class IDispatcherStartPoints : public virtual Object {
public:
    virtual Vec3 GetPoint(int team) = 0;
    virtual bool ExistsPoints(int team) const = 0;
};

/// Hands each team's points out in turn, from a random one on.
class DispatcherStartPoints final : public virtual IDispatcherStartPoints {
public:
    static constexpr std::string_view kTag = "BotPoint";

    /// Takes the points of the world that the container serves, as they stand now.
    explicit DispatcherStartPoints(Container& services);
    Vec3 GetPoint(int team) override;
    bool ExistsPoints(int team) const override;

private:
    /// One team's points.
    struct EnumeratorStartPoints {
        EnumeratorStartPoints(const World& world, int team);
        Vec3 Next();

        std::vector<Vec3> points;
        int startIndex = 0;
        int currentIndex = 0;
        int team;
    };

    std::map<int, EnumeratorStartPoints> m_startPoints;
};

}  // namespace Orv
