/*
 * Draws the game's ads: a banner, an interstitial, a rewarded video and icon tiles, filled from a
 * list of house ads and traced as "ad" events. awake() builds the overlays once; the show, hide
 * and close calls then change flags and call refreshOverlays(), which turns the flags into what is
 * visible. update() moves the visible ads and ends a video whose time is up, and that end is the
 * one path that calls the reward handlers. Timing uses unscaled time, so a paused game does not
 * stop it.
 */
#include "platform/ads/ad_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/assets.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"
#include "platform/one_per_run.hpp"
#include "ui_kit/builders.hpp"

namespace tilltime {

namespace {

using Running = OnePerRun<AdService>;

constexpr double kBannerTurnSeconds = 8;  // each house ad stays this long on the banner
constexpr double kFadeSeconds = 0.4;
constexpr double kPopSeconds = 0.3;
constexpr double kTwoPi = 6.283185307179586;

// Nothing the ad service draws takes a tap except its own buttons, which call its operations.
Button& button(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size,
               AdService& service, std::string_view op) {
    Image& image =
        ui::pictureOrPlain(parent, std::move(name), sprite, position, size, Color::white());
    image.raycastTarget = true;
    Button& b = image.object().add<Button>();
    // The click reaches the service by operation name, so `op` has to match a name that describe()
    // registers.
    b.onClick.add(service, op);
    return b;
}

// An empty name, a name the assets lack or a world without an Assets service hides the object
// instead of leaving a blank square. The object must carry an Image, which is used without a
// check.
void setPicture(Object& o, const std::string& name) {
    Image* image = o.get<Image>();
    Assets* assets = o.world().findService<Assets>();
    const bool has = assets && !name.empty() && assets->has(name);
    image->sprite = has ? assets->sprite(name) : nullptr;
    o.setActive(has);
}

void setText(Object& o, const std::string& text) {
    o.get<Text>()->text = text;
}

// 0 to 1 over `seconds` after `since`.
float ramp(double now, double since, double seconds) {
    // With a start at 10 and a length of 0.4, time 10.1 gives 0.25; earlier than 10 gives 0 and
    // later than 10.4 gives 1. `seconds` must not be zero.
    const double s = (now - since) / seconds;
    return static_cast<float>(s < 0 ? 0 : s > 1 ? 1 : s);
}

// An ease that overshoots a little and settles, for cards popping in.
float backOut(float s) {
    const float c = 1.70158f;
    // u runs from -1 to 0, which makes the result 0 at the start and 1 at the end. Halfway, u =
    // -0.5 gives 1 - 0.338 + 0.425, about 1.088: the overshoot.
    const float u = s - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// The phase counts in whole turns, not radians: 0.25 is a quarter turn ahead, so the wave stands
// at its peak of 1 when `now` is 0.
float wave(double now, double period, float phase) {
    return static_cast<float>(std::sin(kTwoPi * (now / period + phase)));
}

}  // namespace

// awake() wires the close buttons by the first two names here, so a change to either has to be
// made in both places.
void AdService::describe(OpTable& t) {
    t.add<&AdService::CloseInterstitial>("CloseInterstitial");
    t.add<&AdService::CloseRewardedVideo>("CloseRewardedVideo");
    t.add<&AdService::showBanner>("showBanner");
    t.add<&AdService::hideBanner>("hideBanner");
    t.add<&AdService::showInterstitial>("showInterstitial");
    t.add<&AdService::loadRewardedVideo>("loadRewardedVideo");
    t.add<&AdService::showRewardedVideo>("showRewardedVideo");
}

AdService* AdService::Instance() {
    return Running::instance();
}

AdService& AdService::ensure(World& world) {
    return Running::ensure(world);
}

void AdService::setShowBannersAndInterstitials(bool show) {
    showBannersAndInterstitials = show;
    refreshOverlays();
}

void AdService::trace(std::string_view op, int placement) const {
    Json fields;
    fields.field("op", op);
    // A negative placement means the operation has none, as in hideBanner(), and the field is left
    // out. Placement 0 is a real one and is written.
    if (placement >= 0) fields.field("placement", placement);
    object().world().trace().emit("ad", fields);
}

void AdService::traceArg(std::string_view op, const std::string& arg) const {
    object().world().trace().emit("ad", Json().field("op", op).field("arg", arg));
}

void AdService::awake() {
    // An instance that does not get the claim builds no overlays, so the other methods check
    // whether they find one before they use it.
    if (!Running::claim(*this)) return;
    Canvas& canvas = object().get<Canvas>() ? *object().get<Canvas>() : object().add<Canvas>();
    canvas.sortingOrder = 1000;

    // The banner: a strip along the foot of the view, a picture, a headline and a line.
    const float w = ReferenceView::kWidth;
    const float h = ReferenceView::kHeight;
    // The strip is 64 high, so its centre sits 32 above the bottom edge.
    Object& banner = ui::pictureOrPlain(object(), "Banner", "banner_strip", {0, -h / 2 + 32},
                                        {w, 64}, Color::hex(0xECECEC))
                         .object();
    // The picture and the texts start empty; showOnBanner() finds them by these names and fills
    // them.
    ui::pictureOrPlain(banner, "Picture", "", {-596, 0}, {54, 54}, Color::white());
    ui::label(banner, "Title", "", 25, {-176, 12}, {760, 30}, ui::kInk).align = TextAlign::Left;
    ui::label(banner, "Line", "", 20, {-176, -14}, {760, 26}, ui::kMuted, false).align =
        TextAlign::Left;
    ui::label(banner, "Badge", "Ad", 16, {588, 13}, {40, 20}, ui::kMuted);

    // The interstitial and the rewarded video: a card over a veil, the close button in its
    // corner from the first moment.
    for (const char* name : {"Interstitial", "RewardedVideo"}) {
        const bool interstitial = std::string_view(name) == "Interstitial";
        const char* close = interstitial ? "CloseInterstitial" : "CloseRewardedVideo";
        Object& overlay = object().createChild(name);
        ui::pictureOrPlain(overlay, "Veil", "veil", {0, 0}, {w, h}, Color::black().withAlpha(0.6f))
            .raycastTarget = true;  // the game under an ad takes no taps
        Object& card =
            ui::pictureOrPlain(overlay, "Card", "panel", {0, 0}, {720, 520}, Color::white())
                .object();
        ui::label(card, "Title", "", 38, {0, 212}, {520, 70}, Color::white());
        ui::label(card, "Badge", "Ad", 20, {-312, 214}, {60, 30}, Color::white());
        ui::pictureOrPlain(card, "Picture", "", {-172, -6}, {240, 240}, Color::white());
        ui::label(card, "Body", "", 32, {150, 52}, {340, 190}, ui::kInk);
        Object& closeButton =
            button(card, "Close", "icon_close", {306, 212}, {112, 112}, *this, close).object();
        // The scale halves the button on screen: 112 becomes 56 a side.
        closeButton.transform.scale = {0.5f, 0.5f, 1};
        // The keyboard closes them too: the video with Escape, the interstitial with its
        // Continue (Escape stays the game's back key under it).
        if (!interstitial) ui::keys(closeButton, {"Escape"});
        if (interstitial) {
            Object& go =
                button(card, "Continue", "button_primary", {150, -150}, {320, 96}, *this, close)
                    .object();
            go.transform.scale = {0.85f, 0.85f, 1};
            ui::keys(go, {"Space", "Return"});
            ui::label(go, "Label", "Continue", 34, {0, 0}, {300, 80}, ui::kInk);
        } else {
            // Only the video's card has a countdown; refreshOverlays() rewrites its text while the
            // video plays.
            ui::label(card, "Countdown", "", 24, {150, -150}, {400, 90}, ui::kMuted);
        }
    }
    showOnBanner(houseAd(0));
    // Applies the flags to the overlays just built, so those with nothing to show are hidden from
    // the start.
    refreshOverlays();
}

void AdService::onDestroy() {
    Running::release(*this);
}

void AdService::setHouseAds(std::vector<HouseAd> ads) {
    houseAds_ = std::move(ads);
    // Before awake() there is no banner yet and the list is just kept. A card already on screen
    // keeps the ad it was filled with.
    if (object().find("Banner")) showOnBanner(houseAd(bannerTurn_));
}

const HouseAd& AdService::houseAd(int turn) const {
    static const HouseAd kOwnName{"", "Till Time", "Thanks for playing!", "Till Time"};
    // The fallback is static, so the returned reference stays valid. A reference into houseAds_
    // lasts only until setHouseAds() replaces the list.
    if (houseAds_.empty()) return kOwnName;
    // Turns wrap round the list: with 3 ads, turn 7 shows ad 1. Callers can therefore count up
    // without a limit.
    return houseAds_[static_cast<std::size_t>(turn) % houseAds_.size()];
}

void AdService::showOnBanner(const HouseAd& ad) {
    Object* banner = object().find("Banner");
    if (!banner) return;
    setPicture(*banner->find("Picture"), ad.picture);
    setText(*banner->find("Title"), ad.title);
    setText(*banner->find("Line"), ad.line);
    // Restarts both the fade-in and the 8 seconds until the next ad, which animate() measures from
    // here.
    bannerShownAt_ = object().world().time().unscaledTime;
}

void AdService::showOnCard(Object& overlay, const HouseAd& ad) {
    Object& card = *overlay.find("Card");
    setText(*card.find("Title"), ad.title);
    setPicture(*card.find("Picture"), ad.picture);
    setText(*card.find("Body"), ad.line);
}

// Sets visibility from the flags alone, so it can be called at any time and as often as needed. A
// method that changes one of those flags has to call it for the change to show.
void AdService::refreshOverlays() {
    const bool visible = showBannersAndInterstitials;
    if (Object* banner = object().find("Banner"))
        banner->setActive(visible && bannerPlacement_ >= 0);
    if (Object* inter = object().find("Interstitial"))
        inter->setActive(visible && interstitialShown_);
    if (Object* video = object().find("RewardedVideo")) {
        video->setActive(videoPlaying_);  // the player chose to watch it: shown even with --no-ads
        if (Object* countdown = video->find("Card/Countdown")) {
            // Rounds up, so 4.2 seconds left reads as 5 and 0 appears only once the time is up.
            // The max keeps a late frame from showing a negative number.
            const double left = std::max(0.0, videoEndsAt_ - object().world().time().unscaledTime);
            setText(*countdown, "Your reward in " +
                                    std::to_string(static_cast<int>(std::ceil(left))) +
                                    " s\nClosing now gives no reward.");
        }
    }
    for (IconAd& icon : iconAds_)
        if (Object* tile = icon.tile.get()) tile->setActive(visible);
}

// Gentle motion on real time, so that ads move while the game is paused: the banner's picture
// bobs and the next house ad fades in every few seconds, cards pop in, icon tiles sway.
void AdService::animate() {
    const double now = object().world().time().unscaledTime;
    if (Object* banner = object().find("Banner"); banner && banner->activeSelf()) {
        // A hidden banner does not turn, but its time still counts: one hidden by the general
        // switch for over 8 seconds moves to the next ad as soon as it is back.
        if (now - bannerShownAt_ >= kBannerTurnSeconds) showOnBanner(houseAd(++bannerTurn_));
        const float fade = ramp(now, bannerShownAt_, kFadeSeconds);
        Object& picture = *banner->find("Picture");
        picture.transform.position.y = 3 * wave(now, 2.2, 0);
        picture.transform.euler.z = 5 * wave(now, 3.1, 0.25f);
        picture.get<Image>()->color = Color::white().withAlpha(fade);
        banner->find("Title")->get<Text>()->color = ui::kInk.withAlpha(fade);
        // The title slides in with the fade, from x = -160 to its resting place at -176, the
        // position awake() gave it.
        banner->find("Title")->transform.position.x = -176 + 16 * (1 - fade);
        banner->find("Line")->get<Text>()->color = ui::kMuted.withAlpha(fade);
    }
    for (const char* name : {"Interstitial", "RewardedVideo"}) {
        Object* overlay = object().find(name);
        if (!overlay || !overlay->activeSelf()) continue;
        const double since =
            std::string_view(name) == "Interstitial" ? interstitialShownAt_ : videoShownAt_;
        // The card starts at 0.8 of its size, reaches about 1.018 halfway through the 0.3 seconds
        // and settles at 1.
        const float pop = 0.8f + 0.2f * backOut(ramp(now, since, kPopSeconds));
        overlay->find("Card")->transform.scale = {pop, pop, 1};
        Object& picture = *overlay->find("Card/Picture");
        picture.transform.position.y = -6 + 6 * wave(now, 2.4, 0);
        picture.transform.euler.z = 3 * wave(now, 3.6, 0.25f);
    }
    // Entries whose tile is gone must be dropped first, because the loop below uses each tile
    // without a check.
    std::erase_if(iconAds_, [](const IconAd& icon) { return !icon.tile; });
    for (const IconAd& icon : iconAds_) {
        Object& tile = *icon.tile.get();
        tile.transform.euler.z = 4 * wave(now, 2.6, icon.phase);
        // The size swings between 0.965 and 1.035.
        const float breathe = 1 + 0.035f * wave(now, 1.3, icon.phase);
        tile.transform.scale = {breathe, breathe, 1};
    }
}

void AdService::initialize(bool userConsent) {
    initialized_ = true;
    userConsent_ = userConsent;
    traceArg("initialize", userConsent ? "consent" : "no consent");
}

void AdService::addTestDevice(const std::string& id) {
    traceArg("addTestDevice", id);
}

void AdService::showBanner(int placement) {
    // Only a banner that was down moves on to the next ad. One already up keeps its ad and its
    // timer, and just takes the new placement.
    if (bannerPlacement_ < 0) showOnBanner(houseAd(++bannerTurn_));
    bannerPlacement_ = placement;
    trace("showBanner", placement);
    refreshOverlays();
}

void AdService::hideBanner() {
    bannerPlacement_ = -1;
    trace("hideBanner", -1);
    refreshOverlays();
}

void AdService::showInterstitial(int placement) {
    // A request while the interstitial is open is traced but neither changes the ad nor replays
    // the pop.
    if (!interstitialShown_) {
        if (Object* overlay = object().find("Interstitial"))
            showOnCard(*overlay, houseAd(interstitialTurn_++));
        interstitialShownAt_ = object().world().time().unscaledTime;
    }
    interstitialShown_ = true;
    trace("showInterstitial", placement);
    refreshOverlays();
}

void AdService::CloseInterstitial() {
    // A second close, such as a tap and a key together, does nothing and leaves no second trace.
    if (!interstitialShown_) return;
    interstitialShown_ = false;
    trace("closeInterstitial", -1);
    refreshOverlays();
}

// Only leaves a trace: showRewardedVideo() does not depend on an earlier load.
void AdService::loadRewardedVideo(int placement) {
    trace("loadRewardedVideo", placement);
}

void AdService::showRewardedVideo(int placement) {
    // Traced before the check, so a request refused because a video is playing is recorded too.
    trace("showRewardedVideo", placement);
    if (videoPlaying_) return;  // one video at a time
    videoPlaying_ = true;
    videoPlacement_ = placement;
    videoShownAt_ = object().world().time().unscaledTime;
    videoEndsAt_ = videoShownAt_ + rewardedVideoSeconds;
    // Videos and interstitials share one counter, so an ad shown on one is followed by the next in
    // the list on the other.
    if (Object* overlay = object().find("RewardedVideo"))
        showOnCard(*overlay, houseAd(interstitialTurn_++));
    refreshOverlays();
}

// Closing early clears the flag before update() can see the time run out, so the watched handlers
// are not called and there is no reward.
void AdService::CloseRewardedVideo() {
    if (!videoPlaying_) return;
    videoPlaying_ = false;
    trace("closeRewardedVideo", videoPlacement_);
    refreshOverlays();
}

Object* AdService::iconAdIn(const Object& placeholder, int placement) const {
    for (const IconAd& icon : iconAds_) {
        Object* tile = icon.tile.get();
        // A tile being destroyed can still be in the list, so it is skipped; otherwise a removal
        // followed by a new request could pick the dying tile. Placement and parent must both
        // match, since two placeholders may use the same placement.
        if (tile && !tile->destroyPending() && icon.placement == placement &&
            tile->parent() == &placeholder)
            return tile;
    }
    return nullptr;
}

void AdService::showIconAd(int placement, Object* placeholder) {
    trace("showIconAd", placement);
    if (!placeholder) return;
    if (Object* old = iconAdIn(*placeholder, placement)) old->destroy();  // one tile per slot
    // The placement also picks the ad: with 3 house ads, placement 4 shows ad 1.
    const HouseAd& ad = houseAd(placement);
    Object& tile =
        ui::pictureOrPlain(*placeholder, "IconAd", ad.picture, {0, 0}, {104, 104}, Color::white())
            .object();
    Image& badge =
        ui::pictureOrPlain(tile, "Badge", "", {36, 42}, {34, 20}, ui::kInk.withAlpha(0.75f));
    ui::label(badge.object(), "Label", "Ad", 14, {0, 0}, {34, 20}, Color::white());
    Text& label = ui::label(tile, "Label", ad.label, 20, {0, -70}, {180, 28}, ui::kInk);
    label.outline = Color::white();
    // Sets the tiles out of step with one another: the first entry in the list gets 0, the second
    // 0.37 of a turn, the third 0.74.
    const float phase = static_cast<float>(iconAds_.size()) * 0.37f;
    iconAds_.push_back({&tile, placement, phase});
    // refreshOverlays() is not called here, so the new tile takes the general switch directly.
    tile.setActive(showBannersAndInterstitials);
}

void AdService::destroyIconAd(int placement, Object* placeholder) {
    trace("destroyIconAd", placement);
    if (!placeholder) return;
    // With no live tile to match, nothing happens, so a slot that is disabled and then destroyed
    // may ask twice.
    if (Object* tile = iconAdIn(*placeholder, placement)) tile->destroy();
}

// Keep the returned id: removeRewardedVideoWatched() needs it to take the handler off again. The
// handler runs each time a video plays to its end.
int AdService::onRewardedVideoWatched(std::function<void()> handler) {
    return watched_.add(std::move(handler));
}

void AdService::removeRewardedVideoWatched(int id) {
    watched_.remove(id);
}

void AdService::update() {
    animate();
    if (!videoPlaying_) return;
    if (object().world().time().unscaledTime < videoEndsAt_) {
        // Called on every update of a playing video to keep the countdown current.
        refreshOverlays();
        return;
    }
    // The flag is cleared before the handlers run, so a handler can start another video; with the
    // flag still set, showRewardedVideo() would refuse it.
    videoPlaying_ = false;
    trace("rewardedVideoWatched", videoPlacement_);
    refreshOverlays();
    const auto subscribers = watched_;  // a handler may unsubscribe
    subscribers.call();
}

}  // namespace tilltime
