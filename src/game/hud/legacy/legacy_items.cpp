/*
 * Holds the rows and small widgets of the older battle screens, which share one base for their
 * rectangle. A row's Initialize reads values out of a parameter bag by type and ordinal, writes
 * them to texts or images and places the row through Move; a class icon marked as not alive stops
 * after its colour. Services are looked up as optional, so their uses are guarded by null checks.
 * Height and PlaceAt need the rectangle, which OnCreated resolves, so rows are to be initialized
 * after creation.
 */
#include "game/hud/legacy/legacy_items.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/ui_sprites.h"

namespace Orv::UI {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The sprite of a map in the list, by its id.
std::string MapSpriteName(int mapId) {
    return fmt::format("Map_{}", mapId);
}

/// The sprite of a unit class in the panel of a team.
std::string ClassSpriteName(UnitClass unitClass) {
    return fmt::format("TankClass_{}", unitClass);
}

}  // namespace

void ItemUI::Describe(Fields& fields) {
    fields.Optional("rectTransform", m_rectTransform);
}

void ItemUI::OnCreated() {
    // Keeps a rectangle the fields supplied and otherwise takes the one on the owner, so the
    // template may leave the field out.
    if (!m_rectTransform) m_rectTransform = Owner().GetComponent<RectTransform>();
}

RectTransform& ItemUI::Rect() const {
    return *m_rectTransform;
}

float ItemUI::Height() const {
    return m_rectTransform->Size().y;
}

float ItemUI::Width() const {
    return m_rectTransform->Size().x;
}

void ItemUI::PlaceAt(Vec2 position) const {
    m_rectTransform->SetAnchoredPosition(position);
}

void ItemRow::DesrtoySelf() {
    Owner().Destroy();
}

void ItemRow::SetParent(SceneObject& parent, bool worldPositionStays) {
    Owner().SetParent(&parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void ItemBattleChat::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("label", m_label);
    fields.Optional("colors", m_colors);
}

void ItemBattleChat::Inject(Container& services) {
    m_localization = services.TryGet<ILocalization>();
}

void ItemBattleChat::Initialize(const Parameters& parameters) {
    // Ordinals count within a type from zero: the same 1 means the second int here and the second
    // string, the action key, below.
    const int team = parameters.Get<int>(1);
    if (team >= 0 && team < std::ssize(m_colors)) m_label->SetColor(m_colors[team]);
    const std::string action =
        m_localization ? m_localization->Localize(parameters.Get<std::string>(1)) : parameters.Get<std::string>(1);
    // Players' names are shown as they wrote them, never read as markup.
    m_label->SetIsLiteral(true);
    m_label->SetContent(fmt::format("{} {} {}", parameters.Get<std::string>(0), action, parameters.Get<std::string>(2)));
    Move(0);
}

void ItemBattleChat::Move(int index) {
    PlaceAt({0, Height() * static_cast<float>(index)});
}

void ItemCaptureBase::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("image", m_image);
}

void ItemCaptureBase::Fill(float amount) {
    m_image->SetFillAmount(amount);
}

void ItemLoadMap::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("icon", m_icon);
}

void ItemLoadMap::Inject(Container& services) {
    m_ui = services.TryGet<IUI>();
}

void ItemLoadMap::Initialize(const Parameters& parameters) {
    const int id = parameters.Get<int>();
    if (HasSprite(MapSpriteName(id))) m_icon->SetSprite(LoadSprite(MapSpriteName(id)));
    // Map ids serve as list positions, so a missing id leaves an empty slot.
    Move(id);
    m_mapId = id;
    Log::Info("mapId {}", id);
}

void ItemLoadMap::Move(int index) {
    PlaceAt({0, -Height() * static_cast<float>(index)});
}

void ItemLoadMap::Click() {
    Log::Info("{} click on {}", Owner().Name(), m_mapId);
    // The bag carries the button kind beside the map id, so a receiver can tell what the number
    // belongs to.
    if (m_ui) m_ui->Reaction(Message::ButtonUI, {ButtonType::Map, m_mapId});
}

void ItemMatchMaker::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("value", m_value);
}

void ItemMatchMaker::Set(int count) {
    m_value->SetContent(fmt::format("{}", count));
}

void ItemSetting::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("key", m_key);
    fields.Required("value", m_value);
}

void ItemSetting::Initialize(const Parameters& parameters) {
    m_key->SetIsLiteral(true);
    // The three values differ in type, so each is fetched without an ordinal.
    m_key->SetContent(fmt::format("{}", parameters.Get<Setting>()));
    UpdateText(parameters.Get<Clamper>().ToString());
    Move(parameters.Get<int>());
}

void ItemSetting::Move(int index) {
    // With rows 26 high the step is 30, so index 3 lands at y = -90.
    PlaceAt({0, -(Height() + kGap) * static_cast<float>(index)});
}

void ItemSetting::UpdateText(const std::string& text) {
    m_value->SetIsLiteral(true);
    m_value->SetContent(text);
}

void ItemTankClass::Describe(Fields& fields) {
    ItemUI::Describe(fields);
    fields.Required("picture", m_picture);
    fields.Optional("colors", m_colors);
}

void ItemTankClass::Inject(Container& services) {
    m_mainData = services.TryGet<IMainData>();
}

void ItemTankClass::Initialize(const Parameters& parameters) {
    // Read before the rest, so a bag holding nothing but false is enough to grey an icon, which
    // keeps its sprite and place.
    if (!parameters.Get<bool>()) return m_picture->SetColor(kGrey);
    const auto unitClass = parameters.Get<UnitClass>();
    const int team = parameters.Get<int>(0);
    m_picture->SetSprite(LoadSprite(ClassSpriteName(unitClass)));
    const IPlayerListInfo* players = m_mainData ? m_mainData->PlayerListInfo() : nullptr;
    // When the player list can't be reached this is false, so own units also get the second
    // colour.
    const bool isOwnTeam = players && team == players->MyTeam();
    if (m_colors.size() >= 2) m_picture->SetColor(m_colors[isOwnTeam ? 0 : 1]);
    Move(parameters.Get<int>(1));
}

void ItemTankClass::Move(int index) {
    // The sign of the index picks the side: -3 gives x = -162 and 3 gives 162, at the same height.
    PlaceAt({static_cast<float>(index) * kStep, kRaise});
}

}  // namespace Orv::UI
