/*
 * Shows a list of game servers or of room service regions and reports the player's choice as a
 * page event. OnSetup fixes the mode: servers are read at once and again every second, while
 * regions are redrawn whenever the server list announces new pings. Both paths go through
 * ShowEntry, which keeps one item per key in m_items. A click on an entry sets m_picked, and
 * Confirm later turns that item's index back into a server or region.
 */
#include "game/menus/servers/wnd_pick_server.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/pick_server_setup.h"
#include "game/server_link/http/i_server_list.h"
#include "game/server_link/http/server_choice_messages.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr int kConfirmButton = 2;
// Must stay in ascending order, because PingColor searches it with upper_bound.
constexpr int kPingLimits[] = {200, 300, 400};  ///< Milliseconds at which the next colour begins.
constexpr float kSpinnerStep = -40;             ///< Degrees.

}  // namespace

void WndPickServer::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("itemsCont", m_itemsCont);
    fields.Required("contentRect", m_content);
    fields.Required("btnConfirm", m_btnConfirm);
    fields.Required("btnClose", m_btnClose);
    fields.Required("colors", m_colors);
    // PingColor can index up to the third colour, so fewer would read past the end. A fourth, if
    // given, is kept for pings of 400 and more.
    if (m_colors.size() < std::size(kPingLimits)) fields.Fail("\"colors\" needs at least three");
}

void WndPickServer::Inject(Container& services) {
    BKDissolveController::Inject(services);
    m_serverList = services.Get<IServerList>();
}

void WndPickServer::OnSetup(const KelParams& param) {
    m_pickRegion = UnpackEvent<PickServerSetup>(param).pickRegion;
    if (m_pickRegion) {
        // Subscribing comes before the pinging starts, so that no update is missed; the list is
        // filled only from these updates.
        m_serverList->OnUpdatePing().Subscribe(*this, [this] { RefreshRegions(); });
        m_serverList->StartPingRegions();
    } else {
        m_btnClose->Owner().SetActive(false);
        m_btnConfirm->SetPositionSimple({0, m_btnConfirm->Rect().AnchoredPosition().y});
        RefreshServers();
    }
}

void WndPickServer::Init() {
    EnableUpdate();
}

void WndPickServer::Teardown() {
    BKDissolveController::Teardown();
    // Pinging was started only in region mode. After a confirmed choice this is a second stop, as
    // Confirm has already made one.
    if (m_pickRegion && m_serverList) m_serverList->StopPingRegions();
}

void WndPickServer::UpdateEventHandler(KelUpdateType type) {
    // Regions need no timer, since their ping updates trigger the refresh.
    if (type == KelUpdateType::Sec1 && !m_pickRegion) RefreshServers();
    if (type != KelUpdateType::Micro100) return;
    for (const auto& [key, item] : m_items) {
        if (!item->View().IsEnabled()) item->GetWidget("Spinner")->SetRot({0, 0, kSpinnerStep}, true);
    }
}

Color WndPickServer::PingColor(int milliseconds) const {
    // Finds the first limit above the ping: 199 gives colour 0, 200 gives colour 1, 350 gives
    // colour 2, and 400 finds none and takes the last colour.
    const auto* limit = std::ranges::upper_bound(kPingLimits, milliseconds);
    return limit == std::end(kPingLimits) ? m_colors.back() : m_colors[limit - kPingLimits];
}

KelController& WndPickServer::ShowEntry(const std::string& key, int ping) {
    if (!m_items.Contains(key)) {
        KelController& item = m_itemsCont->AddChild(KelItem::PickServer, m_content);
        // The size before insertion is the entry's position in m_items, 0 for the first. Confirm
        // relies on this match, so entries must not be removed or reordered.
        item.View().index = static_cast<int>(m_items.size());
        item.SetWidget("Text", ServerTitle(key));
        m_items.Set(key, item);
    }
    KelController& item = *m_items[key];
    item.SetWidget("IconIn", PingColor(ping));
    item.View().Enable();
    return item;
}

void WndPickServer::RefreshServers() {
    for (const auto& server : m_serverList->Servers()) {
        // Has to be read before ShowEntry, which inserts the key.
        const bool isNew = !m_items.Contains(server->Name());
        KelController& item = ShowEntry(server->Name(), server->Ping());
        // A game server is picked by its name alone.
        if (isNew) {
            item.EnableWidget("IconIn", false);
            item.EnableWidget("Ping", false);
        }
    }
}

void WndPickServer::RefreshRegions() {
    for (const auto& [code, region] : m_serverList->PhotonAvailableRegions()) {
        KelController& item = ShowEntry(code, region.ping);
        // The region in use is preselected only while nothing is picked, so later ping updates
        // leave the player's choice alone.
        if (m_picked || code != m_serverList->ChosenRegion()) continue;
        m_current = m_picked = item;
        item.EnableWidget("Checker");
        item.View().Select();
    }
}

void WndPickServer::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::PickServer) {
        m_picked = e.controller;
        if (m_picked == m_current) Log::Info("Picked same");
        m_btnConfirm->View().EnableIf(m_picked != m_current);
    } else if (e.Item() == KelItem::Button) {
        // With nothing picked both handles are empty and equal, so Confirm never runs without an
        // item. In server mode m_current stays empty and any picked entry counts as a change.
        if (e.Index() == kConfirmButton && m_picked != m_current) Confirm();
        m_pages->Hide(KelWindow::PickServer);
    }
}

void WndPickServer::Confirm() {
    const int index = m_picked->View().index;
    if (!m_pickRegion) return m_pages->Event(KelEvent::TamricServerPicked, PackEvent(ServerPickedMessage{.index = index}));
    m_serverList->StopPingRegions();
    const auto regions = m_serverList->PhotonAvailableRegions();
    // The index leads back to the region code through the key order. If that region is no longer
    // listed, no event is sent and the window still closes.
    if (const Region* region = regions.Find(m_items.Keys()[index]))
        m_pages->Event(KelEvent::PhotonServerPicked, PackEvent(PhotonServerPickedMessage{.region = *region}));
}

}  // namespace Orv
