#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/text.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

/// The languages that a device can be set to.
ENUM(SystemLanguage, Arabic = 1, Chinese = 6, English = 10, French = 14, German = 15, Italian = 21, Japanese = 22, Korean = 23,
     Polish = 27, Portuguese = 28, Russian = 30, Spanish = 34, Turkish = 37, Ukrainian = 38, Vietnamese = 39,
     ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42);

/// Turns text keys into the player's language.
class ILocalization : public virtual ISender, public virtual ISubscriber {
public:
    /// In the order of the settings list.
    virtual const std::vector<SystemLanguage>& AvailableLanguages() const = 0;
    virtual SystemLanguage CurrentLanguage() const = 0;

    virtual std::optional<std::string> TryLocalize(std::string_view key) const = 0;
    bool CanLocalize(std::string_view key) const { return TryLocalize(key).has_value(); }
    /// An unknown key stands for itself.
    std::string Localize(std::string_view key) const { return TryLocalize(key).value_or(std::string(key)); }
    /// Puts `value` in the place of "{0}".
    std::string Localize(std::string_view key, const FormatArgument& value) const { return Format(Localize(key), value); }
};

}  // namespace Orv
