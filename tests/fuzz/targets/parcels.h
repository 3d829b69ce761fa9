#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace Fuzzing {

/// One of several messages in an input: a byte that its target gives a meaning, a 16-bit length, and the content.
struct Parcel {
    std::uint8_t label = 0;
    Engine::Bytes content;
};

std::string Pack(const std::vector<Parcel>& parcels);
/// A parcel that claims more than is left takes the rest.
std::vector<Parcel> Unpack(std::string_view input);

}  // namespace Fuzzing
