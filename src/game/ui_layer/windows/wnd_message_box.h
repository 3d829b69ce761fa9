#pragma once

#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/profile/money.h"
#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Orv {

struct MessageBoxMessage;

/// The game's one modal question or notice. It only shows and answers: whoever hears `MessageBoxResult` acts on it.
class WndMessageBox final : public BKDissolveController {
public:
    static void MB_QuitToHangar();
    static void MB_QuitTheGame();
    /// The same question, for a step back from the first screen.
    static void MB_ConfirmQuit();

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnSetup(const KelParams& param) override;
    void Init() override { BringToFront(); }
    void OnWindowOpened(KelWindow) override { BringToFront(); }
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void ShowOneButton();
    void ShowPrices(const MessageBoxMessage& box);
    void ShowPrice(int slot, const CurrencyValue& price);
    void ShowParticulars(const KelParams& param);
    void MakeRoomForUnit();
    void Accept();

    Handle<BKController> m_main;
    Handle<BKController> m_accept;
    Handle<BKController> m_cancel;
    Handle<BKController> m_close;
    int m_notEnoughMoneySound = kNone;
    MessageBoxType m_type = MessageBoxType::None;
    CurrencyValue m_cost;  ///< The last price shown.
};

}  // namespace Orv
