// The only file whose compilation depends on where the checkout is; all others are shared through the compiler cache.
#include "engine/assets/checkout.h"

namespace Engine {

std::filesystem::path CheckoutFolder() {
    return BRAKMOOR_CHECKOUT;
}

std::filesystem::path BakedDataFolder() {
    return BRAKMOOR_BAKED_DATA;
}

std::string_view BuildVersion() {
    return BRAKMOOR_VERSION;
}

}  // namespace Engine
