/*
 * Adds soldiers to a battle that is already running, and steers the player's aim with injected
 * mouse movement. A dummy and an echo take the same path: unit data copied from the player's
 * soldier, an entry in the player list, then a body built on this client. The echo is then fed
 * records written by the player's own components. Spawning and placing go through `OwnSoldier`, so
 * the player needs a soldier first, and they run frames themselves so that the battle moves on
 * before they return.
 */
#include "runner/firing_range.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/transform_smoother.h"
#include "engine/scene/template.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/soldiers/assets/soldier_preloader.h"
#include "game/soldiers/sync/network_sync.h"
#include "game/soldiers/unit/unit_ragdoll_system.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

// Ids from here up are listed as bots by `AddPlayer`; the echo's 77 lies below, so it is listed as
// a human player.
constexpr int kFirstDummyId = 960;
constexpr int kEchoActor = 77;
constexpr int kFramesPerRecord = 3;

/// What the spawner would keep for a soldier.
struct Keepsakes final : Component {
    // Lives in a component on an object of its own, so it outlasts the call of `BuildSoldier` that
    // fills it.
    UnitRagdollSystem ragdolls;
};

/// A Jackal with the player's own weapons.
UnitData OtherUnit(Playthrough& play, int playerId) {
    // Starts from the player's data, so whatever is not overwritten below, the weapons included,
    // stays the same.
    UnitData data = OwnSoldier(play).Data();
    data.playerId = playerId;
    data.unitId = 2;
    data.newbie = false;
    return data;
}

void AddPlayer(Playthrough& play, const UnitData& data, bool isEnemy) {
    auto& list = play.Get<IPlayerListInfo>();
    const auto player = std::make_shared<PlayerData>(
        PlayerDetails{.id = data.playerId, .name = "Dummy", .isBot = data.playerId >= kFirstDummyId, .maxRespawns = 5});
    player->Init(play.Get<IBattleController>().GameStat());
    // Teams are 0 and 1, so `1 - MyTeam()` is the other side: 1 for a player in team 0.
    player->SetTeam(isEnemy ? 1 - list.MyTeam() : list.MyTeam());
    player->SetUnit(data.unitId);
    list.PlayersData().push_back(player);
    // The same shared player goes into both lists. This one is indexed by `Team()`, so it has to
    // come after `SetTeam`.
    list.Teams()[player->Team()].push_back(player);
}

/// On this client alone, without a spawn event.
SoldierController& BuildSoldier(Playthrough& play, const UnitData& data, int viewId, Vec3 position, float yaw) {
    const auto preloader = Container::Active().Make<SoldierPreloader>();
    auto& ragdolls = World::Current().CreateObject("Keepsakes").AddComponent<Keepsakes>().ragdolls;
    ragdolls.InitializeAsync(1);
    const RoutineHandle loading = StartRoutine(*preloader, preloader->PreloadAsync(data));
    // Runs frames until the routine ends, because the prefabs below come from the config that the
    // preloader has loaded.
    Require(play.RunUntil([&] { return loading.IsDone(); }), "the soldier does not load");

    SceneObject& body = Instantiate(preloader->UnitConfig()->BattlePrefabReference(), {position, Euler(0, yaw, 0)});
    Instantiate(preloader->UnitConfig()->SkilletReference(), body);
    body.GetComponent<NetworkView>()->SetViewId(viewId);
    auto& soldier = body.AddComponent<SoldierController>();
    soldier.Initialize(preloader, data);
    body.GetComponent<NetworkSync>()->Init(soldier);
    ragdolls.AddUnitObserver(soldier);
    return soldier;
}

/// Writes a record now, and has it read a record's time later.
template <class Observer>
void Relay(const SceneObject& from, const SceneObject& to, Vec3 offset) {
    ValueList record;
    from.GetComponent<Observer>()->OnWriteStream(record);
    // Only a record that begins with a position is moved; one that begins with another type passes
    // unchanged.
    if (record[0].Is<Vec3>()) record[0] = record[0].Get<Vec3>() + offset;
    Observer& receiver = *to.GetComponent<Observer>();
    // The record is captured by value, as the local one is gone when this runs. `sentAt` is taken
    // now and not on delivery, so the receiver sees a record that is already 0.05 s old.
    After(receiver, 0.05f, [&receiver, record, sentAt = Rooms().ServiceTime()] {
        StreamReader reader(record, sentAt);
        receiver.OnReadStream(reader);
    });
}

}  // namespace

SoldierController& OwnSoldier(Playthrough& play) {
    // The cast also gives null for a unit that is not a `SoldierController`, so both cases end in
    // the same failure.
    auto* soldier = dynamic_cast<SoldierController*>(play.Get<IBattleController>().CurrentUnit());
    Require(soldier != nullptr, "the player has no soldier");
    return *soldier;
}

void PickSoldier(Playthrough& play) {
    const IUnitHangar* unit = play.Get<UnitSelectController>().GetFirstAliveUnit();
    play.Get<UnitSelectController>().SelectUnit(unit);
    KelGUI::Event(KelEvent::UnitBattleSelected, {unit->ID()});
    KelGUI::Hide(KelWindow::UnitSelection);
}

void PlaceOwnSoldier(Playthrough& play, Vec3 position, float yaw) {
    OwnSoldier(play).Transform().SetPose(position, Euler(0, yaw, 0));
    play.RunSeconds(0.3f);
}

SoldierController& SpawnDummy(Playthrough& play, Vec3 position, bool isEnemy) {
    // Each spawn lengthens the list by one and so moves the next id on: with two players listed,
    // the first dummy gets 962 and the second 963.
    const int id = kFirstDummyId + static_cast<int>(play.Get<IPlayerListInfo>().PlayersData().size());
    const UnitData data = OtherUnit(play, id);
    AddPlayer(play, data, isEnemy);
    // Only the turn about the vertical is kept, so the dummy stands upright even when the player
    // is higher or lower.
    const float yaw = EulerAngles(LookRotation(OwnSoldier(play).Transform().Position() - position)).y;
    SoldierController& dummy = BuildSoldier(play, data, Rooms().Objects().AllocateViewId(ViewOwner::Room), position, yaw);
    play.RunSeconds(0.6f);
    return dummy;
}

// The player id and the view id are both fixed, so a battle has room for one echo.
SoldierController& SpawnEcho(Playthrough& play, Vec3 offset) {
    const Handle source = OwnSoldier(play).Transform();
    const UnitData data = OtherUnit(play, kEchoActor);
    AddPlayer(play, data, true);
    const int viewId = (2 * kEchoActor + 1) * NetworkObjects::kFixedIdLimit + 1;
    SoldierController& echo = BuildSoldier(play, data, viewId, source->Position() + offset, source->EulerAngles().y);
    // Takes the player's `NetworkSync` out of its view's stream, which leaves the asking for its
    // records to `Relay`.
    source->GetComponent<NetworkView>()->StopObserving(*source->GetComponent<NetworkSync>());
    // The player's soldier may go before the echo does, so it is held by a handle and tested on
    // each call.
    play.beforeFrame.Subscribe(echo, [source, &echo, offset] {
        if (!source || Time::Frame() % kFramesPerRecord != 0) return;
        Relay<TransformSmoother>(*source, echo.Transform(), offset);
        Relay<NetworkSync>(*source, echo.Transform(), offset);
    });
    play.RunSeconds(0.6f);
    return echo;
}

// Works as a feedback loop: each frame measures the angle still missing and moves the mouse in
// proportion to it, so the steps shrink as the aim closes in.
void AimAt(Playthrough& play, Vec3 point) {
    constexpr float kPixelsPerDegree = 3;  // Less than it takes, so that the aim closes in without overshooting.
    const SceneObject& camera = play.Get<IMainCamera>().CameraTransform();
    Input& input = System<Input>();
    for (int frame = 0; frame < 40; ++frame) {
        // Worked out anew each frame, since the camera may change its position as it turns.
        const Vec3 wanted = EulerAngles(LookRotation(point - camera.Position()));
        const Vec3 actual = camera.EulerAngles();
        // The pitch difference is taken the other way round from the yaw. From yaw 10 to 30 the
        // mouse moves 60 pixels in x; from pitch 5 to -5 it moves 30 in y.
        input.Inject(PointerEvent{input.Pointer(),
                                  Vec2(DeltaAngle(actual.y, wanted.y), DeltaAngle(wanted.x, actual.x)) * kPixelsPerDegree});
        play.RunFrames(1);
    }
    play.RunSeconds(0.2f);
    // At a distance of 10, 0.3 degrees is a miss of about 0.05.
    Require(Angle(camera.Forward(), point - camera.Position()) < 0.3f, "the mouse does not bring the sights there");
}

// Same loop as `AimAt`, but it measures from the ray through the drawn sight, which need not be
// the camera's forward direction.
void AimSightAt(Playthrough& play, Vec3 point) {
    constexpr float kPixelsPerDegree = 3;
    const Camera& camera = play.Get<IMainCamera>().Camera();
    // Without a GUI manager the window stays null, and so does the sight, which fails in the check
    // below.
    const SceneObject* window =
        KelGUI::ManagerExists() ? &KelGUI::GetWindowController(KelWindow::BattleCenter)->Owner() : nullptr;
    const SceneObject* sight = window ? window->FindDescendant("SightStatic") : nullptr;
    Require(sight != nullptr, "the HUD draws no sight");
    Input& input = System<Input>();
    // Where the sight stands on the screen, as a share of it, and the way through it into the scene.
    const auto sightRay = [&] {
        const Vec2 screen = System<CanvasSystem>().ScreenSize();
        // A sight centred at 960, 540 on a screen of 1920 by 1080 gives 0.5, 0.5.
        return camera.ViewportPointToRay(sight->GetComponent<RectTransform>()->ScreenRect().Center() / screen);
    };
    for (int frame = 0; frame < 40; ++frame) {
        const Ray ray = sightRay();
        const Vec3 wanted = EulerAngles(LookRotation(point - ray.origin));
        const Vec3 actual = EulerAngles(LookRotation(ray.direction));
        input.Inject(PointerEvent{input.Pointer(),
                                  Vec2(DeltaAngle(actual.y, wanted.y), DeltaAngle(wanted.x, actual.x)) * kPixelsPerDegree});
        play.RunFrames(1);
    }
    play.RunSeconds(0.2f);
    // Taken again, because the camera may have moved since the loop's last ray.
    const Ray ray = sightRay();
    Require(Angle(ray.direction, point - ray.origin) < 0.3f, "the mouse does not bring the sight onto the point");
}

// The centre is that of the collider's bounds at this moment; ask again once the soldier has
// moved.
Vec3 HitBoxOf(const SoldierController& soldier, std::string_view bone) {
    return Handle(soldier.Body().FindDescendant(bone))->GetComponent<Collider>()->WorldBounds().center;
}

}  // namespace Testing
