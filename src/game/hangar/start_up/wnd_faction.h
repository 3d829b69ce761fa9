#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Where a new player picks a side.
class WndFaction final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void AddCard(GameFaction faction);
    void Pick(GameFaction faction);

    Handle<BKController> m_confirm;
    Handle<BKController> m_cards;
    GameFaction m_faction = GameFaction::SDT;
};

}  // namespace Orv
