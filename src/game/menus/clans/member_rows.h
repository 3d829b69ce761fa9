#pragma once

#include "game/contracts/clans/clan_member.h"
#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

class IScreenTools;

/// The rows of a clan panel's member table, one for each member in the order given, made on demand and reused by position.
class MemberRows {
public:
    /// Fills row i with the place i + 1, the name, the rank's chevron and the level of member i; new rows fade in, and rows
    /// beyond the members go. Each returned row is the one of the member at the same position.
    const KelController::List& Show(const IScreenTools& tools, KelController& owner, SceneObject& content,
                                    const std::vector<ClanMember>& members);
    const KelController::List& Rows() const { return m_rows; }
    bool Empty() const { return m_rows.empty(); }

private:
    KelController::List m_rows;
};

}  // namespace Orv
