/*
 * Builds a card for each entry of games and answers a click by sending that game with a
 * PlayerRequest event and then switching to the hangar. The position in games ties the two steps
 * together: AddCard stores it as the view's index, and OnChildClick looks the game up by it.
 */
#include "game/menus/our_games/wnd_our_games.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/social/player_action_request.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

void WndOurGames::Inject(Container& services) {
    BKController::Inject(services);
    m_resources = &services.Get<Resources>();
}

void WndOurGames::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("grid", grid);
    fields.Required("content", content);
    fields.Required("scrollBar", scrollBar);
    fields.Optional("games", games);
}

void WndOurGames::Init() {
    for (int index = 0; index < std::ssize(games); ++index) AddCard(index);
    if (KelWidget* frame = scrollBar->GetWidget("JoyFrame"); frame && !m_pages->IsGamepad()) frame->SetScale({0, 0});
}

void WndOurGames::AddCard(int index) {
    auto& card = dynamic_cast<BKController&>(content->AddChild(KelItem::OurGames, grid->Owner()));
    // Taken before the card joins the list, so the first card gets 0 and the numbers follow the
    // order of games.
    card.View().index = static_cast<int>(items.size());
    items.emplace_back(card);
    // An empty entry still has its blank card, which keeps the indexes of later cards equal to
    // their positions in games.
    if (index >= std::ssize(games) || !games[index]) return;
    const std::string& sprite = games[index]->sprite;
    const bool isNamed = m_tools->HasSprite(sprite);
    // The name is tried among the screen sprites first and as a resource otherwise.
    const SharedSprite picture = isNamed ? m_tools->LoadSprite(sprite) : m_resources->TryLoad<Sprite>(sprite);
    card.SetWidget("Image", picture ? picture : m_tools->EmptySprite());
    card.SetWidget("Name", games[index]->name);
}

void WndOurGames::OnChildClick(const KelViewEventArgs& e) {
    const int index = e.Index();
    if (index < 0 || index >= std::ssize(games)) return;
    m_pages->Event(KelEvent::PlayerRequest,
                   PackEvent(OurGameRequest{.action = PlayerActionRequest::OurGame, .item = games[index].get()}));
    m_pages->Layout(BKPage::Hangar);
}

}  // namespace Orv
