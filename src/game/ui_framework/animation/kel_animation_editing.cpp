/*
 * Builds animation sets from field data and carries the edits made to them afterwards. ReadSet
 * passes a set's list to ReadSteps, which hands each step to Add as an Item. The setters then
 * change those items in place, while the Clone methods and Set carry them over to another view or
 * set. Item order matters, since TotalTime treats steps with the same target and type as following
 * one another.
 */
#include "engine/assets/fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_framework/tools/kel_layout.h"

namespace Orv {
namespace {

// Packs the value of any type into a Vec4, so that one step layout serves them all. A bare number
// for a spin turns about z alone: 90 becomes (0, 0, 90). A preset has no value to read.
Vec4 ReadValue(const Field& field, KelAnimation::Type type) {
    using Item = KelAnimation::Item;
    switch (type) {
        using enum KelAnimation::Type;
    case Alpha: return Item::ParseV4(field.As<float>());
    case Color: return Item::ParseV4(field.As<Engine::Color>());
    case Spin: return Item::ParseV4(field.Raw().IsNumber() ? Vec3(0, 0, field.As<float>()) : field.As<Vec3>());
    case Preset: return Vec4(0);
    default: return {field.As<Vec2>(), 0, 0};
    }
}

}  // namespace

void KelAnimation::Item::Describe(Fields& fields) {
    const std::vector<Type> types = EnumValues<Type>();
    // The key itself names the type: a step with a member `alpha` is an alpha step. If several are
    // present, the first in the order of `types` wins.
    const auto named = std::ranges::find_if(types, [&](Type candidate) { return fields.Take(ToLower(EnumName(candidate))); });
    if (named == types.end()) fields.Fail("a step needs one of alpha, scale, move, spin, color, size and preset");
    type = *named;
    // The value is not read here; ReadSteps does that once the type is known.
    fields.Take("from");
    fields.Optional("target", target);
    fields.Optional("ease", ease);
    fields.Optional("time", time);
    fields.Optional("delay", delay);
    fields.Optional("loops", loops);
    fields.Optional("relative", relative);
    fields.Optional("random", random);
    fields.Optional("rNegative", rNegative);
    fields.Optional("rndTime", rndTime);
    fields.Optional("indexBasedDelay", indexBasedDelay);
    defaultTime = time;
}

void KelAnimation::ReadSteps(const Field& steps) {
    steps.Expect(steps.Raw().IsArray(), "a list of steps");
    for (std::size_t i = 0; i < steps.Raw().Size(); ++i) {
        const Field step = steps.Item(i);
        Item item = step.As<Item>();
        item.newValue = ReadValue(step.Member(ToLower(EnumName(item.type))), item.type);
        // A `from` becomes a step of its own ahead of the real one, with the same type and target
        // and defaults for the rest.
        if (step.Raw().Contains("from")) Add({item.type, item.target, ReadValue(step.Member("from"), item.type)});
        Add(std::move(item));
    }
}

void KelAnimation::ReadSet(const Field& field) {
    if (!field.Raw().IsObject()) return ReadSteps(field);
    Fields fields(field);
    fields.Optional("enabled", enabled);
    fields.Optional("cyclic", cyclic);
    fields.Optional("disableOnComplete", disableOnComplete);
    fields.Optional("killOnComplete", killOnComplete);
    fields.Optional("autoLaunch", autoLaunch);
    fields.Optional("delay", delay);
    if (fields.Take("items")) ReadSteps(field.Member("items"));
    fields.RejectUnknown();
}

void ReadField(const Field& field, KelAnimation& set) {
    set.ReadSet(field);
}

std::vector<KelAnimation> KelAnimation::ReadSets(Fields& fields, KelView* view) {
    OrderedMap<KelAnimationEvent, KelAnimation> sets;
    fields.Optional("sets", sets);
    for (auto& [e, set] : sets) {
        set.evnt = e;
        set.m_view = view;
    }
    return sets.Values();
}

KelAnimation::Item KelAnimation::Item::Clone(const std::string& newTarget) const {
    Item copy = *this;
    if (!newTarget.empty()) copy.target = newTarget;
    // The present time, perhaps already scaled, becomes the base for later factors in SetTime.
    copy.defaultTime = time;
    copy.IBDIndex = 0;
    copy.resValue = Vec4(0);
    return copy;
}

void KelAnimation::Item::CheckErrors(const KelView& view) {
    if (target.empty() || target == view.Owner().Name()) target = KelGUI::WholeViewAnimationTarget;
}

std::string KelAnimation::Item::ToString() const {
    return fmt::format("TYPE={} TARGET={} V={} T={} D={} L={}", type, target, newValue, time, delay, loops);
}

void KelAnimation::SetValueForFirst(Type type, Vec4 value) {
    if (const auto item = std::ranges::find(items, type, &Item::type); item != items.end()) item->newValue = value;
}

// A factor scales defaultTime and not the last result, so calls do not pile up: from 0.5, a factor
// of 2 gives 1.0 however often it is applied. An absolute time leaves a defaultTime as it was.
void KelAnimation::SetTime(float time, bool coeff) {
    for (Item& item : items) {
        if (coeff && item.defaultTime == 0) item.defaultTime = item.time;
        item.time = coeff ? item.defaultTime * time : time;
    }
}

void KelAnimation::SetTimeForItem(int index, float time) {
    if (index < Count()) items.at(index).time = time;
}

void KelAnimation::SetRndTimeForItem(int index, float time) {
    if (index < Count()) items.at(index).rndTime = time;
}

void KelAnimation::SetDelay(float seconds) {
    for (Item& item : items) item.delay = seconds;
}

void KelAnimation::SetIBDDelay(float seconds) {
    for (Item& item : items) item.indexBasedDelay = seconds;
}

void KelAnimation::SetEase(TweenEase ease) {
    for (Item& item : items) item.ease = ease;
}

void KelAnimation::SetLoops(int loops) {
    for (Item& item : items) item.loops = loops;
}

KelAnimation& KelAnimation::Add(Item item) {
    // A step without a target is dropped silently, so `items` can be shorter than the list that
    // was read.
    if (!item.target.empty()) items.push_back(std::move(item));
    return *this;
}

// The steps always come from this set; a given oldSet supplies only `cyclic` and `delay`. A target
// that is not found under the new view falls back to the whole view.
KelAnimation KelAnimation::Clone(KelView& targetView, const KelAnimation* oldSet) const {
    KelAnimation copy;
    copy.m_view = &targetView;
    copy.evnt = evnt;
    copy.cyclic = (oldSet ? oldSet : this)->cyclic;
    copy.delay = (oldSet ? oldSet : this)->delay;
    for (const Item& item : items) {
        const SceneObject* found = KelTools::FindDeepChild(targetView.Owner(), item.target);
        copy.Add(item.Clone(found ? found->Name() : std::string(KelGUI::WholeViewAnimationTarget)));
    }
    return copy;
}

void KelAnimation::Set(const KelAnimation& from) {
    m_view = from.m_view;
    cyclic = from.cyclic;
    enabled = from.enabled;
    delay = from.delay;
    items = from.items;
}

float KelAnimation::TotalTime() const {
    OrderedMap<Track, float> sums;
    float longest = 0;
    for (const Item& item : items)
        longest = std::max(longest, sums[{item.target, item.type}] += std::abs(item.delay) + std::abs(item.time));
    return longest;
}

}  // namespace Orv
