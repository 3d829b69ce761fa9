#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// Lists the kinds of battle, describes the selected one and starts the search.
class WndGameMode final : public BKController {
public:
    /// An item's index is its mode.
    NESTED_ENUM(GameMode, Team, Deathmatch);

    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void ShowInfo(GameMode mode) const;

    std::vector<Handle<BKController>> m_items;
    Handle<BKController> m_modeInfo;
    Handle<BKController> m_buttonStart;
    std::vector<GameMode> m_available;
};

/// One award in a list.
class ItemAward final : public BKController {};

}  // namespace Orv
