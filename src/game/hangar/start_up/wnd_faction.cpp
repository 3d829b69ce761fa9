/*
 * Builds one card for each GameFaction value and keeps the current choice in m_faction until it is
 * confirmed. A card carries its faction's number as its view index, so a click can be turned back
 * into the faction. Confirming closes the window and sends the choice to the server as a data
 * request, while the back button leads to a place that depends on the profile.
 */
#include "game/hangar/start_up/wnd_faction.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/profile/i_profile.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

constexpr int kConfirmButton = 0;
constexpr int kBackButton = 22;

// Texts are keyed by the enum's number: "Title" for a faction of value 2 gives
// "UI_Faction_Title_2". Renumbering GameFaction would therefore point the cards at other texts.
std::string TextKey(std::string_view what, GameFaction faction) {
    return fmt::format("UI_Faction_{}_{}", what, static_cast<int>(faction));
}

}  // namespace

void WndFaction::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button", m_confirm);
    fields.Required("itemsParent", m_cards);
}

void WndFaction::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_profile);
}

void WndFaction::Init() {
    for (const GameFaction faction : EnumValues<GameFaction>()) AddCard(faction);
}

void WndFaction::AddCard(GameFaction faction) {
    const int index = static_cast<int>(faction);
    const KelController& card = m_cards->AddChild(KelItem::Faction, {}, fmt::format("Faction_{}", index));
    // OnChildClick casts this index straight back to GameFaction, so it has to stay the enum's
    // value and not a position in the list.
    card.View().index = index;
    card.SetWidget("Title", TextKey("Title", faction));
    card.SetWidget("Subtitle", TextKey("Subtitle", faction));
    card.SetWidget("Text", TextKey("Description", faction));
    // Unlike the texts, the picture is found by the enum's name, so renaming a value needs a
    // renamed sprite too.
    card.SetWidget("Image", m_tools->LoadSprite("GameFaction_" + EnumName(faction)));
    // The rest is for the card of the current choice, which stands out by white colour and full
    // scale.
    if (faction != m_faction) return;
    card.SetWidget("Image", Color::White());
    card.SetWidget("Text", Color::White());
    card.Owner().SetLocalScale(Vec3(1));
    card.View().clickAfterOpen = true;
}

void WndFaction::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Faction) return Pick(static_cast<GameFaction>(e.Index()));
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kBackButton) GoBack();
    if (e.Index() == kConfirmButton) {
        m_pages->Hide(KelWindow::FactionSelection);
        m_tools->DataRequest(Pack(ProfileRequest{.key = DataKey::FactionSelected, .faction = m_faction}));
    }
}

/// From the hangar this is a change of side that can be called off; at the first start it leads back to the name form.
void WndFaction::GoBack() {
    if (m_profile->HasSide()) return m_pages->Layout(BKPage::Hangar);
    if (m_profile->ReturnToLogin()) return m_pages->Hide(KelWindow::FactionSelection);
    // Reached when there is neither a side to keep nor a login to return to, so leaving the game
    // is what remains.
    WndMessageBox::MB_ConfirmQuit();
}

void WndFaction::Pick(GameFaction faction) {
    if (std::exchange(m_faction, faction) == faction) return;
    SetWidget("Text", TextKey("Description", faction));
    m_confirm->View().Open();
}

}  // namespace Orv
