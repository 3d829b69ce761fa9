#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/messages/on_spectate_message.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/static_container.h"
#include "game/hud/countdown/counter.h"
#include "game/hud/indicators/item_battle_tank_indicator.h"
#include "game/hud/legacy/item_battle_chat.h"
#include "game/hud/legacy/item_load_map.h"
#include "game/hud/legacy/legacy_panels.h"
#include "game/hud/minimap_kit/map.h"
#include "game/hud/notices/battle_notification.h"
#include "game/hud/sight/item_battle_target_lock.h"
#include "game/hud/spectator/wnd_battle_spectator.h"
#include "game/hud/timer/wnd_battle_settings.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kSlack = 0.1f;  ///< Seconds that a count may be late by a frame or two.

template <class T>
T& Only(Playthrough& play, const char* what) {
    T* component = play.Game().GetWorld().template FindComponent<T>();
    Require(component != nullptr, fmt::format("there is no {}", what));
    return *component;
}

IUnitBehaviour& UnitNamed(Playthrough& play, const std::string& name) {
    if (name == "me") {
        IUnitBehaviour* own = play.Get<IBattleController>().CurrentUnit();
        Require(own != nullptr, "the player has no unit");
        return *own;
    }
    const SceneObject* body = play.Game().GetWorld().FindObject(name);
    auto* unit = body ? body->GetComponent<SoldierController>() : nullptr;
    Require(unit != nullptr, "there is no such soldier");
    return *unit;
}

/// "wait timer TEXT SECONDS": the battle's timer window reads that.
void WaitTimer(Playthrough& play, const Arguments& arguments) {
    std::string shown;
    const auto reads = [&] {
        const auto* window = play.Game().GetWorld().FindComponent<WndBattleSettings>();
        shown = window ? window->Timer() : "";
        return shown == arguments.Text(0);
    };
    Require(play.RunUntil(reads, arguments.Number(1, 1)), fmt::format("it reads \"{}\"", shown));
}

/// "notify TEXT ICON": a message for the battle's notice, with one of the icons.
void Notify(Playthrough& play, const Arguments& arguments) {
    BattleNotification::ShowNotification(arguments.Text(0), LoadSprite(arguments.Count() > 1 ? arguments.Text(1) : "Info"));
    play.RunFrames(1);
}

/// "expect notice TEXT FROM TO": the notice shows the text for that long after now, in seconds, and not before.
void ExpectNotice(Playthrough& play, const Arguments& arguments) {
    const auto& notice = Only<BattleNotification>(play, "notice");
    const auto shows = [&] { return play.Game().GetWorld().FindObject("Notice/Body/Text") && notice.IsShown(); };
    const float start = Time::Now();
    Require(play.RunUntil(shows, 1), "the notice is hidden");
    const auto showsText = [&](const std::string& text) {
        const auto* label = play.Game().GetWorld().FindObject("Notice/Body/Text")->GetComponent<Text>();
        return notice.IsShown() && label->Content() == text;
    };
    Require(play.RunUntil([&] { return showsText(arguments.Text(0)); }, arguments.Number(2) + kSlack),
            "the notice never shows it");
    const float shownAt = Time::Now() - start;
    Require(shownAt >= arguments.Number(1) - kSlack, fmt::format("it came too early, after {:.2f} s", shownAt));
}

/// "count down N": starts the counter and expects `OnStop` once, N seconds later.
void CountDown(Playthrough& play, const Arguments& arguments) {
    auto& counter = Only<Counter>(play, "counter");
    int stops = 0;
    float stoppedAt = -1;
    const float start = Time::Now();
    const Subscription listening = counter.OnStop.Subscribe([&] {
        ++stops;
        stoppedAt = Time::Now() - start;
    });
    const int count = static_cast<int>(arguments.Number(0));
    counter.StartTimer(count, true);
    Require(counter.CurrentCount() == count, fmt::format("it shows {} at the start", counter.CurrentCount()));
    play.RunSeconds(static_cast<float>(count) + 1);
    Require(stops == 1, fmt::format("OnStop was raised {} times", stops));
    Require(std::abs(stoppedAt - static_cast<float>(count)) <= kSlack, fmt::format("it stopped after {:.2f} s", stoppedAt));
    Require(!counter.IsActive(), "it still counts");
}

/// "turn NAME DEGREES": turns a scene object about the vertical.
void Turn(Playthrough& play, const Arguments& arguments) {
    SceneObject* object = play.Game().GetWorld().FindObject(arguments.Text(0));
    Require(object != nullptr, "there is no such object");
    object->SetEulerAngles({0, arguments.Number(1), 0});
    play.RunFrames(2);
}

/// "expect minimap turned DEGREES": the minimap's picture follows the reference, and every marker stays inside its circle.
void ExpectMinimap(Playthrough& play, const Arguments& arguments) {
    auto& map = Only<Tamric::Minimap>(play, "minimap");
    const Vec2 size = map.Owner().GetComponent<RectTransform>()->Size();
    const float radius = std::min(size.x, size.y) / 2;
    Require(!map.Markers().empty(), "the minimap has no markers");
    for (const auto& marker : map.Markers()) {
        const float distance = glm::length(marker->rectTransform->AnchoredPosition());
        Require(distance <= radius + 0.01f, fmt::format("{} stands {:.1f} from the centre", marker->Owner().Name(), distance));
    }
    SceneObject* picture = play.Game().GetWorld().FindObject("Minimap/Picture");
    Require(picture != nullptr, "the minimap has no picture");
    const float turned = picture->LocalEulerAngles().z;
    const float expected = arguments.Number(0);
    Require(std::abs(std::remainder(turned - expected, 360.0f)) < 0.5f, fmt::format("its picture is turned {:.1f}", turned));
}

/// Lays out the older kit's rows: the class icons of every unit in the battle, the settings of the player's unit, three lines
/// of the log and a list of maps.
void LayOutLegacyRows(Playthrough& play, const Arguments&) {
    auto& panel = Only<UI::TankListPanel>(play, "class panel");
    for (const auto& unit : play.Game().GetWorld().FindComponents<SoldierController>()) {
        panel.AddNewItem(unit->PlayerID(), unit->Team(), *unit);
    }
    StaticContainer::Get(StaticType::StaticContainer)->Event(Message::ShowWindowSets);
    SceneObject* log = play.Game().GetWorld().FindObject("Legacy/Log");
    SceneObject* maps = play.Game().GetWorld().FindObject("Legacy/Maps");
    Require(log && maps, "the kit has no log or list of maps");
    const std::vector<std::array<std::string, 3>> lines{{"<b>Rook</b>#7", "UI_Legacy_Destroyed", "Gale"},
                                                        {"Mako", "UI_Legacy_Destroyed", "Ember"},
                                                        {"Dusk", "UI_Legacy_Captured", ""}};
    for (int team = 0; const auto& [performer, action, victim] : lines) {
        auto* row = Instantiate("UI/Items/ItemBattleChat", *log).GetComponent<UI::ItemBattleChat>();
        row->Initialize({performer, action, victim, 0, team % 2});
        row->Move(team++);
    }
    for (const int mapId : {0, 1, 2})
        Instantiate("UI/Items/ItemLoadMap", *maps).GetComponent<UI::ItemLoadMap>()->Initialize({mapId});
    play.RunSeconds(1.2f);
}

/// "lock target NAME": the aim locks on a unit, and the frame is to hug it.
void LockTarget(Playthrough& play, const Arguments& arguments) {
    auto& data = play.Get<BattleDataContainer>();
    data.SetAimedTarget(&UnitNamed(play, arguments.Text(0)));
    data.CameraPointChangedAction.Emit();
    play.RunFrames(1);
}

/// "expect target frame": shown, with four corners of one size between the least and the most.
void ExpectTargetFrame(Playthrough& play, const Arguments&) {
    auto& frame = Only<ItemBattleTargetLock>(play, "target frame");
    play.Get<BattleDataContainer>().CameraPointChangedAction.Emit();
    Require(frame.IsShown(), "the frame is hidden");
    SceneObject* corners = play.Game().GetWorld().FindObject("TargetLock/Frame");
    int count = 0;
    for (const auto& corner : corners->Children()) {
        const Vec2 size = corner->GetComponent<RectTransform>()->SizeDelta();
        Require(size.x >= 10 && size.x <= 40 && size.x == size.y, fmt::format("a corner is {}x{}", size.x, size.y));
        ++count;
    }
    Require(count == 4, fmt::format("the frame has {} corners", count));
}

/// "spectate NAME": the spectator's window watches that unit.
void Spectate(Playthrough& play, const Arguments& arguments) {
    KelGUI::Show(KelWindow::BattleSpectator, KelParams());
    play.RunFrames(2);
    KelGUI::Event(KelEvent::OnSpectate, PackEvent(OnSpectateMessage{.unit = &UnitNamed(play, arguments.Text(0))}));
    play.RunFrames(1);
    auto& window = Only<WndBattleSpectator>(play, "spectator window");
    Require(window.Watched() == &UnitNamed(play, arguments.Text(0)), "it watches another unit");
}

/// "hurt NAME HITPOINTS": a hit of the player's that takes so many hit points, as the soldier's own client applies it.
void Hurt(Playthrough& play, const Arguments& arguments) {
    const int attacker = UnitNamed(play, "me").PlayerID();
    UnitNamed(play, arguments.Text(0)).HPSystem()->ChangeHealth(static_cast<int>(arguments.Number(1)), attacker, true);
    play.RunFrames(1);
}

/// "expect plates apart COUNT": so many name plates show, each inside the screen and clear of the others.
void ExpectPlatesApart(Playthrough& play, const Arguments& arguments) {
    play.RunFrames(1);
    const auto* window = dynamic_cast<const KelController*>(KelGUI::GetWindowController(KelWindow::BattleIndicators));
    Require(window != nullptr, "there is no window of markers");
    const Rect screen = window->Rect().ScreenRect();
    std::vector<Rect> plates;
    for (const Handle<ItemBattleTankIndicator>& marker : window->Owner().GetComponentsInChildren<ItemBattleTankIndicator>()) {
        const auto plate = marker->PlateRect();
        if (!plate) continue;
        const auto where = fmt::format("a plate at {} {} {}x{}", plate->x, plate->y, plate->width, plate->height);
        Require(
            plate->x >= screen.x && plate->y >= screen.y && plate->Max().x <= screen.Max().x && plate->Max().y <= screen.Max().y,
            where + " leaves the screen");
        for (const Rect& other : plates) Require(!plate->Overlaps(other), where + " covers another");
        plates.push_back(*plate);
    }
    Require(std::ssize(plates) == static_cast<int>(arguments.Number(0)), fmt::format("{} plates show", plates.size()));
}

/// "expect spectator bar RED": the bar's red part, from 0 to 1, of how far its colour has slid.
void ExpectSpectatorBar(Playthrough& play, const Arguments& arguments) {
    const SceneObject* image = play.Game().GetWorld().FindObject("BattleSpectator/Panel/Bar/Image");
    Require(image != nullptr, "the window has no bar");
    const Color color = image->GetComponent<Image>()->Color();
    Require(std::abs(color.r - arguments.Number(0)) < 0.02f,
            fmt::format("its colour is {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b));
}

}  // namespace

Steps HudKitSteps() {
    return {
        {"wait timer", WaitTimer},
        {"notify", Notify},
        {"expect notice", ExpectNotice},
        {"count down", CountDown},
        {"turn", Turn},
        {"expect minimap turned", ExpectMinimap},
        {"lay out legacy rows", LayOutLegacyRows},
        {"lock target", LockTarget},
        {"expect target frame", ExpectTargetFrame},
        {"spectate", Spectate},
        {"hurt", Hurt},
        {"expect spectator bar", ExpectSpectatorBar},
        {"expect plates apart", ExpectPlatesApart},
    };
}

}  // namespace Testing
