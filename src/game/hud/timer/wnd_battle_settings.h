#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Text;
}

namespace Orv {

class IBattleController;

/// A small window with the battle's remaining time, in minutes and seconds.
class WndBattleSettings final : public BKController {
public:
    /// "02:05" for 125; a time below zero shows the last minutes and seconds again.
    static std::string CalcTimeRemaining(int seconds);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    std::string Timer() const;
    void SetTimer(std::string text);

private:
    void Init() override { m_signalOnViewClose = false; }
    void OnViewClose() override;
    void OnFrame() override;

    Handle<Text> m_timer;
    int m_prevTimeRemaining = 0;  ///< Seconds.
    bool m_signalOnViewClose = false;
    IBattleController* m_battleController = nullptr;
};

}  // namespace Orv
