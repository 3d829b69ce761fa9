#pragma once

#include "engine/assets/asset.h"
#include "game/soldiers/input/aiming_aid.h"

namespace Orv {

class IPlayerListController;
class PlayerInputController;

/// How the aim assist picks its target and how hard it pulls.
struct AimHelperConfig final : Asset {
    void Describe(Fields& fields) override;

    float emptyDetectionDelay = 0.8f;  ///< Seconds on an enemy's body that make it the target, when there is none.
    float detectionDelay = 1.5f;       ///< Seconds; the same when there is one.
    float targetReleaseTime = 1;       ///< Seconds off the body that release the target.
    float widthBoundsFactor = 3;       ///< From the body's box to the outer box, in which the assist pulls.
    float heightBoundsFactor = 2;      ///< From the body's box to the outer box, upwards.
    float minForceClamp = 0;           ///< The least pull, in the units of `mainBoundForce`.
    float maxForceClamp = 3;           ///< The most pull, in the units of `mainBoundForce`.
    float mainBoundForce = 0.15f;      ///< Gained a frame beside the body.
    float extraBoundForce = 0.1f;      ///< Gained a frame on it.
    float awayBoundForce = 0.1f;       ///< Lost a frame while turning away.

    int currentTarget = 0;  ///< The target's player id, or 0. The assist writes it.
};

/// Bends the player's turn towards an enemy that the player has been following. It never turns the view by itself.
class UnitAimHelper final : public AimingAid {
public:
    UnitAimHelper() : AimingAid(GameSettingsParameter::AutoAim) {}
    void Inject(Container& services) override;
    void Initialize(IUnitBehaviour& unit) override;

private:
    /// What the assist remembers of one enemy player. Times are wall seconds.
    struct Track {
        float force = 0;  ///< The pull that has built up, in the units of `mainBoundForce`.
        std::optional<double> onBodySince;
        std::optional<double> offBodySince;
    };

    void Help(const Ray& gunsight) override;
    bool IsInView(const IUnitBehaviour& enemy, const Ray& gunsight) const;
    void Examine(const IUnitBehaviour& enemy, const Ray& gunsight);
    std::optional<float> AngleToFirstUnitTowards(const IUnitBehaviour& enemy) const;
    void Pull(Track& track, int playerId, float angle, bool isOnBody);
    void NoteOnBody(Track& track, int playerId);
    void NoteOffBody(Track& track, int playerId);
    void Release(int playerId);

    AimHelperConfig* m_config = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    PlayerInputController* m_inputController = nullptr;
    OrderedMap<int, Track> m_tracks;  ///< By player id.
    float m_lookInput = 0;            ///< The player's own turn to the right in this frame.
};

}  // namespace Orv
