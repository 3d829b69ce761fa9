/*
 * Turns the view index of a clicked button into an action for two web-build windows. The first
 * asks the page manager for another page; the second goes back or opens a store address in the
 * browser. An index that neither handles does nothing.
 */
#include "game/menus/social/wnd_cap_webgl.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/server_link/http/i_web_page_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void WndCapWebGL::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kAccountButton)
        m_pages->Event(KelEvent::LayoutRequest,
                       PackEvent(LayoutRequestEvent{.page = BKPage::SocialCapWebGL, .isImmediate = true}));
    if (e.Index() == kStoresButton)
        m_pages->Event(KelEvent::LayoutRequest,
                       PackEvent(LayoutRequestEvent{.page = BKPage::SelectPlatformCapWebGL, .isImmediate = true}));
}

void WndSelectPlatformCapWebGL::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("storeAddresses", m_storeAddresses);
}

void WndSelectPlatformCapWebGL::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_webPageManager);
}

void WndSelectPlatformCapWebGL::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kBackButton) return m_pages->NavigateBack();
    // Buttons count from 1 and the list from 0, so button 3 opens entry 2.
    if (e.Index() < 1 || e.Index() > kStores) return;
    const auto store = static_cast<std::size_t>(e.Index() - 1);
    // The addresses are optional data, so the list may be shorter than the row of buttons or hold
    // blanks; such a button does nothing.
    if (store < m_storeAddresses.size() && !m_storeAddresses[store].empty()) m_webPageManager->OpenURL(m_storeAddresses[store]);
}

}  // namespace Orv
