#pragma once

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv::UI {

/// The number of players that the matchmaker has found.
class ItemMatchMaker final : public ItemUI {
public:
    void Describe(Fields& fields) override;
    void Set(int count);

private:
    Handle<Text> m_value;
};

}  // namespace Orv::UI
