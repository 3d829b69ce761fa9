#pragma once

#include <string>

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv {
class ILocalization;
}  // namespace Orv

namespace Orv::UI {

/// What a line of the battle's log shows, as its bag carries it.
struct BattleChatRow {
    std::string performer;
    std::string action;  ///< A text key.
    std::string victim;
    int before = 0;  ///< A number that comes before the team, which the line does not show.
    int team = 0;
};

/// A line of the battle's log: who did what to whom, in the colour of his team.
class ItemBattleChat final : public ItemRow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// Reads a `BattleChatRow`.
    void Initialize(const Parameters& parameters) override;

private:
    Handle<Text> m_label;
    std::vector<Color> m_colors;  ///< By team.
    ILocalization* m_localization = nullptr;
};

}  // namespace Orv::UI
