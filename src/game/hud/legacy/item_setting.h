#pragma once

#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv::UI {

/// A row of a unit's settings: the name and its least, current and most value.
class ItemSetting final : public ItemRow {
public:
    static constexpr float kGap = 4;  ///< Canvas units between rows.

    void Describe(Fields& fields) override;
    void Move(int index) override;
    /// [row index, Setting, Clamper].
    void Initialize(const Parameters& parameters) override;
    void UpdateText(const std::string& text) override;

private:
    Handle<Text> m_key;
    Handle<Text> m_value;
};

}  // namespace Orv::UI
