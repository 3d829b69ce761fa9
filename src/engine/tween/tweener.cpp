/*
 * Plays the tweens that were added to it on the world's tick. `Update` advances each one that is
 * playing and not nested, and `ForgetEnded` then clears up. A tween that joins a sequence after it
 * was added moves to a second map of weak pointers, so its id still finds it while the sequence
 * decides how long it lives.
 */
#include "engine/tween/tweener.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

Tweener::Tweener(World& world) {
    world.On(Phase::Tick).Subscribe(*this, [this] { Update(Time::Delta()); });
}

int Tweener::Add(std::shared_ptr<Tween> tween) {
    m_tweens.emplace(++m_lastId, std::move(tween));
    return m_lastId;
}

std::shared_ptr<Tween> Tweener::Find(int id) const {
    std::shared_ptr<Tween> tween;
    if (const auto own = m_tweens.find(id); own != m_tweens.end()) tween = own->second;
    if (const auto nested = m_nested.find(id); nested != m_nested.end()) tween = nested->second.lock();
    // A tween can be dead and still listed until the next clean-up, so its state decides and not
    // its presence.
    return tween && tween->IsAlive() ? tween : nullptr;
}

std::vector<std::string> Tweener::PlayingLabels() const {
    std::vector<std::string> labels;
    for (const auto& [id, tween] : m_tweens) {
        if (!tween->Label().empty() && tween->IsPlaying()) labels.push_back(tween->Label());
    }
    return labels;
}

int Tweener::KillAll() {
    int count = 0;
    for (const auto& [id, tween] : m_tweens) {
        // Nested tweens are neither killed nor counted here.
        if (!tween->IsAlive() || tween->m_nested) continue;
        // Only marks the tween; the entry goes at the next update, which lets a callback call this
        // during the walk.
        tween->Kill();
        ++count;
    }
    return count;
}

void Tweener::Update(float seconds) {
    // Callbacks only ever add entries behind `lastId`, and nothing is erased before the walk is over.
    const int lastId = m_lastId;
    for (const auto& [id, tween] : m_tweens) {
        if (id > lastId) break;
        if (tween->m_nested || !tween->IsPlaying()) continue;
        try {
            tween->Advance(seconds * m_timeScale);
        } catch (const std::exception& error) {
            // Ending the tween keeps it from failing again every frame, and the others play on.
            tween->Kill();
            Log::Error("Tween {} failed: {}", id, error.what());
        }
    }
    ForgetEnded();
}

void Tweener::ForgetEnded() {
    std::erase_if(m_tweens, [this](const auto& entry) {
        // Stored under the same id, as a weak pointer made from the shared one.
        if (entry.second->m_nested) m_nested.emplace(entry);
        return entry.second->m_nested || !entry.second->IsAlive();
    });
    std::erase_if(m_nested, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace Engine
