#pragma once

#include "game/ui_layer/widgets/bk_input_panel.h"

namespace Orv {

struct WindowStatics;

/// The team's chat: ready phrases and a line to type into. While it is open the cursor is free.
class WndBattleChat final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    bool Opened() const { return m_buttonsParent != nullptr; }

private:
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnViewClose() override { Forget(); }
    void OnViewDestroy() override { Forget(); }

    void ShowHideButtons();
    void ToggleInput() const;
    void ShowSendCooldown();
    void Forget();

    Handle<BKInputPanel> m_inputPanel;
    Handle<Image> m_darkSend;
    Handle<KelController> m_buttonsParent;  ///< Only while the chat is open.
    WindowStatics* m_statics = nullptr;
};

}  // namespace Orv
