/*
 * Connects the game to the web page of a social network: sign-in data, friends, prices, payments,
 * invitations and posts. Requests go out through m_page, and answers come back either by method
 * name through OnPageCall or by number through the callback pool. Init gathers the launch
 * parameters and the profile, then the friends, and only then announces the login. A screenshot
 * post passes through several steps, from Post through StoreInAlbum and FindPhoto to PostToWall,
 * each started by the answer to the one before. Post locks the UI, so each way out of that chain
 * has to unlock it.
 */
#include "game/social/platform/moimir.h"

#include <algorithm>

#include "engine/core/crypto.h"
#include "engine/inject/container.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/helpers/render_helpers.h"
#include "game/foundation/json/extract.h"
#include "game/server_link/http/manager.h"
#include "game/social/platform/achievements_ids.h"
#include "game/social/platform/callback_pool.h"

namespace Orv {

using namespace Engine;

namespace {

constexpr int kAfterOptionsPriority = 3;
constexpr auto kUploadPath = "/upload/screenshot";
constexpr int kDialogWidth = 960;
constexpr int kDialogHeight = 600;
// The launch parameters that sign the session, which the log must not show.
constexpr std::string_view kSecretParameters[] = {"session_key", "sig"};

// One page object shared by every service that was given none, so that m_page can be used without
// a null check after the first frame.
MMAPI& InertPage() {
    static MMAPI page;
    return page;
}

std::string Masked(std::string_view launchParameters) {
    auto parsed = Json::Parse(launchParameters);
    // Text that cannot be parsed is not repeated in the log, since its secrets could not be found
    // and masked.
    if (!parsed || !parsed->IsObject()) return "(not an object)";
    for (const std::string_view key : kSecretParameters)
        if (parsed->Contains(key)) (*parsed)[key] = "***";
    return parsed->Dump();
}

// Anything but an object, broken text included, becomes an empty object, so callers can look up
// keys without checking the type.
Json ParsedObject(std::string_view text) {
    auto parsed = Json::Parse(text);
    return parsed && parsed->IsObject() ? std::move(*parsed) : Json::Object();
}

}  // namespace

void Moimir::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_socialSettings, m_profile, m_ui, m_localization, m_world);
}

void Moimir::OnCreated() {
    // LoadPrices reads the social prices from the server options, so it has to run after they have
    // been filled.
    Dispatcher::Subscribe(EventId::ServerDataReceived, *this, [this] { LoadPrices(); }, kAfterOptionsPriority);
    // The pool of the page's callbacks is a single one for the whole run, which no container binds.
    callbackPool = &CallbackPool::Instance();
    callbackPool->Initialize();
}

void Moimir::OnFirstFrame() {
    // A page that was set earlier stays. This must come before Init starts, which calls the page
    // at once.
    if (!m_page) m_page = &InertPage();
    Start(Init());
    // The two subscriptions serve opposite directions: this one carries the service's LockUI
    // messages to the UI, the next brings the UI's messages to Reaction.
    AddSubscriber(*m_ui);
    m_ui->AddSubscriber(*this);
}

void Moimir::OnDestroyed() {
    m_ui->RemoveSubscriber(*this);
}

Routine Moimir::Init() {
    // The page gets the object's name and a method's name to answer to. The method names must
    // match those that OnPageCall compares.
    const std::string object = Owner().Name();
    m_page->GetAppParams(object, "GetAppParametersCallback");
    m_page->GetProfileInfo(object, "GetProfileInfoCallback");
    for (const auto& [event, method] :
         {std::pair{"app.incomingPayment", "PaymentCallback"}, std::pair{"app.friendsInvitation", "FriendInvitationCallback"},
          std::pair{"app.paymentDialogStatus", "PaymentDialogStatus"}}) {
        ConsoleLog(std::string("Installing event listener for ") + event);
        m_page->InstallEventListener(object, method, event);
    }
    while (!app_parameters_loaded || !profile_loaded) co_await NextFrame();
    // The flag is cleared before the request, so that an answer given during the call itself is
    // not lost.
    friends_loaded = false;
    m_page->GetFriends(object, "GetFriendsCallback");
    while (!friends_loaded) co_await NextFrame();
    // Listeners may rely on the launch parameters, the profile and the friends being there by now.
    LoginSucceed.Emit(*this);
}

void Moimir::OnPageCall(std::string_view method, std::string_view text) {
    if (method == "GetAppParametersCallback") return OnAppParameters(text);
    if (method == "GetProfileInfoCallback") return OnProfileInfo(text);
    if (method == "GetFriendsCallback") {
        const auto parsed = Json::Parse(text);
        // An unreadable list counts as no friends, and the flag is set all the same, or Init would
        // go on waiting.
        friends = parsed && parsed->IsArray() ? parsed->Items() : std::vector<Json>();
        friends_loaded = true;
        return;
    }
    if (method == "PaymentCallback") return OnPayment(text);
    if (method == "PaymentDialogStatus") return OnPaymentDialogStatus(text);
    // Init installs this listener, so the name is known and must not reach the warning below; the
    // answer itself needs no action.
    if (method == "FriendInvitationCallback") return;
    Log::Warning("[Moimir] the page called the unknown method '{}'", method);
}

void Moimir::OnAppParameters(std::string_view text) {
    ConsoleLog("GetAppParametersCallback result\n" + Masked(text));
    // The log gets the masked text, but the full parameters are kept, because GetAuthParams builds
    // the signed text from them.
    app_params = ParsedObject(text);
    app_parameters_loaded = true;
}

void Moimir::OnProfileInfo(std::string_view text) {
    ConsoleLog("GetProfileInfoCallback result\n" + std::string(text));
    profile_info = ParsedObject(text);
    // The page may leave these fields out. The name then comes from the game's own profile, and
    // the picture is empty.
    if (!profile_info.Contains("first_name")) profile_info["first_name"] = m_profile->PlayerName();
    if (!profile_info.Contains("pic_50")) profile_info["pic_50"] = "";
    profile_loaded = true;
}

// A value that is missing or not a string gives an empty string.
std::string Moimir::LaunchText(std::string_view key) const {
    const Json* value = app_params.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

const SocialNetworkInfo* Moimir::SocialNetworkInfo() const {
    // The record is filled again at each call, but it is a member, so the returned pointer stays
    // valid as long as the service lives.
    const_cast<Moimir*>(this)->m_info = {.platform = SocialPlatform::Mail, .name = "Mail", .pictureName = ""};
    return &m_info;
}

std::string Moimir::AvatarUrl() const {
    const Json* picture = profile_info.Find("pic_small");
    return picture && picture->IsString() ? picture->AsString() : std::string();
}

OrderedMap<std::string, std::string> Moimir::GetAuthParams() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : app_params.Members())
        if (key != "sig") keys.push_back(key);
    // Sorting makes the text independent of the order in which the page listed its parameters.
    std::ranges::sort(keys, [](const std::string& a, const std::string& b) { return CompareInvariant(a, b) < 0; });
    std::string signedPairs;
    for (const std::string& key : keys) {
        const Json& value = app_params[key];
        // Strings go in without quotes; other values go in as their JSON text, so the number 1
        // becomes "1".
        signedPairs += key + "=" + (value.IsString() ? value.AsString() : value.Dump());
    }
    OrderedMap<std::string, std::string> fields;
    fields.Set("mailru", UserId());
    fields.Set("signature", AuthSig());
    fields.Set("params", signedPairs);
    return fields;
}

void Moimir::Login() {
    throw std::logic_error("the web network's service cannot sign in on request");
}

void Moimir::Logout() {
    throw std::logic_error("the web network's service cannot sign out");
}

void Moimir::JoinGroup(const std::string&) {
    throw std::logic_error("the web network's service has no groups to join");
}

std::vector<std::string> Moimir::GetFriendsAppUsersIds() const {
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    // A record without a uid adds an empty string, so the result has as many entries as the
    // friends list.
    for (const Json& record : friends) ids.push_back(ExtractOrDefault(record, "uid", std::string()));
    return ids;
}

void Moimir::LoadPrices() {
    // The key is the game's item id, while "id" is the number of the service on the page's side.
    // An entry "gold" with {"id":"12","price":30} is labelled with the text of "UI_gold" and costs
    // 30.
    for (const auto& [key, entry] : m_serverOptions->socialPrices.Members()) {
        const SocialPrice price(static_cast<float>(ExtractOrDefault(entry, "price", 0)), SocialCurrency::Mailik);
        itemPriceLabels.Set(key, {ExtractOrDefault(entry, "id", std::string()), m_localization->Localize("UI_" + key), price});
    }
}

SocialPrice Moimir::GetPriceById(const std::string& itemId) const {
    const SocialGoods* goods = itemPriceLabels.Find(itemId);
    // An unknown item costs 0 here, while GetPriceStringById gives an empty string for it.
    return goods ? goods->price : SocialPrice(0, SocialCurrency::Mailik);
}

std::string Moimir::GetPriceStringById(const std::string& itemId) const {
    const SocialGoods* goods = itemPriceLabels.Find(itemId);
    return goods ? goods->price.priceString : std::string();
}

void Moimir::LeaveFullScreen() {
    // The size is set only when full screen has just been left, so a game already in a window
    // keeps the size it has.
    if (auto* window = m_world->Find<Window>(); window && window->IsFullScreen()) {
        window->SetFullScreen(false);
        window->SetSize(kDialogWidth, kDialogHeight);
    }
}

void Moimir::ShowPayment(const std::string& itemId) {
    LeaveFullScreen();
    const SocialGoods* goods = itemPriceLabels.Find(itemId);
    // The check comes before MorvidHide, so an unknown item leaves the game's view as it was,
    // although full screen has been left by then.
    if (!goods) return Log::Warning("[Moimir] no price for '{}'", itemId);
    m_page->MorvidHide();
    ConsoleLog(fmt::format("ShowPayment {{id:{};name:{};price:{}}}", goods->id, goods->name, goods->price.priceString));
    // The outcome arrives later by two separate events: OnPayment hears of success, and
    // OnPaymentDialogStatus brings the view back once the dialog is closed.
    m_page->Payment(Json::Object({{"service_id", Json(goods->id)},
                                  {"service_name", Json(goods->name)},
                                  {"mailiki_price", Json(static_cast<double>(goods->price.value))}})
                        .Dump());
}

void Moimir::InviteFriend() {
    LeaveFullScreen();
    ConsoleLog("InviteFriend");
    m_page->MorvidHide();
    m_page->Invite(Json::Object({{"text", Json(kInvitationText)}}).Dump());
}

void Moimir::PostNewLevelToWall() {
    LeaveFullScreen();
    m_page->NewLevel(m_profile->LevelCalculator().Level());
}

std::string Moimir::ApplicationPage(bool isShort) const {
    // The application's number comes from the launch parameters; until they have arrived, only the
    // base address is returned.
    return (isShort ? kApplicationPageShort : kApplicationPage) + LaunchText("app_id");
}

void Moimir::PostAchievement(AchievementsIds::Id achievement, const std::string& text) {
    LeaveFullScreen();
    m_page->AchievementReport(std::string(EnumName(achievement)), text + " " + ApplicationPage(false));
}

void Moimir::OnPayment(std::string_view text) {
    ConsoleLog("PaymentCallback " + std::string(text));
    // Only a success unlocks the UI here and saves the profile to the server. Other statuses are
    // left to the dialog's own event.
    if (ExtractOrDefault(ParsedObject(text), "status", std::string()) != "success") return;
    Event(Message::LockUI, {false});
    m_profile->SaveToServer();
}

void Moimir::OnPaymentDialogStatus(std::string_view text) {
    if (ExtractOrDefault(ParsedObject(text), "status", std::string()) != "closed") return;
    m_page->MorvidShow();
    Event(Message::LockUI, {false});
}

void Moimir::Reaction(Message message, const Parameters&) {
    if (message != Message::PlatformScreenshotPost) return;
    const ISocialService* current = m_socialSettings->GetSocialService();
    const Orv::SocialNetworkInfo* info = current ? current->SocialNetworkInfo() : nullptr;
    // The message reaches this service even while another one is the current service, so it acts
    // only when the network in use is its own.
    if (info && info->platform == SocialPlatform::Mail) Start(ScreenShot(kScreenshotDescription));
}

// The description is taken by value, since the routine outlives the call that started it.
Routine Moimir::ScreenShot(std::string description) {
    // The picture is taken at the end of the frame, when the drawing is done. Post encodes it
    // before it returns, so the capture may be freed right after.
    co_await EndOfFrame();
    const auto capture = MiscTools::GetScreenshot();
    Post(description, capture.get());
}

void Moimir::Post(const std::string& text, const Texture* image) {
    Event(Message::LockUI, {true});
    // Without an image the field is sent empty. The JPEG bytes travel as Base64 because the
    // request's field holds text.
    const std::string jpeg = image ? image->Pixels().EncodeJpeg() : std::string();
    const auto request = Http::Manager::CreateRequest(kUploadPath);
    request->AddField("image", ToBase64(AsBytes(jpeg)));
    Http::Manager::StartAsyncRequest(
        request,
        WhileAlive(*this,
                   [this, text](const Http::Response& answer) {
                       const std::string address = ExtractOrDefault(answer.Data(), "url", std::string());
                       // An answer can succeed and still carry no address; this ends the post here
                       // instead of offering the album an empty one.
                       if (address.empty()) return FailPost("Empty img_url");
                       StoreInAlbum(text, address);
                   }),
        WhileAlive(*this,
                   [this](const Http::Response& answer) { FailPost("/upload/screenshot failed? result - " + answer.Text()); }),
        1);
}

// Makes the id for one question to the page. The callback is disposable, so it serves a single
// answer and then returns to the pool.
std::int64_t Moimir::PooledCall(std::function<void(const Json& result)> action) {
    Callback& callback = callbackPool->GetCallback(CallbackType::DISPOSABLE);
    // The action is bound to the service's life, because the pool outlasts the service and the
    // page may answer after it is gone.
    callback.action = [action = WhileAlive(*this, std::move(action))](const Json& result, Callback&) mutable { action(result); };
    return callback.id;
}

void Moimir::StoreInAlbum(const std::string& text, const std::string& address) {
    const auto id = PooledCall([this, text](const Json& result) {
        const std::string status = ExtractOrDefault(result, "status", std::string());
        // The album reports only the photo's id, so its address has to be asked for in a further
        // call.
        if (status == "uploadSuccess") return FindPhoto(text, ExtractOrDefault(result, "pid", std::string()));
        if (status == "closed") return FailPost("Confirmation dialog closed by user");
        // Any other answer ends the post too, and must not leave the screen locked.
        FailPost("The album upload ended with the status '" + status + "'");
    });
    m_page->CallWithCallback("uploadPhoto", Json::Object({{"url", Json(address)}, {"aid", Json("_myphoto")}}), id);
}

void Moimir::FindPhoto(const std::string& text, const std::string& photoId) {
    const auto id = PooledCall([this, text](const Json& result) {
        // The page answers with a list of photos; only the first is used, and an empty list or
        // another type ends the post.
        const Json* first = result.IsArray() && !result.Items().empty() ? &result.Items()[0] : nullptr;
        const std::string address = first ? ExtractOrDefault(*first, "src", std::string()) : std::string();
        if (address.empty()) return FailPost("img_url on mailru server is empty");
        PostToWall(text, address);
    });
    m_page->CallWithCallback("getPhotos", Json::ArrayOf(std::vector<Json>{Json("_myphoto"), Json(photoId)}), id);
}

void Moimir::PostToWall(const std::string& text, const std::string& address) {
    // The lock set in Post ends here on the successful way, before the page shows its own dialog.
    Event(Message::LockUI, {false});
    LeaveFullScreen();
    const auto id = PooledCall([](const Json& result) {
        if (ExtractOrDefault(result, "status", std::string()) != "opened") return;
    });
    m_page->CallWithCallback(
        "streamPost",
        Json::Object(
            {{"title", Json("Brakmoor")}, {"text", Json(text + " " + ApplicationPage(true))}, {"img_url", Json(address)}}),
        id);
}

// The common end of a failed post: it lifts the lock that Post set, and the reason goes to the log
// alone.
void Moimir::FailPost(const std::string& reason) {
    Event(Message::LockUI, {false});
    LeaveFullScreen();
    ConsoleLog(reason);
}

void Moimir::ConsoleLog(const std::string& text) const {
    // Other builds write nothing, neither to the page nor to the game's log, so the profile and
    // payment texts passed here appear only in development.
    if (!m_isDevelopmentBuild) return;
    m_page->Log(text);
    Log::Info("[Moimir] {}", text);
}

}  // namespace Orv
