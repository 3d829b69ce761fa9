#pragma once

#include "game/contracts/clans/clans.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// A clan's invitation to the player: accept, postpone once, or refuse.
class WndInvitation final : public BKController {
public:
    static constexpr int kAccept = 0;
    static constexpr int kPostpone = 1;
    static constexpr int kRefuse = 2;

    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<BKController> m_postponeButton;
    std::shared_ptr<Clan> m_content;
    bool m_postponeAvailable = true;
    std::string m_id;
};

/// The result of the clan's last tournament week, with the prize to take when the clan placed well.
class WndClanAward final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<BKController> m_itemAward;
    std::optional<ClanAward> m_content;
    std::string m_id;
};

}  // namespace Orv
