/*
 * Builds the account window: a line for each community link, then one for each offered sign-in
 * platform, with buttons that depend on what is linked. `Init` settles the offered platforms once.
 * `UpdateLinked` and then `UpdateUI` run at the start and after a sign-in or sign-out, in that
 * order because the lines are drawn from the linked list. A line knows its platform only by its
 * index, which the click handler turns back through `PlatformAt` before it sends a request to the
 * page manager. The web window reuses this flow for a single line of its own.
 */
#include "game/menus/social/wnd_social.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/social_button_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hud/teams/literal_text.h"
#include "game/server_link/http/manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kFirstY = -50;
constexpr float kMailValueX = -30;

}  // namespace

// With services for Facebook and Vkontakte alone and a language other than Russian, both are
// struck out again and only the e-mail account is left.
std::vector<SocialPlatform> WndSocial::OfferedPlatforms(const std::function<bool(SocialPlatform)>& hasService,
                                                        bool isStoreOrWebBuild, bool isRussian) {
    std::vector<SocialPlatform> offered;
    if (!isStoreOrWebBuild) {
        auto all = EnumValues<SocialPlatform>();
        for (auto platform = all.rbegin(); platform != all.rend(); ++platform) {
            if (hasService(*platform)) offered.push_back(*platform);
        }
    }
    // Added without asking for a service, so the list is never empty; a store or web build offers
    // this entry alone.
    offered.push_back(SocialPlatform::Mail);
    if (const auto facebook = std::ranges::find(offered, SocialPlatform::Facebook); facebook != offered.end())
        offered.erase(facebook);
    if (const auto vk = std::ranges::find(offered, SocialPlatform::Vkontakte); !isRussian && vk != offered.end())
        offered.erase(vk);
    return offered;
}

void WndSocial::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("content", m_content);
    fields.Required("linePrefab", m_linePrefab);
    fields.Required("connectCont", m_connectCont);
    fields.Required("btnReceive", m_btnReceive);
}

void WndSocial::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    BKController::Inject(services);
    services.Fill(m_socialSettings);
}

void WndSocial::LoadButtons() {
    m_redButton = m_tools->LoadSprite("Button_Orange");
    m_greenButton = m_tools->LoadSprite("Button_Green");
}

void WndSocial::Init() {
    // The sprites must be there before `UpdateUI`, which puts them on the buttons.
    LoadButtons();
    const bool isStoreOrWeb = (ui && ui->IsSteam()) || m_socialSettings->PlatformMoimirOrGCMail();
    const bool isRussian = m_localization && m_localization->CurrentLanguage() == SystemLanguage::Russian;
    m_enabledServices =
        OfferedPlatforms([this](SocialPlatform platform) { return m_socialSettings->GetSocialService(platform) != nullptr; },
                         isStoreOrWeb, isRussian);
    UpdateLinked();
    UpdateUI();
    // Once the reward has been given, neither its amount nor its button is set up.
    if (m_socialSettings->SocialAwarded()) return;
    if (const auto& reward = m_mainData->State().rewardConnectSocialNet) {
        m_connectCont->SetWidget("Value", m_tools->CurrencyFormat(reward->Amount()));
        m_connectCont->SetWidget("Icon", m_tools->GetPriceIcon(reward->Type()));
    }
    // A player who joined earlier can collect at once; for others the button waits for
    // `SocialEnableButton`.
    if (m_socialSettings->SocialJoined()) m_btnReceive->View().Enable();
}

void WndSocial::UpdateLinked() {
    m_linked.clear();
    const SocialPlatform signedIn = m_socialSettings->Platform();
    // A sign-in through a platform that has no line does not count as linked. Signed in through
    // Facebook, which is never offered, the list stays free of it and the other platforms can
    // still be linked.
    if (signedIn != SocialPlatform::Undefined && std::ranges::count(m_enabledServices, signedIn) > 0)
        m_linked.push_back(signedIn);
    if (m_profile->PlayerEmailConfirmed()) m_linked.push_back(SocialPlatform::Mail);
}

void WndSocial::ShowMailLinked(KelController& line) const {
    KelController* button = line.GetChild(KelItem::Button);
    if (button) {
        button->View().isEnabledOnStart = false;
        button->View().Disable();
        if (auto* shown = dynamic_cast<BKController*>(button)) shown->SetAlpha(0);
        button->SetWidget("Text", "UI_MailLinked");
    }
    if (KelWidget* value = line.GetWidget("Value")) {
        RectTransform& rect = value->Rect();
        // With both anchors at x = 1 the value hangs from the line's right edge, so an x of -30
        // puts its pivot 30 units inside that edge. Its y is kept.
        rect.SetAnchors({1, 0}, {1, 1});
        rect.SetAnchoredPosition({kMailValueX, rect.AnchoredPosition().y});
        const std::string& address = m_profile->PlayerEmail();
        // The address itself appears only when it is confirmed and not empty; otherwise the text
        // asking for confirmation takes its place.
        if (m_profile->PlayerEmailConfirmed() && !address.empty()) {
            ShowLiteral(line, "Value", address);
        } else {
            line.SetWidget("Value", "UI_RequiresConfirmation");
        }
    }
}

void WndSocial::UpdateUI() {
    // The exchange leaves `m_items` empty before the old lines are killed, so the new ones are
    // collected from scratch. Without this step every sign-in would add a second set of lines.
    for (const auto& line : std::exchange(m_items, {})) {
        if (line) line->View().Kill();
    }
    float y = kFirstY;
    const auto& groups = m_serverOptions->socialPlatforms;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The step comes before the placing, so the first line lies at -50 - 130 = -180 and the
        // second at -310.
        y -= kLineStep;
        KelController& line = *AddChild(m_linePrefab, m_content ? &m_content->Owner() : &Owner());
        line.SetPositionSimple({0, y});
        line.SetWidget("Text", groups[i].linkText);
        if (KelWidget* image = line.GetWidget("Image")) image->SetAlpha(0);
        line.SetWidget("Icon", m_tools->LoadSprite("Icon_Social_" + groups[i].name));
        // Links count from 10 and platforms from 0, which lets one click handler tell them apart.
        // The line and its button carry the same number.
        line.View().index = kFirstGroupLink + static_cast<int>(i);
        m_items.emplace_back(line);
        if (KelController* button = line.GetChild(KelItem::Button)) {
            button->View().index = kFirstGroupLink + static_cast<int>(i);
            button->SetWidget("Background", m_greenButton);
            button->SetWidget("Text", "UI_Social_JoinGame_Text");
            button->View().Open();
        }
    }
    const bool mailLinked = std::ranges::count(m_linked, SocialPlatform::Mail) > 0;
    for (std::size_t i = 0; i < m_enabledServices.size(); ++i) {
        const SocialPlatform platform = m_enabledServices[i];
        KelController& line = *AddChild(m_linePrefab, m_content ? &m_content->Owner() : &Owner());
        // Until the reward is given, an odd line keeps the y of the even one before it, so three
        // platforms take two steps down. Afterwards each line takes a step of its own.
        const bool pairsWithLast = !m_socialSettings->SocialAwarded() && i % 2 == 1;
        if (!m_socialSettings->SocialAwarded() && i % 2 == 0) {
            if (KelWidget* background = line.GetWidget("Background")) {
                const Vec2 offset = background->Rect().OffsetMax();
                // Only the right edge moves, to 5 units left of its anchor; the top edge keeps its
                // offset.
                background->Rect().SetOffsetMax({-5, offset.y});
            }
        }
        if (!pairsWithLast) y -= kLineStep;
        line.SetPositionSimple({0, y});
        const std::string name = EnumName(platform);
        line.SetWidget("Text", name);
        if (KelWidget* image = line.GetWidget("Image")) image->SetAlpha(0);
        line.SetWidget("Icon", m_tools->LoadSprite("Icon_Social_" + name));
        line.View().index = static_cast<int>(i);
        m_items.emplace_back(line);
        const bool isLinked = std::ranges::count(m_linked, platform) > 0;
        KelDebug::Log(KelDebug::Source::Temp, "--- {0} {1}", platform, isLinked ? "Linked" : "Isn't linked");
        KelController* button = line.GetChild(KelItem::Button);
        if (!button) continue;
        button->View().index = static_cast<int>(i);
        // With nothing linked no platform is, so the first branches do not hold and every button opens.
        if (isLinked && platform != SocialPlatform::Mail) {
            button->SetWidget("Background", m_redButton);
            button->SetWidget("Text", "UI_UnlinkSocial");
            button->View().Open();
        } else if (isLinked) {
            // A linked e-mail account has no unlink button: its line shows the address instead.
            ShowMailLinked(line);
        } else if (m_linked.empty() || (m_linked.size() == 1 && mailLinked) ||
                   (!mailLinked && platform == SocialPlatform::Mail)) {
            // Only one platform besides the e-mail account can be linked at a time. With Vkontakte
            // linked, the other sign-in buttons are hidden, but the e-mail button still opens if
            // no address is linked. With only the e-mail account linked, every other platform
            // opens.
            button->View().Open();
        } else {
            button->Owner().SetActive(false);
        }
    }
}

// The index is a position in `m_enabledServices`, the same one that `UpdateUI` gave the line and
// its button.
std::optional<SocialPlatform> WndSocial::PlatformAt(int index) const {
    if (index < 0 || index >= std::ssize(m_enabledServices)) return std::nullopt;
    return m_enabledServices[index];
}

void WndSocial::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::PlatformUserLoginned:
    // The offered platforms are not worked out again here, so lines keep their indexes across a
    // sign-in.
    case KelEvent::PlatformUserLogout: UpdateLinked(); return UpdateUI();
    case KelEvent::SocialEnableButton: return m_btnReceive->View().Enable();
    case KelEvent::SocialDisableBlock: return m_connectCont->View().Close();
    default: return;
    }
}

void WndSocial::OnWindowOpened(KelWindow window) {
    if (window == KelWindow::Mail) View().Disable();
}

void WndSocial::OnWindowClosed(KelWindow window) {
    if (window == KelWindow::Mail) View().Enable();
}

void WndSocial::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    const int index = e.Index();
    const auto& groups = m_serverOptions->socialPlatforms;
    // Tested before the platforms, and it returns even when the server options hold fewer groups
    // than the range has numbers, so such a number is never taken for a platform.
    if (index >= kFirstGroupLink && index < kFirstGroupLink + kGroupLinks) {
        const std::size_t group = index - kFirstGroupLink;
        if (group < groups.size()) Http::Manager::OpenDirectURL(groups[group].url);
        return;
    }
    if (index == kRewardButton)
        return m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::SocialAward}));
    if (index == kBackButton) return m_pages->NavigateBack();
    // An index that names no line is ignored.
    const auto platform = PlatformAt(index);
    if (!platform) return;
    // One button serves both ways: it asks to link a platform that is not in the list and to
    // unlink one that is. The list itself changes only when `UpdateLinked` next runs.
    const bool link = std::ranges::count(m_linked, *platform) == 0;
    m_pages->Event(KelEvent::Button,
                   PackEvent(SocialButtonMessage{.key = ButtonKey::SocialLogin, .platform = *platform, .isOn = link}));
}

void WndSocialCapWebGL::Describe(Fields& fields) {
    // The web window binds the list's fields to members of its own, so it skips the plain window's.
    BKController::Describe(fields);  // NOLINT(bugprone-parent-virtual-call)
    fields.Required("linePrefab", m_line);
    fields.Required("connectCont", m_connectCont);
    fields.Required("btnReceive", m_btnReceive);
}

// The plain window's `Init` is not called, so there is no reward to set up and `m_enabledServices`
// stays empty.
void WndSocialCapWebGL::Init() {
    LoadButtons();
    UpdateLinked();
    if (!(ui && ui->IsSteam()) && !m_socialSettings->PlatformMoimirOrGCMail()) UpdateUI();
}

// Only the e-mail account can enter the list, so `UpdateUI` may take any entry to mean that the
// address is linked.
void WndSocialCapWebGL::UpdateLinked() {
    m_linked.clear();
    if (m_profile->PlayerEmailConfirmed()) m_linked.push_back(SocialPlatform::Mail);
}

void WndSocialCapWebGL::UpdateUI() {
    KelController* button = m_line->GetChild(KelItem::Button);
    // 0 is the place of `Mail` in `m_list`, where `PlatformAt` looks up the click.
    if (button) button->View().index = 0;
    if (!m_linked.empty()) return ShowMailLinked(*m_line);
    if (button) button->View().Open();
}

// Reads `m_list` because the plain window's list of offered platforms is not filled here.
std::optional<SocialPlatform> WndSocialCapWebGL::PlatformAt(int index) const {
    if (index < 0 || index >= std::ssize(m_list)) return std::nullopt;
    return m_list[index];
}

}  // namespace Orv
