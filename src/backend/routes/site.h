#pragma once

namespace Backend {

class Call;

/// The web site that the game opens in a browser. Here every page is the signed-in player's card.
void ShowSitePage(Call& call);

/// The two pages that a new player is asked to accept.
void ShowAgreement(Call& call);
void ShowPrivacyPolicy(Call& call);

}  // namespace Backend
