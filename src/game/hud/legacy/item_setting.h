#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/setting.h"
#include "game/foundation/prelude.h"
#include "game/hud/legacy/item_row.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orv::UI {

/// What a row of settings shows.
struct SettingRow {
    int index = 0;  ///< Its place in the list.
    Setting setting{};
    Clamper value;
};

/// A row of a unit's settings: the name and its least, current and most value.
class ItemSetting final : public ItemRow {
public:
    static constexpr float kGap = 4;  ///< Canvas units between rows.

    void Describe(Fields& fields) override;
    void Move(int index) override;
    /// The bag of a `SettingRow`.
    void Initialize(const Parameters& parameters) override;
    void UpdateText(const std::string& text) override;

private:
    Handle<Text> m_key;
    Handle<Text> m_value;
};

}  // namespace Orv::UI
