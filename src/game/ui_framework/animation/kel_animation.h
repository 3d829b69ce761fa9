#pragma once

#include "engine/tween/ease.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Field;
class Fields;
}  // namespace Engine

namespace Orv {

class KelTweenable;
class KelView;
using TweenEase = Ease;

/// The occasion that an animation set belongs to.
ENUM(KelAnimationEvent, Open = 0, Close = 1, Select = 2, Deselect = 3, Enable = 4, Disable = 5, Click = 6, Hold = 7,
     MouseDown = 8, MouseUp = 9, Kill = 10, MouseIn = 11, MouseOut = 12, Custom1 = 13, Custom2 = 14, Custom3 = 15, Custom4 = 16,
     Cease = 17, Actuate = 18, Custom5 = 19, Assemble = 20, Disassemble = 21);

/// What a view plays on one occasion. Steps of one type on one target follow each other; all others play side by side.
class KelAnimation {
public:
    /// The property that a step changes.
    NESTED_ENUM(Type, Alpha = 0, Scale = 1, Move = 2, Spin = 3, Color = 4, Size = 5, Preset = 6);

    /// One step. In data its type is the key of its value: `{"alpha": 1, "target": "Icon", "time": 0.1}`, and "from" puts
    /// a step of no time before it. Times are seconds.
    struct Item {
        Type type = Type::Alpha;
        std::string target = "Entire";  ///< A widget, or the whole view.
        Vec4 newValue{0};
        TweenEase ease = TweenEase::Linear;
        float time = 0;   ///< Seconds.
        float delay = 0;  ///< Seconds.
        int loops = 1;    ///< The time is cut into so many runs, there and back in turn.
        bool relative = false;
        bool random = false;        ///< Ends anywhere on the way to the value.
        bool rNegative = false;     ///< Goes the other way half of the time.
        float rndTime = 0;          ///< Seconds: up to so much is added to the time at random.
        float indexBasedDelay = 0;  ///< For each unit of the view's index.
        int IBDIndex = 0;
        Vec4 startValue{0};  ///< Worked out at each play, like the next.
        Vec4 resValue{0};
        float defaultTime = 0;  ///< Seconds: the time as the template gives it, before any factor.

        void Describe(Fields& fields);
        Item Clone(const std::string& newTarget) const;
        /// Makes a target that is empty, or the view's own name, the whole view.
        void CheckErrors(const KelView& view);
        std::string ToString() const;

        static Vec4 ParseV4(Engine::Color color) { return {color.r, color.g, color.b, color.a}; }
        static Vec4 ParseV4(float value) { return {value, 0, 0, 0}; }
        static Vec4 ParseV4(Vec3 value) { return {value, 0}; }
        static Engine::Color ParseColor(Vec4 value) { return {value.x, value.y, value.z, value.w}; }
    };

    KelAnimationEvent evnt = KelAnimationEvent::Open;
    bool enabled = true;
    bool cyclic = false;  ///< Once started, it plays again whenever the view has nothing else to play.
    bool isPlaying = false;
    bool disableOnComplete = false;  ///< Of a Disable set: deactivates the view's object.
    bool killOnComplete = false;     ///< Of a window's Close set.
    bool autoLaunch = false;         ///< Plays in the view's first frame.
    float delay = 0;                 ///< Seconds.
    std::vector<Item> items;

    /// Reads `{"Open": SET, ...}`, where a set is a list of steps, or an object with "items" and the flags.
    static std::vector<KelAnimation> ReadSets(Fields& fields, KelView* view);

    /// Completion is reported to the view, never inside this call.
    void Play(int index);
    void Clear();
    void ClearSequences();
    /// Whether a completion is still to come.
    bool IsAwaited() const { return isPlaying || m_instantPlays > 0; }

    void SetValueForFirst(Type type, Vec4 value);
    /// A set without that step is left as it is, as the other per-step setters do.
    void SetValueForItem(int index, Vec4 value) {
        if (index < Count()) items.at(index).newValue = value;
    }
    /// With `coeff`, a factor on each step's own time.
    void SetTime(float time, bool coeff = false);
    void SetTimeForItem(int index, float time);
    void SetRndTimeForItem(int index, float time);
    void SetDelay(float seconds);
    void SetIBDDelay(float seconds);
    void SetEase(TweenEase ease);
    void SetLoops(int loops);
    void SetGlobalDelay(float seconds) { delay = seconds; }

    KelAnimation& Add(Item item);
    int Count() const { return static_cast<int>(items.size()); }
    /// For another view; a step whose target that view lacks acts on all of it.
    KelAnimation Clone(KelView& targetView, const KelAnimation* oldSet = nullptr) const;
    void Set(const KelAnimation& from);
    /// The longest run of steps of one type on one target.
    float TotalTime() const;

private:
    using Track = std::pair<std::string, Type>;

    friend void ReadField(const Field& field, KelAnimation& set);

    void ReadSet(const Field& field);
    void ReadSteps(const Field& steps);
    std::optional<KelTweenable> CalcTarget(const Item& item) const;
    void CalculateValues(int index);
    void CreateSequences();
    int SequenceFor(const Track& track, const KelTweenable& target);
    void StartSequences();
    void CompleteAtEndOfFrame();

    KelView* m_view = nullptr;  ///< Owns this set.
    OrderedMap<Track, int> m_sequences;
    int m_instantPlays = 0;
};

namespace KelTools {
KelAnimationEvent GetInverseAnimationEvent(KelAnimationEvent e);
}

}  // namespace Orv
