/*
 * Keeps a panel's member table in step with a list, matching rows to members by position alone.
 * Show makes a row only where the list runs past the rows it has, refills each row from its
 * member, and drops the surplus from the back, so that on return row i belongs to member i.
 */
#include "game/menus/clans/member_rows.h"

#include "engine/canvas/sprite.h"
#include "game/hud/teams/literal_text.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {

const KelController::List& MemberRows::Show(const IScreenTools& tools, KelController& owner, SceneObject& content,
                                            const std::vector<ClanMember>& members) {
    const auto count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        if (i >= std::ssize(m_rows)) {
            KelController& added = owner.AddChild(KelItem::ClanMemberRating, content);
            added.View().PlayAnimation(KelAnimationEvent::Custom1);
            m_rows.emplace_back(added);
        }
        KelController& row = *m_rows[i];
        const ClanMember& member = members[i];
        row.View().index = i;
        row.SetWidget("Place", i + 1);
        ShowLiteral(row, "Name", member.name);
        row.SetWidget("Icon", tools.LoadSprite(fmt::format("ClanRank_{}", static_cast<int>(member.rank))));
        row.SetWidget("Level", member.level);
    }
    while (std::ssize(m_rows) > count) {
        // An entry whose handle is empty is dropped without a Kill.
        if (m_rows.back()) m_rows.back()->View().Kill();
        m_rows.pop_back();
    }
    return m_rows;
}

}  // namespace Orv
