#pragma once

#include <string>

#include "game/foundation/bus/sender.h"

namespace Orv {

/// The player's account on the web games platform. Only builds for that platform bind it.
class IMailRuData : public virtual ISender, public virtual ISubscriber {
public:
    virtual std::string AppID() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserID() const = 0;
    /// Good for this session only.
    virtual std::string Token() const = 0;
    virtual std::string Locale() const = 0;
    virtual std::string Currency() const = 0;
};

}  // namespace Orv
