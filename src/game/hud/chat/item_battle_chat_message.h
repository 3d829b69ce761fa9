#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class LayoutGroup;
}

namespace Orv {

/// One entry of the battle log: who, an icon, and what or whom. It is set up with the values of a `ChatMessage` event.
class ItemBattleChatMessage final : public BKController {
public:
    /// Up to the last '#', unless that comes first.
    static std::string WithoutPlayerId(const std::string& name);

    void Describe(Fields& fields) override;
    LayoutGroup& HGroup() const { return *m_hGroup; }

private:
    void OnSetup(const KelParams& param) override;

    Handle<LayoutGroup> m_hGroup;
    Color m_colorOurTeam{0, 1, 0, 1};
    Color m_colorOtherTeam{1, 0, 0, 1};
    Color m_colorNeutralTeam{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace Orv
