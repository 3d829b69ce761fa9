/*
 * Paints the cells of a loadout set from the setup event each one receives. OnStart creates the
 * notification badge, and OnSetup may run many times afterwards, since the window reuses its cells
 * when another set is chosen. A cell prefers the entity's own sprite and otherwise asks for one by
 * type and ID, so SetType has to come before the first setup.
 */
#include "game/menus/equipment/loadout_cells.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/show_if.h"

namespace Orv {
namespace {

/// The count that a cell shows: only ammunition is counted.
std::string CountOf(const IUIEntity& entity) {
    return entity.EntityType() == EntityType::Ammunition ? std::to_string(entity.Amount().Whole()) : std::string();
}

}  // namespace

void ItemLoadoutSet::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("notificationParent", m_notificationParent);
}

void ItemLoadoutSet::OnStart() {
    if (m_notificationParent) m_notification = AddChild(KelItem::Notification, m_notificationParent);
}

// IsWarning reads the badge's opened state, not a stored flag, so its answer is decided here:
// false in isReady shows the badge, true hides it.
void ItemLoadoutSet::OnSetup(const KelParams& param) {
    // A set that is given no readiness, as in battle, has nothing to warn of.
    if (m_notification) ShowIf(*m_notification, !UnpackEvent<ItemLoadoutSetSetup>(param).isReady.value_or(true));
}

void ItemLoadoutWeapon::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("notificationParent", m_notificationParent);
}

void ItemLoadoutWeapon::OnStart() {
    if (m_notificationParent) {
        m_notification = AddChild(KelItem::Notification, m_notificationParent);
        ShowIf(*m_notification, false);
    }
}

void ItemLoadoutWeapon::SetType(EntityType type) {
    m_type = type;
    std::string name = EnumName(type);
    // A type named WeaponMain asks for icon_slot_weaponmain. The lambda takes unsigned char
    // because tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    View().SetWidget("Empty", m_tools->LoadSprite("icon_slot_" + name), true);
}

void ItemLoadoutWeapon::OnSetup(const KelParams& param) {
    IUIEntity* entity = UnpackEvent<LoadoutCellSetup>(param).entity;
    EnableWidget("Empty", entity == nullptr);
    SetWidget("Name", entity ? entity->Name() : std::string());
    if (!entity) {
        EnableWidget("Image", false);
        return SetWidget("Text", "");
    }
    EnableWidget("Image", true);
    SetWidget("Text", CountOf(*entity));
    if (SharedSprite sprite = entity->Sprite()) return SetWidget("Image", sprite);
    // Hidden until the load has finished, so that a reused cell does not go on showing the
    // previous entity's picture; SpriteLoadCallback enables it again.
    EnableWidget("Image", false);
    LoadEntitySpriteAsync(View(), "Image", m_type, entity->ID());
}

// The unnamed flag is ignored, so a default sprite is shown like any other.
void ItemLoadoutWeapon::SpriteLoadCallback(KelView& view, const std::string& widgetName, bool) {
    view.EnableWidget(widgetName);
}

void ItemEquipment::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("notificationParent", m_notificationParent);
}

void ItemEquipment::OnStart() {
    m_notification = AddChild(KelItem::Notification, m_notificationParent);
    ShowIf(*m_notification, false);
}

void ItemEquipment::OnSetup(const KelParams& param) {
    // A sprite passed directly is shown as a mere picture, and m_item is left alone.
    if (SharedSprite sprite = param.Sprite()) return SetWidget("Image", sprite);
    m_item = UnpackEvent<LoadoutCellSetup>(param).entity;
    if (!m_item) {
        EntitySpriteReset();
        SetWidget("Image", m_tools->LoadSprite("Empty"));
        return SetWidget("Text", "");
    }
    SetWidget("Text", CountOf(*m_item));
    if (SharedSprite sprite = m_item->Sprite()) return SetWidget("Image", sprite);
    LoadEntitySpriteAsync(View(), "Image", m_type, m_item->ID());
}

}  // namespace Orv
