#pragma once

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// One line of a store action, such as a `ConsumableLine`. Lines travel as a `std::vector<UniversalParams>`.
class UniversalParams : public Parameters {
public:
    using Parameters::Parameters;
};

}  // namespace Orv
