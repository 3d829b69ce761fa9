#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Engine {

class World;

/// Plays tweens, oldest first, and knows them by ids 1, 2, 3, ... that are never used twice.
class Tweener final : public virtual Object {
public:
    /// Runs on game time.
    explicit Tweener(World& world);

    /// The tween starts at the next update.
    int Add(std::shared_ptr<Tween> tween);
    /// Null once the tween has completed or was killed.
    std::shared_ptr<Tween> Find(int id) const;
    /// The labels of the playing tweens that have one.
    std::vector<std::string> PlayingLabels() const;
    /// Answers how many there were.
    int KillAll();
    void SetTimeScale(float scale) { m_timeScale = scale; }

private:
    void Update(float seconds);
    void ForgetEnded();

    std::map<int, std::shared_ptr<Tween>> m_tweens;
    std::map<int, std::weak_ptr<Tween>> m_nested;  ///< These belong to their sequences and go with them.
    int m_lastId = 0;
    float m_timeScale = 1;  ///< A factor on the time that passes for every tween.
};

}  // namespace Engine
