#pragma once

#include "engine/core/random.h"
#include "fuzz/fuzz_target.h"

namespace Fuzzing {

/// A change that keeps the input's form and puts an awkward value into it, so that it gets past the first parser.
std::string Mutate(Shape shape, std::string input, Engine::Random& dice);

}  // namespace Fuzzing
