#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// One sticker. Its name is that of its sprite, and is also the text that is sent for it.
class Smile final : public virtual IUIItem {
public:
    void Describe(Fields& fields);

    int ID() const override { return m_id; }
    std::string Name() const override { return m_name; }
    SharedSprite Sprite() const override;
    Orv::Status Status() const override { return Orv::Status::Unlocked; }
    float Discount() const override { return m_discount; }

private:
    std::string m_name;
    int m_id = 0;
    std::string m_icon;
    float m_discount = 0;  ///< The discount as the catalogue gives it; nothing applies it yet.
};

/// Stickers that are sold together. Its name is the product's code on the server.
class SmileKit final : public virtual IUIItem {
public:
    void Describe(Fields& fields);

    int ID() const override { return m_cover.ID(); }
    std::string Name() const override { return m_cover.Name(); }
    SharedSprite Sprite() const override { return m_cover.Sprite(); }
    float Discount() const override { return m_cover.Discount(); }
    Orv::Status Status() const override { return m_status; }
    void SetStatus(Orv::Status status) { m_status = status; }

    const std::vector<std::shared_ptr<Smile>>& Items() const { return m_items; }
    const CurrencyValue& Price() const { return m_price; }
    void SetPrice(CurrencyValue price) { m_price = std::move(price); }

private:
    Smile m_cover;  ///< The kit's own name and picture.
    std::vector<std::shared_ptr<Smile>> m_items;
    CurrencyValue m_price;
    Orv::Status m_status = Orv::Status::Bought;
};

using IUISmile = Smile;
using IUISmileKit = SmileKit;

}  // namespace Orv
