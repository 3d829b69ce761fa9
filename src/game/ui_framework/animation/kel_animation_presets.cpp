/*
 * Looks up a shared set by its event and plays it on one rectangle through the tween service.
 * PlaySet keeps one sequence for each animation type, so steps of one type follow each other while
 * different types run side by side.
 */
#include "game/ui_framework/animation/kel_animation_presets.h"

#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/animation/kel_tweenable.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_view.h"

namespace Orv {

const KelAnimation* KelAnimationPresets::GetSet(KelAnimationEvent e) const {
    const auto set = std::ranges::find(m_sets, e, &KelAnimation::evnt);
    return set == m_sets.end() ? nullptr : &*set;
}

void KelAnimationPresets::AssignAnimation(KelAnimationEvent e, RectTransform& rect, KelView& view) const {
    const KelAnimation* set = GetSet(e);
    if (!set) return;
    // The capture plays the set at once; only the killing waits for the view's end.
    view.destroyed.Subscribe(view, [ids = PlaySet(*set, rect)] {
        for (int id : ids) KelGUI::TweenService().Kill(id);
    });
}

std::vector<int> KelAnimationPresets::PlaySet(const KelAnimation& set, RectTransform& rect) {
    ITweenAnimation& tweens = KelGUI::TweenService();
    OrderedMap<KelAnimation::Type, int> sequences;
    for (const KelAnimation::Item& item : set.items) {
        // A step that takes no time must still queue behind an earlier one of its type. The
        // callback runs only when a sequence is needed, so steps applied at once create none.
        KelTweenable(rect).Play(item, set.delay != 0 || sequences.Contains(item.type), [&] {
            if (const int* known = sequences.Find(item.type)) return *known;
            const int id = sequences[item.type] = tweens.CreateSequence();
            tweens.SetTarget(id, rect);
            // On top of the wait before every step, so the first of a type waits twice.
            tweens.AppendInterval(id, item.delay);
            return id;
        });
    }
    return sequences.Values();
}

}  // namespace Orv
