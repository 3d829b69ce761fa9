#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

class IUnitBehaviour;

/// A link in a unit's chain of damage changes. A hook that answers true ends the chain.
class IDamageProcessor : public virtual Object {
public:
    /// Lower runs earlier.
    virtual int Order() const = 0;
    virtual bool BeforeDamageTaken(IUnitBehaviour& unit, float& damage) = 0;
    virtual bool BeforeDamageDo(IUnitBehaviour& unit, float& damage) = 0;
};

}  // namespace Orv
