#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// What a clan screen asks for, as the first value of `Message::ClanAction`.
ENUM(ClanAction, Leave, Increase, Exclude, Management, Contribute, PaymentStandard, PaymentPremium, CommonFee, PersonalFee,
     Upgrade, ToAccount, Decrease, TabChanged, ClanDetails, BuyGift, ContributionPanelOpened, BasePanelOpened, PopupClosed,
     PaymentPanelOpened, AcceptMember, RefuseMember, ReplaceBonus, ForceTutorial, CheckNotificationClan, CheckMaintenanceEndsClan,
     IconManagement);

}  // namespace Orv
