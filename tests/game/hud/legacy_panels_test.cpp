/*
 * Checks that the event of a unit leaving the battle turns that soldier's icon in the legacy class
 * panel grey.
 */
#include "game/hud/legacy/legacy_panels.h"

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/hud/legacy/item_tank_class.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/playthrough.h"

namespace Orv {
namespace {

TEST(ClassPanel, GreysTheIconOfAUnitThatLeavesTheBattle) {
    Testing::Playthrough play;
    play.Play("overlay battle_kit\nenter battle alone\nspawn Tests/BattleKit\nlay out legacy rows");
    World& world = play.Game().GetWorld();
    // The panel and the soldier are looked up after the script, which is what puts them into the
    // world.
    UI::TankListPanel& panel = *world.FindComponents<UI::TankListPanel>().at(0);
    SoldierController& soldier = *world.FindComponents<SoldierController>().at(0);
    const UI::ItemTankClass* icon = panel.ItemOf(soldier.PlayerID(), soldier.Data().unitId);
    ASSERT_TRUE(icon);
    const Image& picture = *icon->Owner().GetComponentInChildren<Image>();
    // This is a copy, because the picture itself changes below. Comparing with it proves that the
    // icon was not grey from the start.
    const Color shown = picture.Color();

    // The soldier is only reported as gone and still exists, so the pointer stays valid. No frame
    // runs before the checks, so the panel has to react within this call.
    KelGUI::Event(KelEvent::UnitBattleDestroyed, PackEvent(UnitBattleDestroyedMessage{.unit = &soldier}));
    EXPECT_NE(picture.Color(), shown);
    EXPECT_EQ(picture.Color(), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace Orv
