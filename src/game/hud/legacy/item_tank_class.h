#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {
class IMainData;
}  // namespace Orv

namespace Orv::UI {

/// What a class icon shows; a row that is not alive only greys it.
struct TankClassRow {
    UnitClass unitClass{};
    int team = 0;
    int place = 0;  ///< Its index in the panel, negative on the other side.
    bool isAlive = false;
};

/// The icon of a unit's class in the panel of a team, grey once it is out.
class ItemTankClass final : public ItemRow {
public:
    static constexpr float kStep = 54;    ///< Canvas units between icons.
    static constexpr float kRaise = -15;  ///< Canvas units.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// The bag of a `TankClassRow`.
    void Initialize(const Parameters& parameters) override;

private:
    Handle<Image> m_picture;
    std::vector<Color> m_colors;  ///< The own team's and the enemies'.
    IMainData* m_mainData = nullptr;
};

}  // namespace Orv::UI
