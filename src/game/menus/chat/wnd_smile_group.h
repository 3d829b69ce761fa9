#pragma once

#include <optional>

#include "game/contracts/social/i_ui_chat.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/widgets/smile_group_setup.h"

namespace Engine {
class GridLayout;
class Scrollbar;
}  // namespace Engine

namespace Orv {

class IChatControllerCommon;
class SmileKit;

/// The sticker kits, one shown at a time: a sticker of a bought kit goes into the chat tab that opened the window, and a kit
/// that is not bought yet can be bought here.
class WndSmileGroup final : public BKController {
public:
    static constexpr int kBuyButton = 55;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const KelParams& param) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    int CurrentKitPanel() const { return m_currentKitPanel; }

private:
    void OnChildClick(const KelViewEventArgs& e) override;
    void ChangeTabKit(int position);
    void CreateKitTab();
    void Clear();
    void SendSticker(const KelController& item);
    const SmileKit& ShownKit() const;

    Handle<Scrollbar> m_scroll;
    Handle<RectTransform> m_grid;
    Handle<BKController> m_content;
    std::shared_ptr<Template> m_smilePrefab;
    std::shared_ptr<Template> m_kitIconPrefab;
    Handle<BKController> m_kitButton;
    Handle<RectTransform> m_kitIconsParent;
    Handle<GridLayout> m_gridLayout;

    std::shared_ptr<IUIChat> m_currentPanel;
    ChatTab m_currentTab = ChatTab::Unspecified;
    DataKey m_dataKey = DataKey::None;
    std::vector<std::shared_ptr<SmileKit>> m_smileKits;
    int m_currentKitPanel = 0;
    List m_smiles;
    OrderedMap<int, Handle<KelController>> m_kitIcons;

    IChatControllerCommon* m_chatControllerCommon = nullptr;
};

}  // namespace Orv
