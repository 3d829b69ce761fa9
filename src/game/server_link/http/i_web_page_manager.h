#pragma once

#include <string>

#include "engine/core/enum.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class Clan;

/// The pages of the game's web site.
ENUM(Page, ClanInfo = 0, ClanSearch = 1, Statistics = 2, Shop = 3, ClanContribution = 4, Support = 5);

/// Opens web pages in the system's browser; those of the game's own site, signed in.
class IWebPageManager : public virtual ISender {
public:
    virtual void OpenParticularClanWebPage(const Clan& clan) = 0;
    virtual void OpenPage(Page page) = 0;
    /// The player's clan, or the search for one.
    virtual void OpenClansWebPage() = 0;
    virtual void OpenURL(const std::string& address) = 0;
};

}  // namespace Orv
