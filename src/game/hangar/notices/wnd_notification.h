#pragma once

#include <memory>

#include "game/social/mail/notification_setup.h"
#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Orv {

class UINotification;

/// The two parts of a message that is cut where its first box ends: the character at the cut is dropped only when it is a
/// blank, so that a word broken across the boxes keeps all its letters.
std::pair<std::string, std::string> SplitMessage(std::string_view message, int shownCharacters);

/// A notice of the server: a title, a picture, a long text and one or two buttons, whose choice goes back to the server.
class WndNotification final : public BKDissolveController {
public:
    static constexpr int kAccept = 0;

    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    Routine FitMessage(std::string message);

    Handle<BKController> m_main;
    Handle<BKController> m_buttonAccept;
    Handle<BKController> m_buttonCancel;
    Handle<RectTransform> m_contentRect;
    std::shared_ptr<UINotification> m_content;
};

}  // namespace Orv
