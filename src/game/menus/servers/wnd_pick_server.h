#pragma once

#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Orv {

class IServerList;

/// Lets the player pick a game server or, when it is set up with true, a region of the room service. Each entry is coloured by
/// its ping.
class WndPickServer final : public BKDissolveController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Color PingColor(int milliseconds) const;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void Teardown() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void RefreshServers();
    void RefreshRegions();
    /// Adds the entry when it is new.
    KelController& ShowEntry(const std::string& key, int ping);
    void Confirm();

    Handle<IServerList> m_serverList;
    Handle<BKController> m_itemsCont;
    Handle<SceneObject> m_content;
    Handle<BKController> m_btnConfirm;
    Handle<BKController> m_btnClose;
    std::vector<Color> m_colors;  ///< From the best ping to the worst.

    OrderedMap<std::string, Handle<KelController>> m_items;  ///< By server name or region code.
    Handle<KelController> m_current;                         ///< The region in use.
    Handle<KelController> m_picked;
    bool m_pickRegion = false;
};

}  // namespace Orv
