#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// Something that the bank sells, as the screens see it.
class IUIBankItem : public virtual IUIItem {
public:
    virtual bool IsActive() const = 0;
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
