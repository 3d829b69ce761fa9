#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

class BKController;
class KelWidget;

/// The screens' toolbox: sprites by name, prices, sounds and the cursor.
class IScreenTools : public virtual Object {
public:
    /// An unknown name gives the sprite "Missing", or without `showMissing` the sprite "Empty".
    virtual SharedSprite LoadSprite(const std::string& name, bool showMissing = true) const = 0;
    /// The same in `sprite`, with a warning and false for an unknown name.
    virtual bool TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing = true) const = 0;
    virtual bool HasSprite(const std::string& name) const = 0;
    /// From UI/Textures, outside the packs; null when there is none.
    virtual SharedSprite LoadResourceSprite(const std::string& name) const = 0;
    SharedSprite EmptySprite() const { return LoadSprite("Empty"); }

    virtual SharedSprite GetPriceIcon(CurrencyType type) const = 0;
    /// The amount, and after it the name of a currency that has no icon.
    virtual std::string GetPriceValue(const CurrencyValue& price) const = 0;
    /// A price of nothing reads "Free", without an icon.
    virtual void ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price,
                               const std::string& prefix = {}) const = 0;
    virtual void ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text) const = 0;
    /// "1 234 567", or in short "1234.5k". A fraction is cut off.
    virtual std::string CurrencyFormat(const Decimal& amount, bool isShort = false) const = 0;
    /// "31/12/26".
    virtual std::string UnixToDate(int seconds) const = 0;

    /// -1 is no sound.
    virtual void PlaySound(int sound) const = 0;
    virtual void DataRequest(const Parameters& parameters) const = 0;
    virtual std::vector<Handle<BKController>> GetTutorialController(int id) const = 0;
    /// With a gamepad it stays hidden.
    virtual void EnableCursor(bool enable) const = 0;
    /// True in the hangar, and in battle while one of its menus is open.
    virtual bool NeedsCursor() const = 0;
};

}  // namespace Orv
