#pragma once

#include <vector>

namespace Orv {

class IUIEntity;
class IUnitHangar;

namespace ExtensionMethods {

/// The order of the unit panel: the first installed item and the bought ones, or else the first plain one; then those on sale,
/// the plain ones and those for VIPs.
void Sort(std::vector<IUIEntity*>& list, const IUnitHangar& unit);

}  // namespace ExtensionMethods
}  // namespace Orv
