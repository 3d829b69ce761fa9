#pragma once

#include "game/ui_layer/screens/bk_dissolve_controller.h"

namespace Engine {
class Text;
}

namespace Http {
class Manager;
}  // namespace Http

namespace Orv {

/// The user agreement: a text with two links, a box to tick, and the choice to go on or to quit.
class WndLicense final : public BKDissolveController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    /// A web page in two editions. An address that begins with "/" is on the game server.
    struct Link {
        std::string english;
        std::string russian;

        void Describe(Fields& fields);
    };

    void OnViewMouseDown(const KelViewEventArgs& e) override;
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<Text> m_text;
    Handle<BKController> m_buttonOK;
    OrderedMap<std::string, Link> m_links;
    Http::Manager* m_http = nullptr;
};

}  // namespace Orv
