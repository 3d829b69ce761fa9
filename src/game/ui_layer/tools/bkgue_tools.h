#pragma once

#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

/// The static door to the screens' tools, for free functions and widgets that hold no world and so take nothing in `Inject`.
/// A component takes `IScreenTools` instead.
class BKGUETools {
public:
    static SharedSprite LoadSprite(const std::string& name, bool showMissing = true);
    static bool TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing = true);
    static bool HasSprite(const std::string& name);
    static SharedSprite LoadResourceSprite(const std::string& name);
    static SharedSprite EmptySprite() { return Tools().EmptySprite(); }
    static SharedSprite GetPriceIcon(CurrencyType type);
    static std::string GetPriceValue(const CurrencyValue& price);
    static void ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price, const std::string& prefix = {});
    static void ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text);
    static std::string CurrencyFormat(const Decimal& amount, bool isShort = false);
    static std::string UnixToDate(int seconds);
    static void PlaySound(int sound);
    static void DataRequest(const Parameters& parameters);
    static std::vector<Handle<BKController>> GetTutorialController(int id);
    static void EnableCursor(bool enable);
    static bool NeedsCursor();

    /// The tools of the running game.
    static const IScreenTools& Tools();
};

}  // namespace Orv
