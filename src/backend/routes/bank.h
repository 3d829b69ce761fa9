#pragma once

/// The products of the options' "DonateCatalog".
namespace Backend {

class Call;

/// A product that is sold for game currency. The price that the client names is not believed.
void BuyBankProduct(Call& call);
/// A receipt of the stand-in store for a product or a kit that is sold for money. The store takes no money, so the server
/// writes its receipts itself.
void IssueLocalReceipt(Call& call);
/// A product or a kit that is sold for money, once for each receipt, and only for a receipt that was issued to the player for
/// it here.
void CreditStorePurchase(Call& call);

}  // namespace Backend
