/*
 * Places the shade among the open windows and picks its animation. Init settles this once from the
 * windows that exist at that moment, and KelEventHandler then follows the previews.
 */
#include "game/ui_layer/windows/wnd_background.h"

#include "game/contracts/messages/preview_message.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

constexpr int kBelowAllWindows = 2;
constexpr int kShadeStep = 1;

}  // namespace

void WndBackground::Init() {
    using enum KelAnimationEvent;
    if (m_pages->WindowExists(KelWindow::FactionSelection)) View().PlayAnimation(Custom3);
    if (m_pages->IsBattle() && m_pages->WindowExists(KelWindow::Settings)) {
        // In battle the shade takes its place from the settings window instead of the usual low
        // one.
        Owner().SetSiblingIndex(m_pages->GetWindowSiblingIndex(KelWindow::Settings));
        GetWidget("Gradient1")->SetPos({0, 0});
    } else {
        Owner().SetSiblingIndex(kBelowAllWindows);
    }
    const EntityType type = ui->CurrentEntityType();
    if (m_pages->WindowExists(KelWindow::EntityInfo) && (type == EntityType::Camouflage || type == EntityType::Decal)) {
        // Blanks the shade's step in the Open set for camouflage and decals, leaving its other
        // steps as they are.
        View().SetAnimationValue(Open, kShadeStep, Vec4(0));
    }
}

void WndBackground::KelEventHandler(KelEvent e, const KelParams& param) {
    using enum KelAnimationEvent;
    BKController::KelEventHandler(e, param);
    // The animations come in pairs, one for the start of a preview and one for its end; the tank
    // tree has its own.
    if (e == KelEvent::Preview) View().PlayAnimation(UnpackEvent<PreviewMessage>(param).isPreviewing ? Custom1 : Custom2);
    if (e == KelEvent::TankTreePreview)
        View().PlayAnimation(UnpackEvent<TankTreePreviewMessage>(param).isPreviewing ? Custom4 : Custom5);
}

}  // namespace Orv
