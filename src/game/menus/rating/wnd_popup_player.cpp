/*
 * Offers a set of actions on one player and turns a click into a request, an event or text in the
 * chat input. Setup picks the actions by where the popup was opened from; CreateButton then makes
 * a button for each, and UpdateButtons gives them their look and state. m_popupButtons and
 * m_popupButtonsList run in parallel, so entry i of one describes entry i of the other. The popup
 * changes no friendship, clan or ban itself: it only sends the request.
 */
#include "game/menus/rating/wnd_popup_player.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/battle/statistics/standings_request.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/chat/chat_quote.h"
#include "game/menus/chat/item_chat.h"
#include "game/menus/rating/popup_player_setup.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/theme.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {
namespace {

constexpr float kQuoteFlashSeconds = 0.2f;

}  // namespace

void WndPopupPlayer::Inject(Container& services) {
    BKController::Inject(services);
    // Only the address is kept, so the world has to outlive this popup.
    m_world = &services.Get<World>();
}

void WndPopupPlayer::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParent", m_itemsParent);
    fields.Required("popupButtonPrefab", m_popupButtonPrefab);
    fields.Required("copyColorMess", m_copyColorMess);
}

void WndPopupPlayer::Setup(const KelParams& param) {
    // The sprites are loaded before any button is made, because UpdateButton assigns them and
    // compares with m_blueButton to choose the colour.
    m_redButton = m_tools->LoadSprite("Button_Orange");
    m_blueButton = m_tools->LoadSprite("Button_Basic");
    m_greenButton = m_tools->LoadSprite("Button_Green");
    const auto setup = UnpackEvent<WndPopupPlayerSetup>(param);
    m_popupType = setup.type;

    if (m_popupType == PopupType::Other) {
        m_playerInfo = setup.player;
        // No button is made on this path, and the null player makes OnChildClick return at once.
        if (!m_playerInfo) return Log::Error("Профиль не найден");
        // A card brings no chat line and no input panel, so Write, which needs both, is not
        // offered here.
        m_popupButtons = {PopupButton::Info, PopupButton::Friend};
        return CreateButton();
    }
    if (m_popupType != PopupType::Chat) return;

    ItemChat* line = setup.line;
    BKInput* input = setup.input;
    // The content is asked for only when there is a line. The log likewise reports missing content
    // only for a line that exists, so a null line is named once, as the line itself.
    const bool hasContent = line && line->Content();
    if (!line || !input || !hasContent) {
        return Log::Error("Элемент чата:{0}, Панель ввода:{1}, Контент чата:{2}, не найдены (true - не найдена)", !line, !input,
                          line && !hasContent);
    }
    // The line and the panel are kept for later clicks, and the methods that use them test them
    // again first.
    m_chatItem = *line;
    m_input = *input;
    m_playerInfo = line->Content()->Player();
    m_popupButtons = {PopupButton::Write, PopupButton::Info, PopupButton::Friend, PopupButton::Clan, PopupButton::BlackList};
    // Added before CreateButton runs, since a kind that joins the list later would get no button.
    if (m_profile->IsModerator()) m_popupButtons.push_back(PopupButton::Ban);
    // The clan rules come with the server's options, which the game data keeps for the whole run behind its statics.
    const bool isTooLow = m_profile->LevelCalculator().Level() < ClanSettings::Current().minLevelRequest;
    // The clan button is dropped below the minimum level, and also for a clan member whose rank
    // number is above 2: with 2 it stays, with 3 it goes. OnChildClick draws the same line with `<
    // 3`, so the two limits must change together.
    if (isTooLow || (HasOwnClan() && static_cast<int>(OwnRank()) > 2)) std::erase(m_popupButtons, PopupButton::Clan);

    SetWidget("Portrait", m_tools->LoadSprite(m_playerInfo->clanImage, false));
    ShowLiteral(*this, "Name", m_playerInfo->NameSImple());
    ShowLiteral(*this, "ClanName", m_playerInfo->clanName);
    SetWidget("Rank", SmallChevron(m_playerInfo->chevron));
    // Gives one of four sprite names; a friend who is offline gets Player_Friend_Offline.
    const std::string online =
        fmt::format("Player_{}{}", m_playerInfo->IsFriend() ? "Friend_" : "", m_playerInfo->IsOnline() ? "Online" : "Offline");
    View().SetWidget("Online", m_tools->LoadSprite(online), true);
    CreateButton();
}

bool WndPopupPlayer::HasOwnClan() const {
    return m_profile->Clan() != nullptr;
}

ClanRank WndPopupPlayer::OwnRank() const {
    const auto& clan = m_profile->Clan();
    // This is null without a clan, and Me may also find no member with the player's own id. Both
    // cases end as ClanRank::None.
    const ClanMember* me = clan ? clan->Me(m_profile->ID()) : nullptr;
    return me ? me->rank : ClanRank::None;
}

// Appends the buttons in the order of m_popupButtons, on which UpdateButtons relies to match them
// by position. The kinds must be final, and m_playerInfo set, before this is called.
void WndPopupPlayer::CreateButton() {
    for (const PopupButton kind : m_popupButtons) {
        KelController& button = *AddChild(m_popupButtonPrefab, m_itemsParent->Owner());
        // The kind is stored as the view index, and OnChildClick casts it back to choose the
        // action.
        button.View().index = static_cast<int>(kind);
        button.View().Open();
        m_popupButtonsList.emplace_back(button);
    }
    UpdateButtons();
}

void WndPopupPlayer::UpdateButtons() {
    const bool isFriend = m_playerInfo->IsFriend();
    for (std::size_t i = 0; i < m_popupButtonsList.size(); ++i) {
        KelController& button = *m_popupButtonsList[i];
        switch (m_popupButtons[i]) {
        case PopupButton::Write: UpdateButton(button, true, m_blueButton, "Write"); break;
        case PopupButton::Quote: {
            const bool isText = m_chatItem && !m_chatItem->sticker->Owner().IsActive();
            UpdateButton(button, isText, m_blueButton, "Quote");
            break;
        }
        case PopupButton::Info: UpdateButton(button, true, m_blueButton, "Info"); break;
        case PopupButton::Friend:
            KelDebug::Log(KelDebug::Source::Temp, "Friend {0}", isFriend);
            // The colour follows what a click would do: red to remove a friend, green to add one.
            UpdateButton(button, true, isFriend ? m_redButton : m_greenButton, isFriend ? "Friend_Del" : "Friend_Add");
            break;
        case PopupButton::Clan:
            // Enabled when exactly one of the two players is in a clan, and shown disabled when
            // both are or neither is.
            UpdateButton(button, HasOwnClan() != m_playerInfo->HasClan(), m_greenButton, HasOwnClan() ? "Clan_Add" : "Clan_Del");
            break;
        case PopupButton::BlackList: UpdateButton(button, true, m_redButton, "BlackList"); break;
        case PopupButton::Ban: UpdateButton(button, true, m_redButton, "Ban"); break;
        }
    }
}

void WndPopupPlayer::UpdateButton(KelController& button, bool enable, const SharedSprite& sprite, const std::string& name) const {
    button.SetWidget("Background", sprite);
    // The plain background is a shape that the theme colours; the others are coloured already.
    button.SetWidget("Background", sprite == m_blueButton ? ThemeColor("raisedBright") : Color::White());
    // The name is only the end of the text: "Friend_Add" gives UI_ChatPopup_Friend_Add.
    button.SetWidget("Text", "UI_ChatPopup_" + name);
    enable ? button.View().Enable() : button.View().Disable();
}

void WndPopupPlayer::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button || !m_playerInfo) return;
    const int id = m_playerInfo->id;
    switch (static_cast<PopupButton>(e.Index())) {
    case PopupButton::Write: return Write();
    case PopupButton::Quote: return Quote();
    case PopupButton::Info: return m_tools->DataRequest(Pack(StandingsRequest{.key = DataKey::PlayerStat, .playerId = id}));
    case PopupButton::Friend:
        // Friendship is read again at the click and not remembered from when the button was drawn,
        // so the request fits the player's state at that moment.
        return m_pages->Event(KelEvent::PlayerRequest,
                              PackEvent(PlayerActionMessage{.action = m_playerInfo->IsFriend() ? PlayerActionRequest::RemoveFriend
                                                                                               : PlayerActionRequest::AddFriend,
                                                            .id = id}));
    case PopupButton::Clan: {
        // With a clan of one's own and a rank number below 3, the request concerns the other
        // player, by their id: members are removed and others invited.
        if (HasOwnClan() && static_cast<int>(OwnRank()) < 3) {
            const bool isMember = m_profile->Clan()->HasMember(id);
            return m_pages->Event(
                KelEvent::PlayerRequest,
                PackEvent(PlayerActionMessage{
                    .action = isMember ? PlayerActionRequest::RemoveFromClan : PlayerActionRequest::InviteToClan, .id = id}));
        }
        // Here `id` carries the id of the other player's clan, not of the player, because the
        // request is to join that clan.
        return m_pages->Event(
            KelEvent::PlayerRequest,
            PackEvent(PlayerActionMessage{.action = PlayerActionRequest::JoinClanRequest, .id = m_playerInfo->clanID}));
    }
    case PopupButton::BlackList:
        return m_pages->Event(KelEvent::PlayerRequest,
                              PackEvent(PlayerActionMessage{.action = PlayerActionRequest::BlackList, .id = id}));
    case PopupButton::Ban:
        return m_pages->Event(KelEvent::PlayerRequest,
                              PackEvent(PlayerActionMessage{.action = PlayerActionRequest::Ban, .id = id}));
    }
}

void WndPopupPlayer::Write() {
    if (!m_chatItem || !m_input) return;
    InputField& field = m_input->Field();
    // The name is appended and nothing is replaced, so typed text stays: "Hi " and a line by Ann
    // become "Hi Ann, ".
    field.SetContent(field.Content() + m_chatItem->Content()->Name() + ", ");
    m_input->ActivateInput();
    field.Select();
    // End is pressed in a delayed action, after the activation and selection above have returned,
    // so that the caret lands behind the inserted name. The panel may be gone by then, hence the
    // second test.
    DelayedAction(0, [this] {
        if (m_input) m_input->Field().Press(EditKey::End);
    });
}

void WndPopupPlayer::Quote() {
    if (!m_chatItem) return;
    const ChatItem& line = *m_chatItem->Content();
    if (KelWidget* background = m_chatItem->GetWidget("Background2")) {
        // Copied now because the tween needs the colour it starts from, while the widget's own
        // colour changes during the flash.
        const Color from = background->Color();
        ITweenAnimation& tweens = TweenService();
        const int flash = tweens.To<Color>([from] { return from; }, [background](Color color) { background->SetColor(color); },
                                           m_copyColorMess, kQuoteFlashSeconds);
        // Two yoyo loops run to m_copyColorMess and back, 0.2 seconds each way, and end on the
        // starting colour.
        tweens.SetLoops(flash, 2, TweenLoopType::Yoyo);
        // Given to the chat line and not to the popup, because the setter holds a raw pointer to
        // that line's background.
        m_chatItem->AddTween(flash);
    }
    // The clipboard gets the message alone, while the event below carries the name as well.
    m_world->Get<Window>().SetClipboard(line.Message());
    m_pages->Event(KelEvent::ChatQuote, ChatQuote{.name = line.Name(), .message = line.Message()}.ToParams());
}

}  // namespace Orv
