#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fuzzing {

/// What an input is made of, which decides how it is best changed.
enum class Shape { Binary, Document, Requests };

/// One door through which a peer's bytes come in, with the real code behind it.
class Door {
public:
    virtual ~Door() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// The code may refuse the input and log errors. A fault is a crash, a hang, a sanitizer's report or an exception.
    virtual void Feed(std::string_view input) = 0;
    /// What came before has left too little for the next input to work on.
    virtual bool IsSpent() { return false; }
    /// Stops what serves the door's game from threads of its own, as the process ends without ending the door.
    virtual void StopServers() {}
};

/// A kind of door, by the name that tools/fuzz.sh and the folders of found/ know it.
struct Target {
    std::string_view name;
    Shape shape;
    int inputsPerDoor;  ///< Building a door is slow, so it takes this many, each leaving its marks for the next.
    std::unique_ptr<Door> (*open)();
};

std::span<const Target> Targets();

/// Feeds a target, with a new door whenever one is due.
class Feeder {
public:
    explicit Feeder(const Target& target) : m_target(target) {}

    std::vector<std::string> Seeds() { return Current().Seeds(); }
    void Feed(std::string_view input);
    void StopServers() {
        if (m_door) m_door->StopServers();
    }

private:
    Door& Current();

    const Target& m_target;
    std::unique_ptr<Door> m_door;
    int m_fed = 0;
};

/// Throws unless something holds that no input may break.
void Insist(bool holds, std::string_view what);

/// Drops the log until somebody else takes it, or prints it if BRAKMOOR_LOG is set.
void MuteLog();

}  // namespace Fuzzing
