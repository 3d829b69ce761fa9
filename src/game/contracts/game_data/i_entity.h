#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/profile/status.h"
#include "game/contracts/profile/ui_parameter.h"

namespace Engine {
class Sprite;
}

namespace Orv {

using SharedSprite = std::shared_ptr<Engine::Sprite>;

/// Anything that a list can show.
class IUIItem : public virtual Object {
public:
    virtual int ID() const = 0;
    /// A text key, or the name itself.
    virtual std::string Name() const = 0;
    virtual SharedSprite Sprite() const = 0;
    virtual Orv::Status Status() const = 0;
    /// The fraction that is taken off the price.
    virtual float Discount() const { return 0; }
};

/// Something whose attributes the information windows draw as bars.
class IUIParameterized : public virtual Object {
public:
    virtual std::optional<UIParameter> GetParameter(Setting setting, bool baseParameter, bool includeUpgrades) const = 0;
    virtual std::vector<UIParameter> GetUIParameters(bool baseParameters, bool includeUpgrades) const = 0;
};

/// A unit, module, weapon or consumable as the shop and the slot panels see it.
class IUIEntity : public virtual IUIItem, public virtual IUIParameterized {
public:
    virtual Orv::EntityType EntityType() const = 0;
    virtual int LevelRequirement() const = 0;
    virtual CurrencyValue CurrentPrice() const = 0;
    virtual CurrencyValue SellPrice() const { return {}; }
    virtual CurrencyValue BasePrice() const { return {}; }
    virtual bool IsComingSoon() const { return false; }
    virtual bool IsHidden() const { return false; }
    virtual bool IsVip() const { return false; }
    virtual SharedSprite SpritePreview() const { return nullptr; }
    virtual int SlotID() const { return 0; }
    virtual Clamper Amount() const { return {}; }
    /// How long it lasts, as a text or a text key.
    virtual std::string Duration() const { return {}; }
    /// A text key.
    virtual std::string Description() const { return {}; }
    /// Seconds; 0 is for ever.
    virtual int LifeTime() const { return 0; }
};

/// Something that the stores sell and buy back.
class IPurchaseable : public virtual IUIEntity {
public:
    /// Adds `delta` to the amount, or makes it the amount.
    virtual void ChangeAmount(int delta, bool replace = false) = 0;
    virtual void ChangeStatus(Orv::Status status) = 0;
    /// With whatever is installed on it.
    virtual Currency FullSellPrice() const = 0;
    /// When it expires, in Unix seconds; 0 is never.
    virtual int DeathTime() const = 0;
    virtual void SetDeathTime(int time) = 0;
};

/// A weapon or consumable: it has attributes and sits in a slot.
class IEntity : public virtual IPurchaseable {
public:
    virtual void SetSlotID(int slotID) = 0;
    /// The live set.
    virtual Settings& Parameters() = 0;
    const Settings& Parameters() const { return const_cast<IEntity*>(this)->Parameters(); }
    void SetStatus(Orv::Status status) { ChangeStatus(status); }
};

/// Something that the model viewer can show.
class IModelEntity : public virtual IUIItem {};

}  // namespace Orv
