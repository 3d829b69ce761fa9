#pragma once

#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/tools/lifted_controls.h"

namespace Orv {

struct WindowStatics;

/// What the two coach windows share: they stay in front of every window, lift the controls of a step into themselves with a shine
/// behind each, and put everything back when the step ends.
class CoachWindow : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// Puts the shines and the lifted controls back; no step is shown after it.
    void Clear();

    /// The tutorial id of the step shown, -1 for none.
    virtual int CurrentID() const = 0;
    virtual void SetCurrentID(int id) = 0;

    const LiftedControls& Lifted() const { return m_lifted; }

protected:
    /// Gives the next lifted control its shine, stretched over it by `margin` units each way.
    void LiftWithShine(BKController& target, float margin, bool pulseLarger, bool switchOn);
    /// Below this window, for the click that moves the step on.
    void KeepCatcherInFront();
    static void LogCurrentID(int id);

    std::vector<Handle<RectTransform>> m_shine;
    WindowStatics* m_statics = nullptr;  ///< Where the step shown is kept for the page manager.

private:
    LiftedControls m_lifted;
    Handle<BKController> m_catcher;
};

}  // namespace Orv
