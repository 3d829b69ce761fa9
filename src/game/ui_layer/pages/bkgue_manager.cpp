/*
 * Passes static calls on to the page manager of the running game. Each call looks the manager up
 * again through Pages, so no pointer outlives a call.
 */
#include "game/ui_layer/pages/bkgue_manager.h"

#include "engine/scene/world.h"
#include "game/ui_layer/pages/page_manager.h"

namespace Orv {

// The accessor itself: the door reaches the page manager of the running game by it.
IPageManager* BKGUEManager::Pages() {
    return System<Handle<PageManager>>().Get();
}

bool BKGUEManager::IsBattle() {
    // The && stops at a null manager, which gives false without the second lookup.
    return Pages() && Pages()->IsBattle();
}

bool BKGUEManager::BattleUIInited() {
    return Pages() && Pages()->BattleUIInited();
}

bool BKGUEManager::IsEndBattle() {
    return Pages() && Pages()->IsEndBattle();
}

bool BKGUEManager::IsGamepad() {
    return Pages() && Pages()->IsGamepad();
}

bool BKGUEManager::IsTutorial() {
    return Pages() && Pages()->IsTutorial();
}

bool BKGUEManager::IsOffered(BKPage page) {
    // False without a manager, although a manager answers true for a page that has no row in its
    // table.
    return Pages() && Pages()->IsOffered(page);
}

bool BKGUEManager::IsOffered(KelWindow window) {
    return Pages() && Pages()->IsOffered(window);
}

void BKGUEManager::Layout(BKPage page, const KelParams& param) {
    // Without a manager the request is dropped, not kept for later.
    if (IPageManager* pages = Pages()) pages->Layout(page, param);
}

void BKGUEManager::NavigateBack() {
    if (IPageManager* pages = Pages()) pages->NavigateBack();
}

}  // namespace Orv
