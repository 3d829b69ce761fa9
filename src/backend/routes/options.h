#pragma once

/// A client's first request, and its player's consent.
namespace Backend {

class Call;

/// Opens a session for the device's player, and answers with the time, the game's constants and the catalogue.
void LoadOptions(Call& call);
void AcceptAgreement(Call& call);

}  // namespace Backend
