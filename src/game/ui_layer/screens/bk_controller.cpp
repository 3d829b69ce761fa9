/*
 * Gives screens and their items the behaviour they share: services, sounds, tutorial steps, owned
 * tweens, gamepad focus and background sprites. `Inject` comes before the rest, since the focus
 * code needs the page manager wherever there is a UI. Controls that can be reached by gamepad are
 * reported to `BKGUEInput` as children are added, and withdrawn when they unregister. Tweens and
 * sprite loads are kept in lists, so that `Teardown` can end what is still running.
 */
#include "game/ui_layer/screens/bk_controller.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/screens/bkgue_input.h"
#include "game/ui_layer/tools/atlas_name_converter.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/tools/entity_kinds.h"

namespace Orv {
namespace {

const std::string kJoyFrame = "JoyFrame";
constexpr float kTutorialStepDelay = 0.1f;  ///< Seconds.

BKController* AsGamepadTarget(KelController* controller) {
    auto* screen = dynamic_cast<BKController*>(controller);
    return screen && screen->GamepadTarget() ? screen : nullptr;
}

const IUIItem* FindEntity(IMainData& catalogue, EntityType type, int id) {
    // The order matters: whatever is neither a unit nor a weapon is looked up as a consumable.
    if (type == EntityType::Unit) return catalogue.GetUnitHangar(id);
    if (IsWeapon(type)) return catalogue.GetCoUnitByID(id);
    return catalogue.GetConsumableByID(id);
}

}  // namespace

ITweenAnimation& BKController::TweenService() {
    return KelGUI::TweenService();
}

void BKController::Describe(Fields& fields) {
    KelController::Describe(fields);
    fields.Optional("sound", sound);
    fields.Optional("soundDeselect", soundDeselect);
    fields.Optional("soundAlways", soundAlways);
    fields.Optional("soundOnClick", soundOnClick);
    fields.Optional("soundByHolder", soundByHolder);
    fields.Optional("cameraLock", cameraLock);
    fields.Optional("tutorialID", tutorialID);
    fields.Optional("tutorialInput", tutorialInput);
    fields.Optional("tutorialShine", tutorialShine);
    fields.Optional("tutorialShineScale", tutorialShineScale);
    fields.Optional("bt", bt);
    fields.Optional("monopolist", monopolist);
    fields.Optional("focusFirst", focusFirst);
    fields.Optional("spends", spends);
    fields.Optional("gamePadHotKeys", gamePadHotKeys);
}

void BKController::Inject(Container& services) {
    KelController::Inject(services);
    services.Fill(m_statics);
    m_keys = &services.Get<Input>();
    m_canvasSystem = &services.Get<World>().Get<CanvasSystem>();  // The canvas is an object of the world that no container binds.
    // A scene that runs without the game's services has no UI and no page manager; a screen there takes neither.
    if (!ui) return;
    m_pages.From(services);
    services.Fill(m_input, m_profile, m_options, m_localization, m_mainData, m_tools);
}

void BKController::OnAwake() {
    if (cameraLock && ui) ui->SetIsCameraLocked(true);
    AddSelectable();
}

void BKController::Teardown() {
    KelController::Teardown();
    // Loads are released before the check below, so this happens even when the root has gone. The
    // tweens and the camera lock need the root's services and come after it.
    for (const SpriteLoad& load : std::exchange(m_spriteLoads, {})) load.handle.Release();
    // When the whole game ends, the root and its services go first.
    if (!KelGUI::ManagerExists()) return;
    ClearTweens();
    if (cameraLock && ui) ui->SetIsCameraLocked(false);
}

int BKController::AddTween(int id) {
    // Also drops the ids of tweens that have ended, so the list does not grow with each call. With
    // {3, 7} owned and 3 finished, adding 9 leaves {7, 9}.
    std::erase_if(m_tweens, [id](int owned) { return owned == id || !TweenService().GetByID(owned); });
    m_tweens.push_back(id);
    return id;
}

void BKController::ClearTweens() {
    // The list is emptied first, so a tween added while the loop runs lands in the new list and
    // does not disturb the iteration.
    for (const int id : std::exchange(m_tweens, {})) TweenService().Kill(id);
}

void BKController::DelayedAction(float delay, std::function<void()> action) {
    // A tween from 0 to 0 that sets nothing serves as a timer. Being in the list of owned tweens
    // is what lets `ClearTweens` cancel the action.
    const int timer = AddTween(TweenService().To<float>([] { return 0.0f; }, [](float) {}, 0, delay));
    TweenService().OnComplete(timer, std::move(action));
}

void BKController::SetAlpha(float alpha) {
    CanvasGroup().SetAlpha(alpha);
}

void BKController::BringToFront() {
    Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

void BKController::BringToFrontBelowMessageBox() {
    BringToFront();
    if (!m_pages->WindowExists(KelWindow::MessageBox)) return;
    if (auto* box = dynamic_cast<BKController*>(m_pages->GetWindowController(KelWindow::MessageBox))) box->BringToFront();
}

void BKController::OnViewClick(const KelViewEventArgs& e) {
    if (e.IsSimulated()) return;
    // Without the `kNone` test, a control that belongs to no step would match whenever the current
    // step is -1 as well.
    if (tutorialInput && tutorialID != kNone && tutorialID == m_statics->tutorialStepID) {
        KelGUI::Event(KelEvent::TutorialStepComplete, {tutorialID}, kTutorialStepDelay);
    }
    // The click and the press test `soundOnClick` in opposite ways, so one tap sounds once. A
    // selectable view is silent in both and sounds in `OnViewSelect`, unless `soundAlways` moves
    // its sound back to the pointer.
    if (soundOnClick && !soundByHolder && SoundsOnPointer()) PlayClickSound(sound);
}

void BKController::OnViewMouseDown(const KelViewEventArgs& e) {
    if (!e.IsSimulated() && !soundOnClick && !soundByHolder && SoundsOnPointer()) PlayClickSound(sound);
}

void BKController::OnViewSelect(const KelViewEventArgs& e) {
    if (!e.IsSimulated() && !soundAlways) PlayClickSound(sound);
}

void BKController::OnViewDeselect() {
    PlayClickSound(soundDeselect);
}

KelController& BKController::AddChild(KelItem type, const Placement& parent, const std::string& name, bool isMonopolist) {
    // Handed over through a member, because the child is announced to `OnChildAdded`, which has no
    // parameter for it.
    m_isAddingMonopolist = isMonopolist;
    return AddChild(type, parent, name);
}

void BKController::OnChildAdded(KelController& child) {
    // Taken and cleared before the child is examined, so that a child that is no gamepad target
    // cannot leave the flag to the next one.
    const bool isMonopolist = std::exchange(m_isAddingMonopolist, false);
    if (BKController* target = AsGamepadTarget(&child)) {
        // Set before the child is registered, as `AddController` reads it to decide who may have
        // the focus. A child that was already a monopolist stays one.
        target->monopolist |= isMonopolist;
        BKGUEInput::AddController(*target);
    }
    for (const auto& grandchild : child.Children()) {
        if (BKController* target = AsGamepadTarget(grandchild.Get())) BKGUEInput::AddController(*target);
    }
}

void BKController::OnUnregistering() {
    // The list form chooses the focus anew even if this control did not have it. That also ends
    // the monopolists' priority when the last one shown goes; `RemoveController` would do so only
    // for the current control.
    if (GamepadTarget()) BKGUEInput::RemoveControllers({this}, false);
}

bool BKController::GamepadSelectable() const {
    return GetWidget(kJoyFrame) != nullptr;
}

void BKController::PlayClickSound(int sound) const {
    // A window in a scene without the game's screens, such as a scene made only of data, has no tools and plays nothing.
    if (m_tools) m_tools->PlaySound(sound);
}

// Can be called repeatedly: once there is a selectable, it returns at once. `ui` is tested before
// `m_pages`, which is filled only where a UI runs.
void BKController::AddSelectable() {
    // A screen's main action takes the focus with any device, so that Enter and Space answer it before Tab was pressed.
    if (m_selectable || !((ui && m_pages->IsGamepad()) || focusFirst) || !GamepadSelectable()) return;
    m_selectable = Owner().GetOrAddComponent<Engine::Selectable>();
    m_selectable->SetHighlight(GetWidget(kJoyFrame)->Owner());
}

void BKController::JoyFocus() {
    if (m_selectable) m_selectable->Select();
}

void BKController::SetSpends(bool isSpending) {
    // Must be set before `PassBy`, whose search skips controls that spend and could otherwise pick
    // this one again.
    spends = isSpending;
    if (spends && m_selectable && m_selectable->IsFocused()) BKGUEInput::PassBy(*this);
}

void BKController::TakeFocus() {
    // Without a gamepad, registering creates no selectable, so the next call makes one for a main
    // action. If there is still none, `JoyFocus` does nothing.
    BKGUEInput::AddController(*this);
    AddSelectable();
    JoyFocus();
}

bool BKController::LoadEntitySpriteAsync(KelView& view, const std::string& widgetName, EntityType entityType, int entityId,
                                         const std::string& defaultSpriteName) {
    const std::string key = fmt::format("{}[{}]", AtlasNameConverter::GetAtlasName(EnumName(entityType) + "Previews"), entityId);
    SpriteLoad& load = LoadOf(view, widgetName);
    // The same picture is not loaded twice: a finished one is only shown again, and a pending one
    // is left to complete. After a fallback the slot holds the default's key, so a new request
    // tries the entity's own sprite again.
    if (load.key == key && load.handle.IsValid()) {
        if (load.handle.Succeeded()) SpriteLoadCallback(view, widgetName, false);
        return false;
    }
    // Most entities have no sheet: their pictures are drawn from their models.
    const IUIItem* entity =
        m_mainData && !AssetManager::IsAssetExist<Sprite>(key) ? FindEntity(*m_mainData, entityType, entityId) : nullptr;
    const SharedSprite own = entity ? entity->Sprite() : nullptr;
    // A sprite that is at hand is wrapped in a completed handle, so both cases share one path.
    StartLoad(load, key, own ? AssetManager::CreateCompleted(own) : AssetManager::LoadAsync<Sprite>(key), defaultSpriteName,
              false);
    return true;
}

void BKController::EntitySpriteReset() {
    // An entity's key ends in its id in brackets and so never equals an empty one. The handles
    // stay, which keeps the present picture until the next load replaces it.
    for (SpriteLoad& load : m_spriteLoads) load.key.clear();
}

BKController::SpriteLoad& BKController::LoadOf(KelView& view, const std::string& widgetName) {
    const auto known = std::ranges::find_if(
        m_spriteLoads, [&](const SpriteLoad& load) { return load.view == &view && load.widgetName == widgetName; });
    return known != m_spriteLoads.end() ? *known : m_spriteLoads.emplace_back(SpriteLoad{view, widgetName, {}, {}});
}

void BKController::StartLoad(SpriteLoad& load, std::string key, AssetHandle<Sprite> handle, const std::string& defaultKey,
                             bool isDefault) {
    load.handle.Release();
    load.key = std::move(key);
    load.handle = std::move(handle);
    // The callback keeps a copy of the slot, since a reference would dangle once another widget's
    // load makes the vector grow. The copy is taken after the key and handle are set, so it
    // carries the new handle.
    load.handle.OnCompleted(*this, [this, started = load, defaultKey, isDefault] {
        if (!started.view) return;
        if (started.handle.Succeeded()) {
            started.view->SetWidget(started.widgetName, started.handle.Result());
            SpriteLoadCallback(*started.view, started.widgetName, isDefault);
        } else if (!defaultKey.empty()) {
            // The retry passes no further default, so a missing default ends the chain after two
            // loads and the widget is left as it was.
            StartLoad(LoadOf(*started.view, started.widgetName), defaultKey, AssetManager::LoadAsync<Sprite>(defaultKey), {},
                      true);
        }
    });
}

// Runs after a load and also for a repeated request whose sprite is ready, so an override must
// bear being called more than once for the same picture.
void BKController::SpriteLoadCallback(KelView& view, const std::string& widgetName, bool) {
    view.EnableWidget(widgetName);
}

}  // namespace Orv
