#pragma once

#include <vector>

namespace Orv {

class IConsumable;
class IUI;

/// The kinds of ammunition that a weapon fires, by rising id: those that name it and those that name no weapon.
std::vector<IConsumable*> AmmunitionFor(int weaponId, IUI& ui);

}  // namespace Orv
