#pragma once

#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/hud/hud_controller.h"
#include "game/hud/indicators/item_battle_tank_indicator.h"
#include "game/hud/indicators/marker_pool.h"

namespace Orv {

struct BattleChatLine;

/// Keeps a marker over every unit that the player may see, and shows where the damage to the own unit comes from.
class WndBattleIndicators final : public HudController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// Null when the unit has none.
    ItemBattleTankIndicator* MarkerOf(const Handle<IUnitIndicator>& unit) const;

private:
    using Unit = Handle<IUnitIndicator>;

    /// A marker in use.
    struct Entry {
        Handle<ItemBattleTankIndicator> marker;
        bool isFading = false;
    };

    void Init() override;
    void OnFrame() override;
    /// After the camera has moved.
    void OnLateFrame() override;
    int StepOrder() const override { return std::numeric_limits<int>::max(); }
    void OnViewActivate() override { RefreshMarkers(); }
    void UpdateEventHandler(KelUpdateType type) override;

    void AddIndicators();
    void UpdateOrAddIndicator(const Unit& unit);
    void RemoveIndicator(const Unit& unit);
    void Release(const Unit& unit);
    void RefreshMarkers() const;
    /// Keeps the plates that are shown inside the screen and clear of each other, the nearest unit's in its own place.
    void SpacePlates() const;
    void OnChatMessage(const BattleChatLine& line) const;
    void Spectate(const IUnitBehaviour* unit);

    void OnHit(const UnitHitMessage& hit);
    void ShowOwnDamage(const UnitHitMessage& hit);
    void UpdatePositionAttackDirection() const;

    Handle<BKController> m_panelTankIndicators;
    Handle<SceneObject> m_attackDirection;
    int m_startIndicatorCount = 10;
    bool m_showDistances = false;

    MarkerPool<ItemBattleTankIndicator> m_pool;
    OrderedMap<Unit, Entry> m_items;
    Handle<ItemBattleTankIndicator> m_hiddenItem;  ///< Of the unit that is being watched.
    Vec3 m_attackerPosition{0};                    ///< Metres, in the world.
    std::optional<float> m_lastHitTime;            ///< Game time.
    IMainCamera* m_mainCamera = nullptr;
};

}  // namespace Orv
