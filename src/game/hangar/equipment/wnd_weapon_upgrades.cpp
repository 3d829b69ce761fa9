/*
 * Builds a node for each kind of weapon attachment and ties it to the matching point on the shown
 * weapon. Init makes the nodes from the current weapon, but the model may arrive later, so OnFrame
 * keeps calling TakeModel until it succeeds once. From then on the nodes have their points and the
 * camera offsets are known. Each frame also decides whether the lines may show and makes room for
 * the item window. A click stores the chosen kind in the shared filters, moves the look point and
 * tells the pages.
 */
#include "game/hangar/equipment/wnd_weapon_upgrades.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_module.h"
#include "game/combat/modules/weapon_shop_look_point_manager.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/presets.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hangar/equipment/item_weapon_upgrade.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

// Limits on the x part of the turntable's axes. For unit vectors 0.3 is about 17 degrees of tilt,
// and the turn limit below about 27 degrees away from the side view.
constexpr float kMostSideTilt = 0.3f;
constexpr float kMostSideTurn = 0.45714286f;

/// Mount ids whose points the barrel moves, with the kind whose look point goes with them.
const std::pair<int, WeaponModuleType> kWeaponModuleByMountTypeId[] = {{5, WeaponModuleType::Muzzle},
                                                                       {9, WeaponModuleType::Laser}};

// These kinds have points that shift with the barrel, so their lines need its offset.
bool IsAlongBarrel(WeaponModuleType kind) {
    return kind == WeaponModuleType::Muzzle || kind == WeaponModuleType::Casing || kind == WeaponModuleType::Laser;
}

}  // namespace

bool WndWeaponUpgrades::TentaclesVisible(const Vec3& side, const Vec3& up) {
    // Lines show only near one side view, upright. With up at (0, 1, 0), a side of (0, 0, -1)
    // passes; (1, 0, 0) fails on the turn, and (0, 0, 1) fails because the model shows its other
    // side.
    return !(std::abs(up.x) > kMostSideTilt || std::abs(side.x) > kMostSideTurn || side.z > 0 || up.y < 0);
}

Vec3 WndWeaponUpgrades::CameraOffset(const Vec3& barrelOffset, float pointYaw) {
    // Only the barrel's z shift counts, scaled by how the point is turned. A shift of 0.2 gives z
    // -0.2 at yaw 0, +0.2 at yaw 180 and nearly nothing at 90.
    return Vec3(0, 0, -1) * (barrelOffset.z * std::cos(glm::radians(pointYaw)));
}

void WndWeaponUpgrades::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParentTop", m_itemsParentTop);
    fields.Required("itemsParentBot", m_itemsParentBot);
    fields.Optional("sideRoom", m_sideRoom);
}

void WndWeaponUpgrades::Inject(Container& services) {
    BKController::Inject(services);
    m_ui = &services.Get<IUI>();
    m_models = &services.Get<IModelsDispatcher>();
}

SceneObject& WndWeaponUpgrades::RotatableTransform() const {
    return m_models->RotatableTransform();
}

void WndWeaponUpgrades::Init() {
    using enum WeaponModuleType;
    // The flag marks the upper row, whose nodes MakeNodes gives the top style.
    for (const WeaponModuleType kind : {Muzzle, Casing, Sight, Stock}) m_modulesDictionary.Set(kind, {m_itemsParentTop, true});
    for (const WeaponModuleType kind : {Laser, HandlePad, Magazine, Handle})
        m_modulesDictionary.Set(kind, {m_itemsParentBot, false});

    const IUIEntity* weapon = m_ui->CurrentWeapon();
    const int weaponId = weapon ? weapon->ID() : kNone;
    if (weapon) m_itemsParentTop->SetWidget("Title", weapon->Name());
    m_available = AvailableKinds(weaponId);
    // The dictionary must be complete by now, because MakeNodes walks it to create the nodes.
    MakeNodes(m_available);
}

// Collects the kinds, not the attachments, that fit the weapon and have a price for it. One priced
// attachment is enough to make its kind available.
std::vector<WeaponModuleType> WndWeaponUpgrades::AvailableKinds(int weaponId) const {
    std::vector<WeaponModuleType> available;
    for (const IConsumableEntity* attachment : m_mainData->GetConsumablesBySlotType(EntityType::WeaponModule)) {
        const WeaponModuleType kind = ConvertIDToWeaponModuleType(attachment->ID());
        // Tested first, so a kind already found is neither added twice nor reported for a later
        // attachment without a price.
        if (std::ranges::count(available, kind) > 0) continue;
        if (std::ranges::count(attachment->CoUnits(), weaponId, &ICoUnit::ID) == 0) continue;
        const auto& prices = attachment->Consumable().prices;
        const bool isPriced = std::ranges::any_of(
            prices, [&](const ConsumablePriceInfo& line) { return std::ranges::count(line.units, weaponId) > 0; });
        if (isPriced) {
            available.push_back(kind);
        } else {
            // The kind is not ruled out by this: another attachment of the same kind may still
            // have a price.
            Log::Error("Can't find price for [weaponID: {} module: {}]", weaponId, attachment->ID());
        }
    }
    return available;
}

void WndWeaponUpgrades::MakeNodes(const std::vector<WeaponModuleType>& available) {
    for (const auto& [kind, place] : m_modulesDictionary) {
        auto& node = dynamic_cast<ItemWeaponUpgrade&>(place.parent->AddChild(KelItem::WeaponModule, place.parent->Owner()));
        // The view index is the kind less one, and OnChildClick adds the one back: kind 3 has
        // index 2. Change both together.
        node.View().index = static_cast<int>(kind) - 1;
        // Nodes are stored in the dictionary's order, one for each key. TakeModel relies on that
        // to find the kind of a node by its position.
        m_items.emplace_back(node);
        node.SetWidget("Text", "UI_WM_" + std::string(EnumName(kind)));
        ShowFitted(node, kind);
        // Kinds the weapon cannot take keep their node, but disabled; leaving them out would break
        // the match between m_items and the keys.
        if (std::ranges::count(available, kind) == 0) {
            node.View().Disable();
            node.View().SetIsEnabled(false);
        }
        if (place.isUpper) node.SetTopStyle();
    }
    // One layout after the loop covers all the new nodes.
    m_canvasSystem->Layout();
}

void WndWeaponUpgrades::ShowFitted(ItemWeaponUpgrade& node, WeaponModuleType kind) const {
    const IUIUnit* unit = m_ui->CurrentUnit();
    const IUIEntity* weapon = m_ui->CurrentWeapon();
    // The preset belongs to the pair of unit and weapon, so if either is missing the default text
    // stays.
    const Preset* preset = unit && weapon ? m_profile->Presets().GetPreset(unit->ID(), weapon->ID()) : nullptr;
    std::string name = "UI_Default";
    if (preset) {
        for (const Preset& attachment : preset->consumablePresets.PresetsList()) {
            // An attachment's kind is worked out from its ID. Should several match, the last one
            // gives the name.
            if (ConvertIDToWeaponModuleType(attachment.ownerID) != kind) continue;
            const IConsumableEntity* entry = m_mainData->GetConsumableByID(attachment.ownerID);
            name = entry ? entry->Name() : "NONE";
        }
    }
    node.SetWidget("TextName", name);
}

bool WndWeaponUpgrades::TakeModel() {
    // The model is taken once only. Going through again would call SetTentacle a second time and
    // shift the points twice.
    if (m_pointManager) return true;
    // Its attachments come a few frames after the weapon, and a barrel among them moves the points.
    if (!m_isOpened) return false;
    SceneObject* shown = m_models->CurrentShopEquipmentTransform();
    // Every early return up to the look points leaves the state untouched, so the next frame can
    // simply try again.
    if (!shown || !shown->IsActiveInHierarchy() || m_models->CurrentType() != ModelType::Weapon) return false;
    auto* points = shown->GetComponentInChildren<WeaponShopLookPointManager>();
    if (!points) return false;
    m_pointManager = *points;
    // Optional: without a casing module the offsets are zero and the camera points are left alone.
    // It has to be set before the calls below, which read it.
    if (auto* casing = shown->GetComponentInChildren<WeaponCasingModule>()) m_casingModule = *casing;

    CalculateCameraOffsets();
    // Puts the look point of the kind in the filter back at its first position; the offset is
    // added when a node is clicked.
    SetCameraOffset(m_ui->Filters().weaponModule, true);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const WeaponModuleType kind = m_modulesDictionary.Keys()[i];
        const auto* look = m_pointManager->WeaponLookPoints().Find(kind);
        // Only available kinds with a target on this model get a line. The others keep HasTentacle
        // false and ShowTentacles leaves them hidden.
        if (std::ranges::count(m_available, kind) > 0 && look && look->to)
            m_items[i]->SetTentacle(*look->to, TentacleOffset(kind));
    }
    return true;
}

Vec3 WndWeaponUpgrades::TentacleOffset(WeaponModuleType kind) const {
    return m_casingModule && IsAlongBarrel(kind) ? m_casingModule->BarrelOffset() : Vec3(0);
}

void WndWeaponUpgrades::CalculateCameraOffsets() {
    if (!m_casingModule || !m_pointManager) return;
    const std::vector<int>& moved = m_casingModule->OffsetMountPoints();
    for (const auto& [mountId, kind] : kWeaponModuleByMountTypeId) {
        const auto* look = m_pointManager->WeaponLookPoints().Find(kind);
        // A kind is entered only if the barrel really moves its mount and its look point has a
        // target. Kinds without an entry are skipped by SetCameraOffset.
        if (std::ranges::count(moved, mountId) == 0 || !look || !look->to) continue;
        // The yaw comes from the point looked at, while SetCameraOffset moves the point looked
        // from.
        m_cameraOffsets.Set(kind, CameraOffset(m_casingModule->BarrelOffset(), look->to->LocalEulerAngles().y));
    }
}

void WndWeaponUpgrades::SetCameraOffset(WeaponModuleType kind, bool reset) {
    if (!m_casingModule || !m_pointManager) return;
    const auto* look = m_pointManager->WeaponLookPoints().Find(kind);
    const Vec3* initial = m_pointManager->InitialWeaponLookPoints().Find(kind);
    const Vec3* offset = m_cameraOffsets.Find(kind);
    if (!look || !look->from || !initial || !offset) return;
    // From the first position every time, so that pressing a node again does not walk the camera away.
    look->from->SetLocalPosition(reset ? *initial : *initial + *offset);
}

void WndWeaponUpgrades::OnChildClick(const KelViewEventArgs& e) {
    // Clicks of other items also arrive here and would give a meaningless kind.
    if (e.Item() != KelItem::WeaponModule) return;
    m_currentModule = static_cast<WeaponModuleType>(e.Index() + 1);
    m_ui->SetCurrentEntityType(EntityType::WeaponModule);
    // Written before Storage is laid out and the event goes out, so both happen with the new kind
    // already in the filters.
    m_ui->Filters().weaponModule = m_currentModule;
    SetCameraOffset(m_currentModule, false);
    if (m_pages->IsOffered(BKPage::Storage)) m_pages->Layout(BKPage::Storage);
    m_pages->Event(KelEvent::ModuleTypeSelected, {m_currentModule});
}

void WndWeaponUpgrades::OnViewClose() {
    BKController::OnViewClose();
    m_isOpened = false;
    // Takes back the sideways shift that MakeRoom gave the weapon.
    m_models->ShiftEquipment(0);
}

void WndWeaponUpgrades::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Child animations can be reported here as well, so only the window's own opening counts. The
    // flag holds back both TakeModel and the lines until then.
    if (&controller == this && e == KelAnimationEvent::Open) m_isOpened = true;
}

void WndWeaponUpgrades::OnFrame() {
    // Taken before the lines are decided, so nodes that get their points in this frame can show
    // them in the same frame.
    TakeModel();
    ShowTentacles();
    MakeRoom();
}

void WndWeaponUpgrades::MakeRoom() {
    // The rows move by half the side room. With 400 of room and a width of 1600, x is -200 and the
    // weapon's shift is 0.125; with the item window gone both return to 0.
    const float x = m_pages->WindowExists(KelWindow::EntityInfo) ? -m_sideRoom / 2 : 0;
    for (const auto& row : {m_itemsParentTop, m_itemsParentBot}) {
        const Vec2 at = row->Rect().AnchoredPosition();
        // Written only on a change, so a row already in place is not set again every frame.
        if (at.x != x) row->Rect().SetAnchoredPosition({x, at.y});
    }
    // The weapon moves with the rows, so that its parts and their leaders stay clear of the item window.
    const float width = Rect().Width();
    // A width of zero would make the division meaningless, so the weapon stays where it is until
    // the window has a size.
    if (width > 0) m_models->ShiftEquipment(-x / width);
}

void WndWeaponUpgrades::ShowTentacles() {
    const SceneObject& turntable = RotatableTransform();
    const bool isVisible = TentaclesVisible(turntable.Right(), turntable.Up());
    for (const auto& node : m_items) {
        // All nodes share the view test, but each also needs a point of its own. Calling this
        // every frame is cheap, as ToggleTentacle ignores a repeated state.
        if (node) node->ToggleTentacle(m_isOpened && isVisible && node->HasTentacle());
    }
}

}  // namespace Orv
