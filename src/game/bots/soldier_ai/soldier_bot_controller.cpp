/*
 * Joins a bot's decisions to the soldier it drives. The decision maker runs on the room's master
 * and reads and writes the SoldierAIContext made here; its choices come back as destinations, hide
 * points and targets. Each update of an owned view turns the navigation agent's path into move
 * input and the wish to fire into button modes, then lets the context note whether the bot is
 * firing. The context has to exist before consumables, behaviour or damage are handled, and death
 * shuts down the agent, the context and the claim on a hide point.
 */
#include "game/bots/soldier_ai/soldier_bot_controller.h"

#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/stage.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/bots/conditions/bot_conditions.h"
#include "game/bots/map/bot_ai_manager.h"
#include "game/bots/roster/bot_controller.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/realtime/i_connector.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/foundation/i_development_data.h"

namespace Orv {
namespace {

constexpr auto kBrainTemplate = "Bots/Brain";
constexpr int kStock = 999;               ///< Of each consumable.
constexpr float kDestinationReach = 100;  ///< Metres.
constexpr float kPointerReach = 400;      ///< Metres.

}  // namespace

void SoldierBotController::Inject(Container& services) {
    SoldierController::Inject(services);
    m_botSettings = &services.Get<BotSettingsNew>();
    services.Fill(m_aiManager, m_connector, m_development, m_renderer);
    m_keys = &services.Get<Engine::Input>();
}

Decisions::Context* SoldierBotController::GetContext() {
    // A null context stands for a bot that is in no state to decide.
    return CheckStatus() ? m_aiContext.get() : nullptr;
}

void SoldierBotController::InitComponents() {
    SoldierController::InitComponents();
    const SceneObject& brain = Instantiate(kBrainTemplate, Owner());
    m_agent = brain.GetComponent<NavAgent>();
    m_decisions = brain.GetComponent<DecisionMaker>();
    // The brain is created on every client but enabled on the master alone, so that one machine
    // decides for the bot. Reaction moves this along when the master changes.
    m_decisions->SetEnabled(Rooms().IsMaster());
}

void SoldierBotController::SetLayersAndTag() {
    SoldierController::SetLayersAndTag();
    // Must follow the base call: the context's constructor reads the bot's own layer for its sight
    // mask.
    m_aiContext = m_services->Make<SoldierAIContext>(*this);
}

void SoldierBotController::Subscribes() {
    SoldierController::Subscribes();
    m_connector->AddSubscriber(*this);
}

void SoldierBotController::Unsubscribes() {
    SoldierController::Unsubscribes();
    m_connector->RemoveSubscriber(*this);
}

void SoldierBotController::OnInstantiateEnded() {
    if (const auto* player = dynamic_cast<BotController*>(m_playerListController->GetPlayerController(PlayerID()))) {
        Consumables carried;
        OrderedMap<EntityType, int> taken;
        for (const auto& item : player->Consumables()) {
            item->ChangeAmount(kStock, true);
            // Several of one kind go into that kind's slots one after another.
            int& index = taken[item->EntityType()];
            // The second item of a kind asks for index 1, the third for index 2. An answer of -1
            // means there is no such slot, and the item is then added under the slot for index 0.
            const int slot = m_mainData->GetSlotByType(item->EntityType(), index);
            carried.AddBySlot(slot != -1 ? slot : m_mainData->GetSlotByType(item->EntityType(), 0), item);
            ++index;
        }
        m_aiContext->behaviourConfig = m_aiManager->FindBehaviour(player->BotBehaviour());
        if (const auto* tutorial = m_services->TryGet<IBattleTutorial>()) m_aiContext->roamPoints = tutorial->BotPoints();
        InitConsumables(carried);
    }
    InitWeaponsConsumables();
    // Comes after InitConsumables, because it collects the ids of what is installed at this
    // moment.
    WatchConsumableConditions();
}

void SoldierBotController::SetBehaviour(BotBehaviours behaviour, IUnitBehaviour* target) {
    // An unknown behaviour leaves the present one in force, and a null target leaves the present
    // target.
    if (const BotTypeConfig* config = m_aiManager->FindBehaviour(behaviour)) m_aiContext->behaviourConfig = config;
    if (target) m_aiContext->SetCurrentTarget(target);
}

const BotTypeConfig* SoldierBotController::BehaviourConfig() const {
    return m_aiContext ? m_aiContext->behaviourConfig : nullptr;
}

void SoldierBotController::WatchConsumableConditions() {
    // Made once and used again, as this method runs at spawn and again when this client becomes
    // master.
    if (!m_consumableConditions) m_consumableConditions = m_services->Make<UseConsumableBotEvent>();
    std::vector<int> ids;
    for (const auto& item : InstalledBattleConsumables().GetBattleList()) ids.push_back(item->ID());
    m_consumableConditions->ToNotifyWhenToUseConsumables(PlayerID(), ids, [this](int id) { UseConsumableById(id); });
}

void SoldierBotController::UseConsumableById(int consumableId) {
    for (const auto& item : InstalledBattleConsumables().GetBattleList()) {
        // The item is looked up afresh by id when the condition fires, so one that has been
        // removed or cannot be used by then is passed over.
        if (item->ID() == consumableId && item->CanUse()) return UseConsumable(*item);
    }
}

void SoldierBotController::AddRestrictions() {
    SoldierController::AddRestrictions();
    // Evaluated later, whenever the restrictions are asked. It covers the firing itself; the wait
    // afterwards is kept by the context and shows in CanRun.
    MoveController()->RunRestriction().push_back([this] { return IsFiring(); });
}

void SoldierBotController::Reaction(Message message, const Parameters& parameters) {
    SoldierController::Reaction(message, parameters);
    if (message != Message::MasterSwitched) return;
    m_decisions->SetEnabled(Rooms().IsMaster());
    // The new master has to watch the conditions itself.
    if (Rooms().IsMaster()) WatchConsumableConditions();
}

void SoldierBotController::NormalUpdate() {
    const Clamper& speed = Settings()[Setting::MovingSpeed];
    m_agent->speed = speed.Current();
    m_agent->acceleration = speed.Max();
    if (m_development->DebugOn()) FollowDebugPointer();
    // The agent's speed is kept up to date on other clients too, but the steps below drive the
    // soldier and belong to the view's owner.
    if (!OwnsView()) return;

    SoldierController::NormalUpdate();
    MoveBot();
    RotateBot();
    if (BotFireHandle())
        Fire(IsFiring() ? ButtonMode::Press : ButtonMode::Down);
    else if (IsFiring())
        Fire(ButtonMode::Up);
    // Runs last so that the context sees the state of firing after this update's input.
    m_aiContext->Update();
}

void SoldierBotController::FollowDebugPointer() {
    const Input& input = *m_keys;
    const Camera* camera = m_renderer->Contents().MainCamera();
    if (!input.WasPressed(Key::LeftAlt) || !camera) return;
    if (const auto hit = m_physics->Raycast(camera->ScreenPointToRay(input.Pointer()), kPointerReach))
        SetMoveTargetPosition(hit->point);
}

void SoldierBotController::MoveBot() {
    const Vec3 ahead = Transform().InverseTransformPoint(m_agent->NextPosition());
    // Starting takes a next position at least one agent radius away, but once moving the bot goes
    // on until the path ends. With a radius of 0.5, a point 0.3 away does not start it and one 0.6
    // away does; 0.2 later on does not stop it. This avoids stuttering near corners of the path.
    m_needMove = m_agent->HasPath() && (m_needMove || Length(ahead) >= m_agent->radius);
    if (m_agent->HasPath() && !m_needMove) return;
    const Vec3 direction = Normalized(ahead);
    // The axis is in the bot's own space, x to the side and z ahead. Without a path a zero axis is
    // sent, which is how StopMove takes effect at the next update.
    MessageBroker().Publish(MoveAxisChanged{m_needMove ? Vec2(direction.x, direction.z) : Vec2(0)});
}

void SoldierBotController::SetMoveTargetPosition(Vec3 point) {
    // The point is first moved to the nearest place on the navigation mesh. If there is none
    // within reach, the agent keeps its old destination.
    if (const auto destination = NavMeshSurface::Nearest(point, kDestinationReach)) m_agent->SetDestination(*destination);
}

void SoldierBotController::StopMove() {
    m_agent->ResetPath();
}

bool SoldierBotController::MoveEnded() const {
    return !m_agent->HasPath();
}

void SoldierBotController::SetPointToHide() {
    // The old claim is given up before the search, so the bot never holds two busy positions.
    FreeHidePoint();
    m_hidePoint = m_aiManager->GetPointToHide(Transform().Position(), KnownEnemyPositions());
    if (!m_hidePoint) return;
    m_distanceToCover = IBotAIManager::CalculateDistanceForPath(m_agent->Path());
    m_aiManager->BusyPositions().push_back(m_hidePoint->position);
}

bool SoldierBotController::CheckPointStillSafe() {
    // On failure the point stays claimed and the distance unchanged, until SetPointToHide or
    // FreeHidePoint is called.
    if (!IBotAIManager::CheckPointStillSafe(m_hidePoint, KnownEnemyPositions())) return false;
    m_distanceToCover = IBotAIManager::CalculateDistanceForPath(m_agent->Path());
    return true;
}

void SoldierBotController::FreeHidePoint() {
    // The exchange clears the member first, so a second call does nothing.
    if (const MapPoint* point = std::exchange(m_hidePoint, nullptr)) std::erase(m_aiManager->BusyPositions(), point->position);
}

std::vector<Vec3> SoldierBotController::KnownEnemyPositions() const {
    std::vector<Vec3> positions;
    // These are the places where remembered enemies stand now, not where they were last seen.
    for (const IUnitBehaviour* enemy : m_aiContext->KnownUnits()) positions.push_back(enemy->Transform().Position());
    return positions;
}

void SoldierBotController::OnUnitTakesDamage(const ShellHitInfo& hit) {
    SoldierController::OnUnitTakesDamage(hit);
    // Death is tested after the base has handled the hit, so a dead bot's cleared memory is not
    // filled again. The context itself copes with a null attacker and ignores teammates.
    if (hit.attackerId > 0 && !IsDead()) m_aiContext->OnTakesDamage(m_battleController->GetUnitByPlayerID(hit.attackerId));
}

void SoldierBotController::Death(int attackerId) {
    m_agent->SetEnabled(false);
    m_aiContext->OnDeath();
    // Gives the position back, or it would stay listed as busy after the bot is gone.
    FreeHidePoint();
    SoldierController::Death(attackerId);
}

}  // namespace Orv
