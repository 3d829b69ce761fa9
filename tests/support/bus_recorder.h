#pragma once

#include "game/foundation/bus/sender.h"

namespace Testing {

/// Keeps every message that it hears.
class BusRecorder final : public virtual Orv::ISubscriber {
public:
    void Reaction(Orv::Message message, const Orv::Parameters& parameters) override {
        messages.push_back(message);
        m_parameters.push_back(parameters);
    }

    /// The parameters of each message of one kind.
    std::vector<Orv::Parameters> Of(Orv::Message message) const {
        std::vector<Orv::Parameters> found;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            if (messages[i] == message) found.push_back(m_parameters[i]);
        }
        return found;
    }

    void Clear() {
        messages.clear();
        m_parameters.clear();
    }

    std::vector<Orv::Message> messages;

private:
    std::vector<Orv::Parameters> m_parameters;
};

}  // namespace Testing
