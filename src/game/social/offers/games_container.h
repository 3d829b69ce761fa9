#pragma once

#include <deque>
#include <functional>

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

struct ServerOptions;

class IProfile;
class IUI;
struct GameOffer;

/// An offered game that the player is rewarded for installing.
class IUIOurGame : public virtual IUIItem {
public:
    virtual const std::string& BundleID() const = 0;
    virtual CurrencyValue Reward() const = 0;
};

/// One offered game as the lists show it.
class GameItem final : public IUIOurGame {
public:
    void Describe(Engine::Fields& fields);
    static std::shared_ptr<GameItem> FromOffer(const GameOffer& offer);

    int ID() const override { return id; }
    std::string Name() const override { return displayName.empty() ? name : displayName; }
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return status; }
    const std::string& BundleID() const override { return bundleId; }
    CurrencyValue Reward() const override { return reward; }
    void Select() {}

    std::string name;    ///< A text key, as a template gives it.
    std::string sprite;  ///< The name of its picture.
    std::string urlPM;   ///< The store page that the card opens.
    std::string urlAS;
    std::string urlMS;
    std::string urlSteam;
    int id = 0;
    std::string innerId;      ///< The offer's id.
    std::string displayName;  ///< As the offer names it.
    CurrencyValue reward;
    Orv::Status status = Orv::Status::Unlocked;
    std::string bundleId;
};

/// A press on one of our other games, as `Message::PlayerActionRequest` carries it for `OurGame`.
struct OurGameRequest {
    PlayerActionRequest action = PlayerActionRequest::None;
    GameItem* item = nullptr;
};

/// The games that the server's options offer, with the ones installed marked.
class IGamesContainer : public virtual Object {
public:
    virtual const std::vector<std::shared_ptr<GameItem>>& Games() const = 0;
    /// Tells the server that the offer was followed.
    virtual void OfferClick(const std::string& game, std::function<void(bool)> result) = 0;
    /// Tells the server that the game with this package id is on the device; the reward comes with the profile.
    virtual void OfferInstalled(const std::string& bundleId, std::function<void(bool)> result) = 0;
};

/// Turns the offers into items, opens a game's store page on request, and keeps looking for offered games that have been
/// installed on the device, so that each is reported and rewarded.
class GamesContainer final : public MonoSenderBase, public virtual ISubscriber, public IGamesContainer {
public:
    static constexpr float kCheckSeconds = 3;     ///< Between looks at games that are not installed.
    static constexpr float kReportedSeconds = 1;  ///< After an install has been reported.

    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::vector<std::shared_ptr<GameItem>>& Games() const override { return games; }
    void OfferClick(const std::string& game, std::function<void(bool)> result) override;
    void OfferInstalled(const std::string& bundleId, std::function<void(bool)> result) override;

    bool IsChecking() const { return started; }
    /// The package ids waiting for the check, first to be looked at first.
    std::vector<std::string> Queue() const;
    /// Tests decide what is installed; the game asks the device.
    void UseInstallCheck(std::function<bool(const std::string& bundleId)> check) { m_isInstalled = std::move(check); }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// The our-game action: the click is reported and the game's store page opened.
    void OpenOffer(const GameItem& item);
    /// The id of the offer that the item shows; empty where the server offers nothing for its game.
    std::string OfferIdOf(const GameItem& item) const;
    void RebuildItems();
    void Mark(const std::shared_ptr<GameItem>& item);
    void Enqueue(const std::shared_ptr<GameItem>& item);
    void Check();
    void CheckAfter(float seconds);
    static void Post(const std::string& path, const std::function<void(bool)>& result);

    std::vector<std::shared_ptr<GameItem>> games;
    bool started = false;
    std::deque<std::shared_ptr<IUIOurGame>> queue;
    Engine::RoutineHandle m_nextCheck;
    std::function<bool(const std::string&)> m_isInstalled;
    IProfile* m_profile = nullptr;
    IUI* m_ui = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
