#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// A hangar slot as a list shows it: a name and a count.
class UIUnitSlot final : public virtual IUIItem {
public:
    UIUnitSlot(std::string name, int count) : m_name(std::move(name)), m_count(count) {}

    int Count() const { return m_count; }
    int ID() const override { return 0; }
    std::string Name() const override { return m_name; }
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return Orv::Status::Unlocked; }

private:
    std::string m_name;
    int m_count;
};

}  // namespace Orv
