/*
 * Holds the first screen until three signals have arrived, in whatever order: content preloaded,
 * version matched, data initialised. Count records each signal and, on the one that completes the
 * set, swaps the spinner for the prompt and raises AnyKeyReady. One tap then plays the closing
 * animation, and its end raises AnyKeyPressed.
 */
#include "game/hangar/start_up/wnd_loader.h"

#include "engine/assets/fields.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/loader_setup.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void WndLoader::Describe(Fields& fields) {
    BKDissolveController::Describe(fields);
    fields.Required("spinner", m_spinner);
    fields.Required("child", m_prompt);
}

void WndLoader::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<LoaderSetup>(param);
    if (setup.isPreloaded) Count(m_isPreloaded);
    if (setup.versionMatches) Count(m_versionMatches);
}

void WndLoader::KelEventHandler(KelEvent e, const KelParams& param) {
    BKDissolveController::KelEventHandler(e, param);
    // A version that does not match is not counted, so the loader goes on waiting.
    if (e == KelEvent::VersionMatches && UnpackEvent<VersionMatchesMessage>(param).matches) Count(m_versionMatches);
    if (e == KelEvent::DataInited) Count(m_isDataInited);
    if (e == KelEvent::PreLoading) {
        const auto news = UnpackEvent<PreLoadingMessage>(param);
        ShowProgress(news.progress, news.text.value_or(""));
    }
    if (e == KelEvent::Input) Tap();
}

void WndLoader::OnWindowOpened(KelWindow window) {
    // A box that asks whether to try again has to be answered before the loader can go on.
    if (!m_pages->WindowExists(KelWindow::MessageBox)) BringToFront();
}

void WndLoader::ShowProgress(float progress, const std::string& status) {
    using enum KelAnimationEvent;
    SetWidget("Loader", progress);
    // The cast cuts the fraction off: 0.999 shows as 99%, and 100% appears only when loading is
    // complete.
    SetWidget("Value", fmt::format("{}%", static_cast<int>(progress * 100)));
    SetWidget("Type", status.empty() ? "" : '[' + m_localization->Localize(status) + ']');
    if (progress != 1) {
        // The bar's animation plays on the first unfinished progress report and is not restarted
        // by later ones.
        if (!std::exchange(m_isBarShown, true)) View().PlayAnimation(Custom2);
    } else if (!m_isPreloaded) {
        // Picks the animation by whether this was the last signal awaited. Once m_isPreloaded is
        // set, a repeated report of 1 no longer gets here.
        View().PlayAnimation(m_versionMatches && m_isDataInited ? Custom3 : Custom4);
        Count(m_isPreloaded);
    }
}

void WndLoader::Count(bool& signal) {
    using enum KelAnimationEvent;
    // The exchange sets the signal even when the others are still missing. A signal that was
    // already set returns here, so the prompt is not started twice.
    if (std::exchange(signal, true) || !IsReady()) return;
    m_spinner->View().Close();
    m_prompt->SetWidget("Text", m_input->IsMobile() ? "UI_PressAnyKey_Mobile" : "UI_PressAnyKey");
    m_prompt->View().PlayAnimation(Custom1);
    m_pages->Event(KelEvent::AnyKeyReady);
}

void WndLoader::Tap() {
    using enum KelAnimationEvent;
    // Both a press on the view and an Input event lead here, so m_isDone lets only the first tap
    // after readiness through.
    if (!IsReady() || std::exchange(m_isDone, true)) return;
    m_prompt->View().StopCyclicAnimations();
    m_prompt->View().Close();
    View().PlayAnimation(Custom1);
}

void WndLoader::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    using enum KelAnimationEvent;
    if (e != Custom1) return;
    if (&controller == this) m_pages->Event(KelEvent::AnyKeyPressed);
    // The prompt repeats its animation by starting it again at each end, until a tap sets
    // m_isDone.
    if (m_prompt == &controller && !m_isDone) m_prompt->View().PlayAnimation(Custom1);
}

}  // namespace Orv
