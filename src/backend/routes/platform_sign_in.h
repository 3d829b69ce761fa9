#pragma once

namespace Engine {
class Database;
}

/// The platform's sign-in, played by this server: it issues each platform account a user id and identity tokens under a secret
/// of its own, ties the account to the player who signs in with it first, and checks the credentials that requests carry.
namespace Backend {

class Call;

void CreatePlatformAccountTables(Engine::Database& database);

/// Signs the device in as the platform account "account": a first sign-in ties the account to the device's player, a later
/// one from another device hands that device over to the account's player if it shows the credential that was issued to him
/// ("identityToken"). Answers "userId" and "identityToken"; a credential holds for thirty days.
void IssuePlatformCredential(Call& call);
/// Answers "state": "Authorized", "Revoked" (a token that this server's secret no longer bears out) or "NotFound".
void DescribePlatformCredential(Call& call);
/// Refuses a request whose platform credential the server did not issue.
void CheckPlatformCredential(Call& call);
/// Whether the request carries the credential of a platform account that is linked to the caller.
bool IsSignedInToPlatform(Call& call);

}  // namespace Backend
