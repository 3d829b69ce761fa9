/*
 * Gives HUD tests a soldier's battle and shortcuts for reaching into its windows. Tests find an
 * object by window and name, read its text, fill or place, and change the battle through dummies,
 * wounds or touches. The helpers that wound or touch run a few frames themselves, so that a test
 * can read the HUD right after them.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/combat/hits/hit_points_system.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/soldier_fixture.h"

namespace Orv {

/// A buff of eight seconds, as the screens get it.
struct ShownBuff final : IUIBuff {
    // Name, icon and time are the same in every instance, so the id and the unit are what tell two
    // buffs apart. The time stays at eight and does not run down.
    ShownBuff(int id, IUnitIndicator* unit) : unit(unit) {
        data.id = id;
        data.name = "UI_Buff_Burning";
        data.icon = "Buff_Burning";
        data.isNegative = data.showNotification = true;
    }

    const Orv::BuffData& BuffData() const override { return data; }
    float Time() const override { return 8; }
    IUnitIndicator* Indicator() const override { return unit.Get(); }

    Orv::BuffData data;
    Handle<IUnitIndicator> unit;
};

/// The HUD of a soldier who is alone in a battle.
class HudTest : public Testing::SoldierTest {
protected:
    template <class T = KelController>
    static T& Window(KelWindow window) {
        // The cast is to a reference, so a controller of another type throws std::bad_cast. The
        // window must already have a controller, because the result is dereferenced before the
        // cast.
        return dynamic_cast<T&>(*KelGUI::GetWindowController(window));
    }

    /// An object of a window, by names that lie at any depth below each other.
    static SceneObject& Part(KelWindow window, std::initializer_list<const char*> names) {
        SceneObject* object = &Window(window).Owner();
        for (const char* name : names) {
            // Each search starts at the object found last, so {"Size", "Slider"} finds the slider
            // below Size and not one elsewhere in the window.
            object = object->FindDescendant(name);
            if (!object) throw std::runtime_error(std::string("There is no ") + name);
        }
        return *object;
    }

    static std::string TextOf(const SceneObject& object) {
        return object.IsActiveInHierarchy() ? object.GetComponent<Text>()->PlainContent() : "(hidden)";
    }
    static float FillOf(const SceneObject& object) { return object.GetComponent<Image>()->FillAmount(); }
    static Vec2 MiddleOf(SceneObject& object) { return RectTransform::Of(object).ScreenRect().Center(); }

    SoldierController& Dummy(Vec3 place, bool isEnemy) { return Testing::SpawnDummy(*this, At(place), isEnemy); }

    void Wound(SoldierController& victim, int damage, const SoldierController& attacker) {
        victim.HPSystem()->ChangeHealth(damage, attacker.PlayerID(), false);
        RunFrames(2);
    }
};

/// The same on a touch device.
class TouchHudTest : public HudTest {
protected:
    // The flag lives outside the fixture and would leak into later tests, so the destructor takes
    // it back. The base fixture is already constructed when it is set.
    TouchHudTest() { DeviceInfo::Current().isMobile = true; }
    ~TouchHudTest() override { DeviceInfo::Current().isMobile = false; }

    void Finger(Vec2 pixels, bool isDown = true) {
        System<Engine::Input>().Inject(TouchEvent{0, pixels, isDown});
        // The frames let one event be handled before the next comes. A tap takes two calls, the
        // second with isDown false.
        RunFrames(3);
    }
};

}  // namespace Orv
