/*
 * Declares the controller of the hangar page, which draws its panels from the profile, the current
 * unit and its weapon. Player card, ammunition, tasks and chat are redrawn by methods of their
 * own, none of which relies on another having run. The ammunition slots are made on demand and
 * kept for reuse. The chat line remembers the last message it took, so that a repeated update
 * leaves a running scroll alone.
 */
#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Text;
}

namespace Orv {

class IBank;
class IChatControllerCommon;
class IStatistics;
class Notification;
class UIOffersController;

/// The screen between battles: the player's card, the selected soldier with weapon and ammunition, the day's tasks, and the
/// buttons to all other pages.
class WndHangar final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnAwake() override;
    void OnStart() override;
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnViewClick(const KelViewEventArgs&) override {}

    void OnButton(int index);
    /// Says in a box what keeps the player from battle.
    bool CheckGameAvailability() const;
    void ChangeSet(bool right) const;
    void AnnounceCurrentUnit() const;
    void InitOffers();
    void InitLinks();

    // wnd_hangar_panels.cpp
    void UpdatePlayerCard();
    void SetAmmo();
    // Adds a slot when asked for the index just past the last one, so indices have to be asked for
    // from zero upwards without gaps.
    KelController& AmmoSlot(std::size_t index);
    void UpdateTasks();
    void UpdateTasksNotification();
    void UpdateOffersNotification(const Notification* marker);
    void UpdateChatMessage();
    void ChatTween();
    int SlideChat(float x, float seconds, float delay, Ease ease);

    IBank* m_bank = nullptr;
    IChatControllerCommon* m_chat = nullptr;
    IStatistics* m_statistics = nullptr;

    Handle<BKController> m_user;
    Handle<BKController> m_buttonL;
    Handle<BKController> m_buttonR;
    Handle<BKController> m_clansLink;
    Handle<BKController> m_ratingLink;
    Handle<BKController> m_btnRating;
    Handle<BKController> m_noteActions;  ///< Optional, like the next.
    Handle<BKController> m_noteTasks;
    Handle<SceneObject> m_notificationTeamParent;
    Handle<UIOffersController> m_offersController;
    Handle<BKController> m_ammoParent;
    List m_itemsAmmo;
    std::vector<Handle<BKController>> m_taskItems;
    Handle<RectTransform> m_chatArea;
    Handle<Text> m_chatText;
    // Holds the message as received, before stickers are named and long lines cut, so that it can
    // be compared with the profile's.
    std::optional<std::string> m_lastMessage;
};

}  // namespace Orv
