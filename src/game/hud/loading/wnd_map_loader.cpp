/*
 * Fills a loading screen from its map, adds a random tip and decoration timings, and asks for the
 * screen to be hidden at a layout request. OnSetup supplies the picture and the name, Init the
 * tip, and OnViewOpen the moving decoration. When another window opens, it comes forward again,
 * but stays below the message box.
 */
#include "game/hud/loading/wnd_map_loader.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void WndMapLoader::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("tipsCount", m_tipsCount);
    fields.Required("animGO", m_decoration);
}

void WndMapLoader::OnSetup(const KelParams& param) {
    const auto* map = UnpackEvent<MapLoaderSetup>(param).map;
    if (!map) return;
    SetWidget("Background", map->LoadingScreen());
    SetWidget("Text", map->Name());
}

void WndMapLoader::Init() {
    using enum KelAnimationEvent;
    BringToFront();
    if (const KelController* spinner = GetChild(0)) spinner->View().PlayAnimation(Custom1);
    // The number becomes part of the text's key, so a draw of 4 gives UI_Tip_4.
    SetWidget("Tip", fmt::format("UI_Tip_{}", KelTools::GetRandom(m_tipsCount)));
}

void WndMapLoader::OnViewOpen() {
    using enum KelAnimationEvent;
    SteadyOneDecoration();
    // A second set is chosen only when this draw gives 0, and it may be the same one again. Both
    // choices come before the sets are played below.
    if (KelTools::GetRandom(3) == 0) SteadyOneDecoration();
    for (const auto set : {Custom1, Custom2, Custom3, Custom4, Custom5}) m_decoration->View().PlayAnimation(set);
}

void WndMapLoader::SteadyOneDecoration() {
    using enum KelAnimationEvent;
    const auto chosen = KelTools::GetRnd<KelAnimationEvent>({Custom2, Custom3, Custom4});
    if (KelAnimation* set = m_decoration->View().GetSet(chosen)) set->SetRndTimeForItem(1, 0);
}

void WndMapLoader::OnWindowOpened(KelWindow) {
    // The notice of a lost connection has to be answered from here.
    BringToFrontBelowMessageBox();
}

void WndMapLoader::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::LayoutRequest) m_pages->Hide(KelWindow::MapLoader);
}

}  // namespace Orv
