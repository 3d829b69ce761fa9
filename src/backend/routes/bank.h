#pragma once

/// The products of the options' "DonateCatalog".
namespace Backend {

class Call;

/// A product that is sold for game currency. The price that the client names is not believed.
void BuyBankProduct(Call& call);
/// A product or a kit that is sold for money, once for each receipt. The local store takes none, so there is no payment to
/// verify.
void CreditStorePurchase(Call& call);

}  // namespace Backend
