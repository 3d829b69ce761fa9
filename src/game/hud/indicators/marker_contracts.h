#pragma once

#include "game/contracts/vehicles/i_indicator.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// An item that stands for one indicator on a map or a gauge.
class IUIItemIndicatorMap : public virtual Object {
public:
    virtual IIndicator* Indicator() const = 0;
    virtual void UpdateItemPosition() = 0;

    /// Of a base: the share that is not captured yet.
    float ProgressBar() const { return m_progressBar; }
    virtual void SetProgressBar(float hold) { m_progressBar = hold; }

private:
    float m_progressBar = 1;  ///< 0 to 1.
};

/// A marker that fades out before it is released.
class ISlowKillIndicator : public virtual Object {
public:
    /// Times are seconds. For a dead unit `onHidden` is called at once.
    virtual void HideIndicator(std::function<void()> onHidden, float delay, float fadeTime) = 0;
    /// Stops the fade.
    virtual void ShowIndicator() = 0;
};

/// Whether there is nothing left to mark.
inline bool IsGone(const Handle<IUnitIndicator>& unit) {
    return !unit || unit->IsDead();
}

}  // namespace Orv
