/*
 * Declares the window that shows the factions as cards and remembers the one picked.
 */
#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IProfile;

/// Where a new player picks a side.
class WndFaction final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddCard(GameFaction faction);
    void Pick(GameFaction faction);
    void GoBack();

    Handle<BKController> m_confirm;
    Handle<BKController> m_cards;
    IProfile* m_profile = nullptr;
    // The choice before any click, and the value that the confirm button sends.
    GameFaction m_faction = GameFaction::SDT;
};

}  // namespace Orv
