#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/settings.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/bus/static_container.h"
#include "game/hud/legacy/item_setting.h"
#include "game/hud/legacy/item_tank_class.h"
#include "game/ui_framework/core/kel_signals.h"

namespace Engine {
class World;
}

namespace Orv {
class IBattleController;
class IUnitBehaviour;
class Instantiator;
}  // namespace Orv

namespace Orv::UI {

/// The icons of the units' classes, a row for each team, greyed as units are destroyed.
class TankListPanel final : public Component, public virtual IKelEventHandler {
public:
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    std::string Description() const { return "[TankListPanel]" + Owner().Name(); }

    void AddNewItem(int playerId, int team, IUnitBehaviour& unit);
    /// Null when the panel has none of that player's unit.
    ItemTankClass* ItemOf(int playerId, int unitId) const;
    int Count(int team) const;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    static std::string KeyOf(int playerId, int unitId) { return fmt::format("{}_{}", playerId, unitId); }

    OrderedMap<int, std::vector<Handle<ItemTankClass>>> m_items;  ///< By team.
    OrderedMap<std::string, Handle<ItemTankClass>> m_itemsByPlayerUnit;
};

/// A panel of the kit that listens to senders reached by their kind, and stands at its place when it is shown.
class Window : public ItemUI, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Reaction(Message, const Parameters&) override {}
    std::string Description() const override { return "[Window]" + Owner().Name(); }
    void Show(bool show);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    std::vector<StaticType> m_staticSenders;
    Vec2 m_anchoredPosition{0};  ///< Canvas units.
};

/// Lists the settings of the player's unit, a row each, and refreshes their values while it is shown.
class WindowSettingsDebugger final : public Window {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    int Rows() const { return static_cast<int>(m_items.size()); }

private:
    Routine ListRoutine(float period);

    float m_timer = 1;  ///< Seconds between refreshes.
    Handle<SceneObject> m_root;
    Handle<Text> m_vehicle;
    OrderedMap<Setting, Handle<ItemSetting>> m_items;
    IBattleController* m_battleController = nullptr;
    RoutineHandle m_list;
};

/// Passes the presses of its chat buttons on to the battle's chat as phrases to say.
class ChatButtonsPanel final : public MonoSenderBase, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnFirstFrame() override;
    void SubscribeToButtons();
    Routine FindChat();

    Handle<Instantiator> m_instantiator;
    World* m_world = nullptr;
};

}  // namespace Orv::UI
