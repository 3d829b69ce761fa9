/*
 * Fills one chat line from its item: the author's status, name, clan, rank and portrait, then the
 * sticker or the text. Setup keeps a share of the item, which the panel and the player popup read
 * back through Content. Only text lines are measured and resized; the background color comes last,
 * by the author's type.
 */
#include "game/menus/chat/item_chat.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/core/text.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/chat/chat_line_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr int kLongMessage = 60;  ///< Characters; a longer text may need more than the line's own height.
constexpr float kTallLine = 540;
constexpr float kHeightPerTextLine = 60;  ///< Canvas units.
constexpr float kTwoLineHeight = 120;     ///< Canvas units.

}  // namespace

void ItemChat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("sticker", sticker);
    fields.Optional("colors2", m_colors2);
}

void ItemChat::OnSetup(const KelParams& param) {
    m_content = UnpackEvent<ChatLineSetup>(param).line;
    if (m_content) CreateChatItem(*m_content);
}

void ItemChat::CreateChatItem(const ChatItem& item) {
    const UIPlayerInfo& author = *item.Player();
    const ChatUserType type = author.type;
    const bool showsClan = type != ChatUserType::Me && !author.clanName.empty();

    // Gives one of four sprite names, such as "Player_Friend_Online" or "Player_Offline".
    const std::string online =
        fmt::format("Player_{}{}", author.IsFriend() ? "Friend_" : "", author.IsOnline() ? "Online" : "Offline");
    View().SetWidget("Online", m_tools->LoadSprite(online), true);
    ShowLiteral(*this, "Name", item.Name());
    ShowLiteral(*this, "Text", item.Message());
    ShowLiteral(*this, "ClanName", author.clanName);
    EnableWidget("ClanName", showsClan);
    EnableWidget("ClanSeparator", showsClan);

    if (KelWidget* name = GetWidget("Name")) {
        RectTransform& rect = name->Rect();
        // With a clan name below it, the name takes half the height, 50 instead of 100, and sits
        // higher to leave room.
        rect.SetSize(1, showsClan ? 50 : 100);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, showsClan ? 24.0f : 4.0f});
    }
    SetWidget("Rank", SmallChevron(author.chevron));
    if (author.HasClan()) SetWidget("Portrait", m_tools->LoadSprite(author.clanImage, false));
    SetWidget("Time", item.Time().ToString("HH:mm"));
    // Set after the clan image, so the item's own sprite wins when both exist.
    if (item.Sprite()) SetWidget("Portrait", item.Sprite());

    if (item.Sticker()) {
        sticker->SetWidget("Image", item.Sticker());
        EnableWidget("Text", false);
        sticker->Owner().SetActive(true);
    } else {
        sticker->Owner().SetActive(false);
        FitText(item);
    }
    // A type beyond the palette leaves the background as it is.
    if (static_cast<std::size_t>(type) < m_colors2.size()) SetWidget("Background", m_colors2[static_cast<std::size_t>(type)]);
}

void ItemChat::FitText(const ChatItem& item) {
    if (TextLength(item.Message()) <= kLongMessage) return;
    const auto* text = GetWidget("Text") ? GetWidget("Text")->Owner().GetComponent<Text>() : nullptr;
    if (!text) return;
    Rect().ForceLayout();
    int lines = text->LineCount();
    // Two lines may be all that the present height lets through, so the item is made tall and
    // counted again. If that finds 4 lines, the height becomes 240; if it still finds 2, 120.
    if (lines == 2) {
        Rect().SetSize(1, kTallLine);
        Rect().ForceLayout();
        lines = text->LineCount();
    }
    Rect().SetSize(1, lines >= 3 ? kHeightPerTextLine * lines : kTwoLineHeight);
}

}  // namespace Orv
