#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// Something that the bank sells, as the screens see it.
class IUIBankItem : public virtual IUIItem {
public:
    virtual DonationType Type() const = 0;
    /// What the store calls it.
    virtual std::string StringID() const = 0;
    virtual std::string Title() const = 0;
    /// The name of its small picture in UI/Textures.
    virtual std::string MiniIcon() const = 0;
    virtual bool IsActive() const = 0;
    /// It may open its window by itself.
    virtual bool Show() const { return true; }
    /// Seconds left of its sale.
    virtual int SaleTime() const = 0;
};

/// An offer that takes the whole screen.
class IUIFullScreenSale : public virtual Object {
public:
    /// Seconds left.
    virtual int Time() const = 0;
};

}  // namespace Orv
