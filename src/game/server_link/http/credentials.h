#pragma once

#include <string>
#include <string_view>

namespace Http {

/// What stands in a log line in place of a credential.
inline constexpr auto kMask = "***";

/// Whether a form field or a JSON member of this name would let its reader into the player's account.
bool IsCredential(std::string_view name);

/// Hides the credentials and the e-mail address in a JSON text, also in one that is malformed or cut off.
std::string MaskJson(std::string_view text);

/// Hides the credentials in the query of an address.
std::string MaskAddress(std::string_view address);

}  // namespace Http
