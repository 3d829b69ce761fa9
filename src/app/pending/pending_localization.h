/*
 * Offers no languages and no texts, whatever key is asked for.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/game_data/i_localization.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingLocalization final : public SenderBase, public SubscriberBase, public ILocalization {
public:
    const std::vector<SystemLanguage>& AvailableLanguages() const override { return Nothing<std::vector<SystemLanguage>>(); }
    SystemLanguage CurrentLanguage() const override { return {}; }
    // The result is an empty optional, not an empty string, so a caller can see that the key has
    // no text and pick its own fallback.
    std::optional<std::string> TryLocalize(std::string_view key) const override { return {}; }
};

}  // namespace Orv
