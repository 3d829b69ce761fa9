#include "app/pending/pending_services.h"

#include "app/pending/pending_app_metrica.h"
#include "app/pending/pending_third_party_ads.h"
#include "app/pending/pending_use_consumable.h"
#include "engine/inject/container.h"

namespace Orv {

void BindPendingServices(Container& services) {
    services.Bind<IAppMetrica>().ToNew<PendingAppMetrica>();
    services.Bind<IThirdPartyAds>().ToNew<PendingThirdPartyAds>();
    services.Bind<IUseConsumable>().ToNew<PendingUseConsumable>();
}

}  // namespace Orv
