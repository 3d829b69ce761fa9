#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/social/social_platform.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

struct ServerOptions;

class ILocalization;
class ISocialSettings;

/// The sign-in accounts that can be linked, and the game's community links with the reward for joining.
class WndSocial : public BKController {
public:
    static constexpr int kFirstGroupLink = 10;
    static constexpr int kGroupLinks = 4;
    static constexpr int kRewardButton = 99;
    static constexpr int kBackButton = 100;
    static constexpr float kLineStep = 130;  ///< Canvas units.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    const std::vector<SocialPlatform>& EnabledServices() const { return m_enabledServices; }
    const std::vector<SocialPlatform>& Linked() const { return m_linked; }
    /// The platforms that get a line, in their order: of those with a sign-in service, from the last to the first, then
    /// the e-mail account; never Facebook, and Vkontakte only in Russian.
    static std::vector<SocialPlatform> OfferedPlatforms(const std::function<bool(SocialPlatform)>& hasService,
                                                        bool isStoreOrWebBuild, bool isRussian);

protected:
    void Init() override;
    void OnWindowOpened(KelWindow window) override;
    void OnWindowClosed(KelWindow window) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    virtual void UpdateLinked();
    virtual void UpdateUI();
    /// The platform of a line's button; none for an index that names no line.
    virtual std::optional<SocialPlatform> PlatformAt(int index) const;
    /// The e-mail line's look once the address is linked.
    void ShowMailLinked(KelController& line) const;
    void LoadButtons();

    std::shared_ptr<Template> m_linePrefab;
    Handle<BKController> m_connectCont;
    Handle<BKController> m_btnReceive;
    SharedSprite m_redButton;
    SharedSprite m_greenButton;
    std::vector<SocialPlatform> m_linked;
    ISocialSettings* m_socialSettings = nullptr;

private:
    Handle<RectTransform> m_content;
    std::vector<SocialPlatform> m_enabledServices;
    List m_items;
    const ServerOptions* m_serverOptions = nullptr;
};

/// The web build's account window: the e-mail line alone.
class WndSocialCapWebGL final : public WndSocial {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void UpdateLinked() override;
    void UpdateUI() override;
    std::optional<SocialPlatform> PlatformAt(int index) const override;

    Handle<BKController> m_line;
    std::vector<SocialPlatform> m_list{SocialPlatform::Mail};
    std::vector<SocialPlatform> m_listIgnore;
};

}  // namespace Orv
