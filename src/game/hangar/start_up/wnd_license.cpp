/*
 * Shows the user agreement, opens its links, and reports whether the player accepts or quits. The
 * tick box switches the OK button, and accepting is announced as an event for others to act on.
 */
#include "game/hangar/start_up/wnd_license.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/server_link/http/manager.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr int kAcceptButton = 0;
constexpr int kQuitButton = 1;

}  // namespace

void WndLicense::Link::Describe(Fields& fields) {
    fields.Required("english", english);
    // The English address is copied before the optional field is read, so a link described without
    // a Russian edition opens the English page for Russian players too.
    russian = english;
    fields.Optional("russian", russian);
}

void WndLicense::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("text", m_text);
    fields.Required("buttonOK", m_buttonOK);
    fields.Required("links", m_links);
}

void WndLicense::Inject(Container& services) {
    BKDissolveController::Inject(services);
    services.Fill(m_http);
}

void WndLicense::OnViewMouseDown(const KelViewEventArgs& e) {
    const Link* link = m_links.Find(m_text->LinkAt(e.param.Vector2()).value_or(""));
    // A press that finds no entry in m_links opens nothing.
    if (!link) return;
    const std::string& address = m_localization->CurrentLanguage() == SystemLanguage::Russian ? link->russian : link->english;
    // A path such as "/terms" is put behind the server's address; other addresses are opened as
    // they stand.
    Http::Manager::OpenDirectURL(address.starts_with('/') ? m_http->server + address : address);
}

void WndLicense::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (e.Item() == KelItem::CheckBox) m_buttonOK->View().EnableIf(selected);
}

void WndLicense::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kAcceptButton) m_pages->Event(KelEvent::LicenseAccepted);
    if (e.Index() == kQuitButton) IGameData::QuitGame();
    // The window closes after either choice.
    m_pages->Hide(KelWindow::License);
}

}  // namespace Orv
