#pragma once

#include <string_view>

namespace Orv {

/// The text key of a plain reason for a file-system or database failure ("that disk can only be read"), from the failure's
/// own message; an unknown failure gets a general reason.
std::string_view FileProblemKey(std::string_view problem);

}  // namespace Orv
