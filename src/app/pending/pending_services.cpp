#include "app/pending/pending_services.h"

#include "app/pending/pending_third_party_ads.h"
#include "engine/inject/container.h"

namespace Orv {

void BindPendingServices(Container& services) {
    services.Bind<IThirdPartyAds>().ToNew<PendingThirdPartyAds>();
}

}  // namespace Orv
