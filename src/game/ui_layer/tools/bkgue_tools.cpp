/*
 * Passes static calls on to the one ScreenTools of the running game, which puts itself into
 * System<Handle<ScreenTools>>() in its OnCreated. Calls that go through Tools() therefore need
 * that component to exist first. Formatting amounts and dates takes no such detour and works
 * without it.
 */
#include "game/ui_layer/tools/bkgue_tools.h"

#include "engine/core/date_time.h"
#include "engine/scene/world.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/tools/screen_tools.h"

namespace Orv {

// The accessor itself: the door reaches the one set of tools of the running game by it.
const IScreenTools& BKGUETools::Tools() {
    // The handle is dereferenced without a test, so ScreenTools::OnCreated must have run before.
    return *System<Handle<ScreenTools>>();
}

SharedSprite BKGUETools::LoadSprite(const std::string& name, bool showMissing) {
    return Tools().LoadSprite(name, showMissing);
}

bool BKGUETools::TryGetSprite(const std::string& name, SharedSprite& sprite, bool showMissing) {
    return Tools().TryGetSprite(name, sprite, showMissing);
}

bool BKGUETools::HasSprite(const std::string& name) {
    return Tools().HasSprite(name);
}

SharedSprite BKGUETools::LoadResourceSprite(const std::string& name) {
    return Tools().LoadResourceSprite(name);
}

SharedSprite BKGUETools::GetPriceIcon(CurrencyType type) {
    return Tools().GetPriceIcon(type);
}

std::string BKGUETools::GetPriceValue(const CurrencyValue& price) {
    return Tools().GetPriceValue(price);
}

void BKGUETools::ShowPriceInfo(KelWidget& icon, KelWidget& value, const CurrencyValue& price, const std::string& prefix) {
    Tools().ShowPriceInfo(icon, value, price, prefix);
}

void BKGUETools::ShowPriceInfo(KelWidget& icon, KelWidget& value, const SharedSprite& sprite, const std::string& text) {
    // Sets both widgets and leaves the icon's visibility as it is; the overload with a price also
    // shows or hides it.
    Tools().ShowPriceInfo(icon, value, sprite, text);
}

std::string BKGUETools::CurrencyFormat(const Decimal& amount, bool isShort) {
    // ToInt64 drops the fraction before formatting. ScreenTools::CurrencyFormat does the same, so
    // a change here belongs there too.
    return KelTools::CurrencyFormat(amount.ToInt64(), isShort);
}

std::string BKGUETools::UnixToDate(int seconds) {
    // The day is taken in UTC, so it does not depend on the player's time zone.
    return DateTime::Utc(seconds).ToString("dd/MM/yy");
}

void BKGUETools::PlaySound(int sound) {
    Tools().PlaySound(sound);
}

void BKGUETools::DataRequest(const Parameters& parameters) {
    Tools().DataRequest(parameters);
}

std::vector<Handle<BKController>> BKGUETools::GetTutorialController(int id) {
    return Tools().GetTutorialController(id);
}

void BKGUETools::EnableCursor(bool enable) {
    Tools().EnableCursor(enable);
}

bool BKGUETools::NeedsCursor() {
    return Tools().NeedsCursor();
}

}  // namespace Orv
