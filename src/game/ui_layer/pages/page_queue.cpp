/*
 * Decides whether a layout request runs now or waits, and starts the waiting ones in order of
 * arrival. LayoutRequest records what was asked in m_requestedPage or m_requestedWindow, and
 * LayoutToQueue compares those with what is on screen. The queue moves on when the requested
 * window has closed, reported by the end of its animation or through Update, or when the hangar
 * window appears.
 */
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/events/layout_complete_event.h"
#include "game/ui_layer/pages/page_manager.h"

namespace Orv {

using Source = KelDebug::Source;

void PageManager::KelEventPostHandler(KelEvent e, const KelParams& param) {
    if (e == KelEvent::LayoutRequest) {
        LayoutRequest(param);
    } else if (e == KelEvent::WindowOpened) {
        // Opening the matchmaker drops the waiting requests, so none of them pops up after it.
        if (UnpackEvent<WindowOpenedEvent>(param).window == KelWindow::MatchMaker) m_layoutQueue.clear();
    } else if (e == KelEvent::WindowInited) {
        // The erase count matters: only the window that empties the list reports completion, and
        // later windows find nothing to erase and cannot report it twice.
        if (std::erase(m_layoutCompletion, UnpackEvent<WindowInitedMessage>(param).window) > 0 && m_layoutCompletion.empty()) {
            Event(KelEvent::LayoutComplete, PackEvent(LayoutCompleteEvent{.page = BKPage::Hangar}));
        }
    }
}

void PageManager::LayoutRequest(const KelParams& request) {
    const auto asked = UnpackEvent<LayoutRequestEvent>(request);
    const bool isPage = asked.page.has_value();
    const auto page = asked.page.value_or(BKPage{});
    const auto window = asked.window.value_or(KelWindow{});
    const std::string name = isPage ? EnumName(page) : EnumName(window);
    if (!asked.isImmediate.value_or(false) && LayoutToQueue(asked.window.has_value(), window)) {
        KelDebug::Log(Source::Temp, "<color=green>{0} {1} added to queue</color>", isPage ? "Page" : "Window", name);
        m_layoutQueue.push_back(request);
        return;
    }

    KelDebug::Log(Source::Temp, "<color=green>Instant layout {0}</color>", name);
    if (!isPage) {
        m_requestedWindow = window;
    } else if (page == BKPage::Hangar && WindowExists(KelWindow::Hangar)) {
        // The hangar is already up and need not appear again, so nothing would clear the request.
        // Left recorded, it would equal m_page and hold back each later page request.
        ForgetRequest();
    } else {
        m_requestedPage = page;
    }
    Layout(request);
}

bool PageManager::LayoutToQueue(bool isWindow, KelWindow window) const {
    if (m_isBattle || window == KelWindow::TutorialClans || AnyExists({KelWindow::Tutorial, KelWindow::TutorialClans})) {
        return false;
    }
    KelDebug::Log(Source::Temp, "{0} {1} {2} {3} {4}", m_afterHangarLayout, m_hangarLayoutCompleted, m_requestedPage, m_page,
                  m_requestedWindow);
    if (!m_afterHangarLayout) return false;
    // A window request waits for the last requested window, a page request for the last requested
    // page. With ClanAward up by request, another window is queued, while a page is not held back
    // by ClanAward.
    const bool isLastRequestShown = isWindow ? WindowExists(m_requestedWindow) : m_requestedPage == m_page;
    return !m_hangarLayoutCompleted || isLastRequestShown || AnyExists({KelWindow::BattleResult, KelWindow::MatchMaker});
}

// Starts one request and calls Layout directly, so it is not tested for queueing again.
void PageManager::ProceedLayoutQueue() {
    KelDebug::Log(Source::Manager, "<color=green>ProceedLayoutQueue</color> {0}", !m_layoutQueue.empty());
    if (m_layoutQueue.empty()) return;
    // Taken off first: the layout may empty the queue, or serve the next request.
    const KelParams request = m_layoutQueue.front();
    m_layoutQueue.pop_front();
    if (const auto asked = UnpackEvent<LayoutRequestEvent>(request); asked.window) {
        m_requestedWindow = *asked.window;
        KelDebug::Log(Source::Manager, "<color=green>RequestedWindow</color> {0}", m_requestedWindow);
    } else {
        m_requestedPage = asked.page.value_or(BKPage{});
        KelDebug::Log(Source::Manager, "<color=green>RequestedPage</color> {0}", m_requestedPage);
    }
    Layout(request);
    KelDebug::Log(Source::Manager, "QUEUE: {0}", KelTools::ToStringF(std::vector(m_layoutQueue.begin(), m_layoutQueue.end())));
}

void PageManager::OnWindowOpened(KelWindow window) {
    // Without an opening animation the window counts as shown now; otherwise OnWindowAnimated
    // sends the event.
    if (!GetWindowController(window)->View().GetSet(KelAnimationEvent::Open)) Event(KelEvent::WindowAppeared, {window});
}

void PageManager::OnWindowAnimated(KelWindow window, KelAnimationEvent e) {
    using enum KelAnimationEvent;
    if (e == Open || e == Enable || e == Actuate) Event(KelEvent::WindowAppeared, {window});
    if (e == Close && window == m_requestedWindow) OnRequestedWindowGone();
}

void PageManager::OnWindowClosing(KelWindow window) {
    if (window == KelWindow::MessageBox) m_shownBox = MessageBoxType::None;
    if (window != m_requestedWindow) return;
    const KelController& closing = *GetWindowController(window);
    // Only marked here; with a closing animation OnWindowAnimated moves the queue instead.
    m_hasRequestedWindowVanished = !closing.View().GetSet(KelAnimationEvent::Close);
}

void PageManager::OnRequestedWindowGone() {
    // Cleared first, because the next request may record its own window.
    m_requestedWindow = KelWindow::None;
    ProceedLayoutQueue();
}

// The flag goes too, or Update would still act on a window nobody waits for. The queue itself is
// kept.
void PageManager::ForgetRequest() {
    m_requestedWindow = KelWindow::None;
    m_requestedPage = BKPage::None;
    m_hasRequestedWindowVanished = false;
}

}  // namespace Orv
