#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// What a loadout set's cell is set up with: whether the set is ready; none, as in battle, when it is not told.
struct ItemLoadoutSetSetup {
    std::optional<bool> isReady;
};

/// What a loadout's weapon or equipment cell is set up with: the entity in it, or none for an empty cell.
struct LoadoutCellSetup {
    IUIEntity* entity = nullptr;
};

/// One loadout set of the loadout window, a hangar slot; its badge warns of a set that is not ready for battle.
class ItemLoadoutSet final : public BKController {
public:
    void Describe(Fields& fields) override;
    bool IsWarning() const { return m_notification && m_notification->View().IsOpened(); }

private:
    void OnStart() override;
    void OnSetup(const KelParams& param) override;

    Handle<SceneObject> m_notificationParent;
    Handle<KelController> m_notification;
};

/// The soldier cell or a weapon cell of a loadout set, which shows the slot's empty picture while nothing is in it.
class ItemLoadoutWeapon final : public BKController {
public:
    void Describe(Fields& fields) override;
    EntityType Type() const { return m_type; }
    void SetType(EntityType type);

protected:
    void SpriteLoadCallback(KelView& view, const std::string& widgetName, bool defaultSpriteLoaded) override;

private:
    void OnStart() override;
    void OnSetup(const KelParams& param) override;

    Handle<SceneObject> m_notificationParent;
    Handle<KelController> m_notification;
    EntityType m_type = EntityType::None;
};

/// A support, tactics, offense or perk cell of a loadout set.
class ItemEquipment final : public BKController {
public:
    void Describe(Fields& fields) override;
    EntityType Type() const { return m_type; }
    void SetType(EntityType type) { m_type = type; }
    IUIEntity* Item() const { return m_item; }

private:
    void OnStart() override;
    void OnSetup(const KelParams& param) override;

    Handle<SceneObject> m_notificationParent;
    Handle<KelController> m_notification;
    EntityType m_type = EntityType::None;
    IUIEntity* m_item = nullptr;  ///< A catalogue entry, which outlives the cell.
};

}  // namespace Orv
