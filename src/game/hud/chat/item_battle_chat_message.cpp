/*
 * Fills one battle log entry from a BattleChatLine: a name on the left, an icon, and a text on the
 * right, with the texts coloured by side. Typed messages show the message icon in place of the
 * unit's.
 */
#include "game/hud/chat/item_battle_chat_message.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/social/chat_message.h"
#include "game/hud/teams/literal_text.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

/// Its text is the name of a player of the other side.
bool NamesVictim(ChatMessage kind) {
    using enum ChatMessage;
    // A kind missing from this list gets the neutral colour for its right text.
    return std::ranges::count(std::array{Destroy, Stun, Burn, TurretBlock, ReloadBlock, OneShotKill, SlowDawn}, kind) > 0;
}

SharedSprite Obituary(const IScreenTools& tools, int universalId) {
    const std::string name = fmt::format("Obituary_{}", universalId);
    // A unit without a sprite of its own shares the common one.
    return tools.LoadSprite(tools.HasSprite(name) ? name : "Obituary_Other");
}

}  // namespace

std::string ItemBattleChatMessage::WithoutPlayerId(const std::string& name) {
    const std::size_t mark = name.rfind('#');
    // The name abc#12 gives abc, while #12 stays whole. With no '#', rfind returns npos and substr
    // takes the whole name.
    return mark == 0 ? name : name.substr(0, mark);
}

void ItemBattleChatMessage::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("hGroup", m_hGroup);
    fields.Optional("colorOurTeam", m_colorOurTeam);
    fields.Optional("colorOtherTeam", m_colorOtherTeam);
    fields.Optional("colorNeutralTeam", m_colorNeutralTeam);
}

void ItemBattleChatMessage::OnSetup(const KelParams& param) {
    const BattleChatLine line = UnpackEvent<BattleChatLine>(param);
    const ChatMessage kind = line.kind;
    const bool isOurs = line.isOwnTeam;
    const bool isTyped = kind == ChatMessage::TextMessage;
    ShowLiteral(*this, "TextLeft", WithoutPlayerId(line.nick));
    if (line.text.empty()) {
        SetWidget("TextRight", "UI_BattleChatMessage_" + line.icon);
    } else {
        // Typed text is kept whole, or a message such as "go #2" would be cut at the '#'.
        ShowLiteral(*this, "TextRight", isTyped ? line.text : WithoutPlayerId(line.text));
    }
    View().SetWidget("Icon", Obituary(*m_tools, line.universalId), true);
    EnableWidget("Icon", !isTyped);
    EnableWidget("IconMessage", isTyped);
    SetWidget("TextLeft", isOurs ? m_colorOurTeam : m_colorOtherTeam);
    // For Destroy from the own team, the left text has the own colour and the right one the other
    // team's; from the other side the two swap.
    SetWidget("TextRight", !NamesVictim(kind) ? m_colorNeutralTeam : isOurs ? m_colorOtherTeam : m_colorOurTeam);
}

}  // namespace Orv
