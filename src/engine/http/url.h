#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The fields of a form or a query, in order. A name may occur more than once.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUriData(std::string_view text);

/// The same, but a space becomes "+".
std::string EscapeFormText(std::string_view text);

/// Undoes either. A "%" that starts no escape stays as it is.
std::string UnescapeFormText(std::string_view text);

/// To and from "name=value&name=value".
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

/// Whether this is an http or https address with a host, and free of blanks and control characters.
bool IsWebAddress(std::string_view address);

/// The machine and the port that a web address names.
struct HostAndPort {
    std::string host;
    int port = 0;
};

/// The port is the scheme's own where the address gives none.
HostAndPort HostAndPortOf(std::string_view webAddress);

}  // namespace Engine
