#pragma once

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv {
class ILocalization;
}  // namespace Orv

namespace Orv::UI {

/// A line of the battle's log: who did what to whom, in the colour of his team.
class ItemBattleChat final : public ItemRow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// [performer, action key, victim, ..., the team as the second int].
    void Initialize(const Parameters& parameters) override;

private:
    Handle<Text> m_label;
    std::vector<Color> m_colors;  ///< By team.
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv::UI
