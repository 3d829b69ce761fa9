/*
 * Keeps a dictionary of sprites by name and decides when the cursor is free. The common pack is
 * loaded once and stays, while the hangar and battle packs replace each other as LevelLoaded
 * events arrive. Cursor requests from events end in EnableCursor, which locks or frees the pointer
 * through the input and then tells the windows the result. NeedsCursor, which looks at the current
 * page and the open battle menus, guards against locking the cursor while a menu still needs it.
 */
#include "game/ui_layer/tools/screen_tools.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/core/date_time.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/level_loaded_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/tools/bk_resource_sprites.h"
#include "game/ui_layer/tools/cursor_enabled_event.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

// While one of these exists in battle, NeedsCursor stays true. Message boxes and the battle result
// are not in the list and are handled in KelEventHandler.
const KelWindows kBattleMenus{KelWindow::UnitSelection, KelWindow::Settings, KelWindow::EndBattle};

}  // namespace

void ScreenTools::Describe(Fields& fields) {
    fields.Required("spritesCommonPath", m_spritesCommonPath);
    fields.Required("spritesHangarPath", m_spritesHangarPath);
    fields.Required("spritesBattlePath", m_spritesBattlePath);
}

void ScreenTools::Inject(Container& services) {
    services.Fill(m_input, m_ui, m_pages, m_world);
}

void ScreenTools::OnCreated() {
    // From here on BKGUETools::Tools() finds this component.
    System<Handle<ScreenTools>>() = this;
    // The common pack goes first because the first sprite under a name wins: a map pack cannot
    // replace a common one.
    FillSpritesDict(m_spritesCommonPath, false);
    FillSpritesDict(m_spritesHangarPath, true);
    KelManager::AddSubscriber(*this);
}

void ScreenTools::FillSpritesDict(const std::string& pack, bool isMapPack) {
    // The hangar pack is already loaded in OnCreated, so a hangar level that loads next stops here
    // instead of loading it again.
    if (pack == m_mapPack) {
        return KelDebug::Log(Source::Core, "<color=magenta> Loading sprites canceled, the same path: {0}</color>", pack);
    }
    const auto source = m_world->GetResources().Load<BKResourceSprites>("Entities/UI/" + pack);
    const auto& entries = source->ResourcesSprites();
    KelDebug::Log(Source::Core, "<color=magenta> Loading sprites from Entities/UI/{0}: {1}</color>", pack, entries.size());
    if (isMapPack) {
        m_mapPack = pack;
        KelDebug::Log(Source::Core, "Changing dynamic list: {0} removed, {1} will be added", m_mapPackNames.size(),
                      entries.size());
        // Erases just the names that the last map pack added itself. The exchange also leaves the
        // list empty for the names of the new pack.
        for (const std::string& name : std::exchange(m_mapPackNames, {})) m_sprites.erase(name);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, sprite] = entries[i];
        if (!sprite) {
            KelDebug::Error(Source::Core, "SPRITE MISSING AT {0} ({1})", i, name);
        } else if (!m_sprites.emplace(name, sprite).second) {
            // The earlier sprite stays. The name is not noted in m_mapPackNames, so dropping this
            // pack later does not take a common sprite with it.
            KelDebug::Error(Source::Core, "SPRITE DUPLICATE {0} Number In Array {1}", name, i);
        } else if (isMapPack) {
            m_mapPackNames.push_back(name);
        }
    }
    KelDebug::Log(Source::Core, "TOTAL DYNAMIC SPRITES: {0}", m_sprites.size());
}

bool ScreenTools::HasSprite(const std::string& name) const {
    return m_sprites.contains(name);
}

SharedSprite ScreenTools::LoadSprite(const std::string& name, bool showMissing) const {
    // The loaded packs must hold "Missing" and "Empty": at() throws when the fallback itself is
    // not there.
    return m_sprites.at(HasSprite(name) ? name : showMissing ? "Missing" : "Empty");
}

bool ScreenTools::TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing) const {
    // The sprite is filled in even when the result is false, so a caller that ignores the result
    // still has the fallback to draw.
    sprite = LoadSprite(name, showMissing);
    if (!HasSprite(name)) KelDebug::Warning(Source::Temp, "Missing sprite {0}", name);
    return HasSprite(name);
}

SharedSprite ScreenTools::LoadResourceSprite(const std::string& name) const {
    // A name with ".." could lead out of UI/Textures, so it is not loaded and ends as a null
    // sprite with a warning.
    auto sprite = Contains(name, "..") ? nullptr : m_world->GetResources().TryLoad<Sprite>("UI/Textures/" + name);
    if (!sprite) KelDebug::Warning(Source::Temp, "Missing sprite {0}", name);
    return sprite;
}

SharedSprite ScreenTools::GetPriceIcon(CurrencyType type) const {
    return LoadSprite("Icon_" + EnumName(type));
}

std::string ScreenTools::GetPriceValue(const CurrencyValue& price) const {
    const std::string amount = CurrencyFormat(price.Amount());
    return HasSprite("Icon_" + price.StringCurrency()) ? amount : amount + ' ' + price.StringCurrency();
}

void ScreenTools::ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price, const std::string& prefix) const {
    if (price.Amount() == 0) {
        icon.Hide();
        // The prefix is left out for a price of nothing. The hidden icon still gets the empty
        // sprite, so it does not keep the picture of an earlier price.
        ShowPriceInfo(icon, value, EmptySprite(), "UI_Free");
    } else {
        icon.Show();
        ShowPriceInfo(icon, value, GetPriceIcon(price.Type()), prefix + CurrencyFormat(price.Amount()));
    }
}

void ScreenTools::ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text) const {
    icon.Set(sprite);
    value.Set(text);
}

std::string ScreenTools::CurrencyFormat(const Decimal& amount, bool isShort) const {
    // An amount of 12.9 is formatted as 12.
    return KelTools::CurrencyFormat(amount.ToInt64(), isShort);
}

std::string ScreenTools::UnixToDate(int seconds) const {
    return DateTime::Utc(seconds).ToString("dd/MM/yy");
}

void ScreenTools::PlaySound(int sound) const {
    if (sound != BKController::kNone) KelGUI::Event(KelEvent::SoundRequestUI, {sound});
}

void ScreenTools::DataRequest(const Parameters& parameters) const {
    m_ui->Event(Message::DataRequest, parameters);
}

std::vector<Handle<BKController>> ScreenTools::GetTutorialController(int id) const {
    std::vector<Handle<BKController>> controls;
    for (const auto& controller : KelGUI::GetTutorialController(id)) controls.push_back(controller.As<BKController>());
    return controls;
}

void ScreenTools::EnableCursor(bool enable) const {
    IInput& input = *m_input;
    // On mobile neither the lock nor the event happens.
    if (input.IsMobile()) return;
    // Keys that move the focus leave the mouse where it is, so that its next click lands at once.
    input.LockCursor(!enable || (m_pages->IsGamepad() && !input.NavigatesByKeys()));
    // The state is read back from the window, so the windows hear what took effect and not what
    // was asked for.
    const bool isLocked = m_world->Get<Window>().IsCursorLocked();
    KelGUI::Event(KelEvent::CursorEnabled, PackEvent(CursorEnabledEvent{.isEnabled = !isLocked, .lockedFlag = isLocked ? 1 : 0}));
}

bool ScreenTools::NeedsCursor() const {
    // Outside battle this is true whatever windows are open.
    return !m_pages->IsBattle() || std::ranges::any_of(kBattleMenus, KelGUI::WindowExists);
}

void ScreenTools::KelEventHandler(KelEvent e, const KelParams& param) {
    // The opening and the closing of a window carry it alike.
    const auto isMenu = [&] {
        return kBattleMenus.Contains(UnpackEvent<WindowOpenedEvent>(param).window) || param.Contains(KelWindow::MessageBox);
    };
    switch (e) {
    case KelEvent::WindowOpened:
        // Opening the battle result frees the cursor, but its closing does not lock it again,
        // since isMenu leaves it out.
        if (isMenu() || param.Contains(KelWindow::BattleResult)) EnableCursor(true);
        break;
    case KelEvent::WindowClosed:
        // If another battle menu is still open, or the page is not battle, the cursor stays free.
        if (isMenu() && !NeedsCursor()) EnableCursor(false);
        break;
    case KelEvent::Page:
        // Other pages leave the cursor as it is.
        if (const auto page = UnpackEvent<PageMessage>(param).page; page == BKPage::Battle || page == BKPage::Hangar) {
            EnableCursor(page == BKPage::Hangar);
        }
        break;
    case KelEvent::EnableCursor:
        // In battle with a menu open, requests are ignored in both directions. The page is tested
        // first because NeedsCursor is true all the time outside battle, where requests must pass.
        if (!m_pages->IsBattle() || !NeedsCursor()) EnableCursor(UnpackEvent<EnableCursorMessage>(param).isEnabled);
        break;
    case KelEvent::LevelLoaded:
        if (const auto* map = UnpackEvent<LevelLoadedMessage>(param).map) LevelLoaded(*map);
        break;
    default: break;
    }
}

void ScreenTools::LevelLoaded(const IMapEntity& map) {
    // A map that is neither hangar nor battle keeps the pack that is loaded.
    if (map.IsHangar()) FillSpritesDict(m_spritesHangarPath, true);
    if (map.IsBattle()) FillSpritesDict(m_spritesBattlePath, true);
}

}  // namespace Orv
