/*
 * Offers sequences, settings and playback control for tweens that callers know only by id. All of
 * it rests on two virtual calls: Add stores a tween and answers its id, and GetByID finds it
 * again. The tween is looked up anew at each call, and a null result turns setters and controls
 * into no-ops. Sequences are tweens too, so they share the same ids and functions.
 */
#include "game/ui_framework/animation/i_tween_animation.h"

#include "engine/tween/tween_sequence.h"

namespace Orv {
namespace {

// Gives null for a plain tween as well as for a null pointer, so appending to either does nothing.
std::shared_ptr<TweenSequence> AsSequence(const std::shared_ptr<Tween>& tween) {
    return std::dynamic_pointer_cast<TweenSequence>(tween);
}

}  // namespace

// Tweens of 1, 2 and 0.5 seconds start at 0, 1 and 3, and one run takes 3.5 seconds. An empty list
// gives a sequence to be filled later through Append and AppendInterval.
int ITweenAnimation::CreateSequence(const std::vector<int>& ids, int loops) {
    const auto sequence = std::make_shared<TweenSequence>();
    for (int id : ids) sequence->Append(GetByID(id));
    sequence->SetLoops(loops);
    return Add(sequence);
}

int ITweenAnimation::CreateSequenceComplex(const std::vector<int>& ids, int loops) {
    const auto sequence = std::make_shared<TweenSequence>();
    // Every tween is put at time 0, so the longest sets the length: 1, 2 and 0.5 seconds together
    // take 2.
    for (int id : ids) sequence->Insert(0, GetByID(id));
    sequence->SetLoops(loops);
    return Add(sequence);
}

void ITweenAnimation::Append(int sequence, int id) {
    if (const auto holder = AsSequence(GetByID(sequence))) holder->Append(GetByID(id));
}

void ITweenAnimation::AppendInterval(int sequence, float time) {
    if (const auto holder = AsSequence(GetByID(sequence))) holder->AppendInterval(time);
}

void ITweenAnimation::SetTarget(int id, Object& target) {
    if (const auto tween = GetByID(id)) tween->SetOwner(target);
}

void ITweenAnimation::SetRelative(int id, bool relative) {
    if (const auto tween = GetByID(id)) tween->SetRelative(relative);
}

void ITweenAnimation::SetEase(int id, TweenEase ease) {
    if (const auto tween = GetByID(id)) tween->SetEase(ease);
}

void ITweenAnimation::SetDelay(int id, float seconds) {
    if (const auto tween = GetByID(id)) tween->SetDelay(seconds);
}

void ITweenAnimation::SetLoops(int id, int loops, TweenLoopType type) {
    if (const auto tween = GetByID(id)) tween->SetLoops(loops, type);
}

void ITweenAnimation::SetTimeScale(int id, float scale) {
    if (const auto tween = GetByID(id)) tween->SetTimeScale(scale);
}

void ITweenAnimation::OnStart(int id, Callback callback) {
    if (const auto tween = GetByID(id)) tween->OnStart(std::move(callback));
}

void ITweenAnimation::OnUpdate(int id, Callback callback) {
    if (const auto tween = GetByID(id)) tween->OnUpdate(std::move(callback));
}

// When the id is no longer known the callback is dropped, not called. Whoever waits for the end
// must therefore register while the tween still exists.
void ITweenAnimation::OnComplete(int id, Callback callback) {
    if (const auto tween = GetByID(id)) tween->OnComplete(std::move(callback));
}

void ITweenAnimation::Complete(int id) {
    if (const auto tween = GetByID(id)) tween->Complete();
}

void ITweenAnimation::Kill(int id) {
    if (const auto tween = GetByID(id)) tween->Kill();
}

void ITweenAnimation::GoTo(int id, float seconds) {
    if (const auto tween = GetByID(id)) tween->GoTo(seconds);
}

void ITweenAnimation::Restart(int id) {
    if (const auto tween = GetByID(id)) tween->Restart();
}

// False does not tell a tween that is gone from one that exists but is not running.
bool ITweenAnimation::IsPlaying(int id) const {
    const auto tween = GetByID(id);
    return tween && tween->IsPlaying();
}

// An unknown id counts as 0 seconds, so it never wins a search for the longest tween against one
// with a real length.
float ITweenAnimation::GetDuration(int id) const {
    const auto tween = GetByID(id);
    return tween ? tween->FullDuration() : 0;
}

float ITweenAnimation::GetTimeScale(int id) const {
    const auto tween = GetByID(id);
    return tween ? tween->TimeScale() : 0;
}

}  // namespace Orv
