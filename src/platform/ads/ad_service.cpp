#include "platform/ads/ad_service.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/assets.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {

Ref<AdService>& running() {
    static Ref<AdService> instance;  // the service's own class-wide handle
    return instance;
}

// A picture from the game's art when it has one, else a plain rectangle.
Image& addImage(Object& o, std::string_view sprite, Vec2 size, Color color) {
    Image& image = o.add<Image>();
    if (Assets* assets = o.world().findService<Assets>(); assets && assets->has(sprite))
        image.sprite = assets->sprite(sprite);
    image.size = size;
    image.color = color;
    return image;
}

Text& addText(Object& o, std::string text, int fontSize, Vec2 size, Color color) {
    Text& t = o.add<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.size = size;
    t.color = color;
    t.bold = true;
    return t;
}

constexpr Color kInk = Color::hex(0x2D2A32);

}  // namespace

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
    return running().get();
}

AdService& AdService::ensure(World& world) {
    if (AdService* ads = Instance()) return *ads;
    Object& o = world.createObject("AdService");
    o.keepAlive();
    AdService& ads = o.add<AdService>();
    running() = &ads;  // also while a scene is being built, before it wakes
    return ads;
}

void AdService::setShowBannersAndInterstitials(bool show) {
    showBannersAndInterstitials = show;
    refreshOverlays();
}

void AdService::trace(std::string_view op, int placement) const {
    Json fields;
    fields.field("op", op);
    if (placement >= 0) fields.field("placement", placement);
    object().world().trace().emit("ad", fields);
}

void AdService::traceArg(std::string_view op, const std::string& arg) const {
    object().world().trace().emit("ad", Json().field("op", op).field("arg", arg));
}

void AdService::awake() {
    if (running() && running().get() != this) {
        // One service per run: a second one (a scene that brings its own) steps aside.
        object().destroy();
        return;
    }
    running() = this;
    Canvas& canvas = object().get<Canvas>() ? *object().get<Canvas>() : object().add<Canvas>();
    canvas.sortingOrder = 1000;

    const float h = ReferenceView::kHeight;
    Object& banner = object().createChild("Banner");
    banner.transform.position = {0, -h / 2 + 32, 0};
    addImage(banner, "banner_strip", {ReferenceView::kWidth, 64}, Color::hex(0xECECEC));
    Object& bannerText = banner.createChild("Label");
    addText(bannerText, "Ad", 24, {1200, 56}, Color::hex(0x6B6B73));

    for (const char* name : {"Interstitial", "RewardedVideo"}) {
        Object& overlay = object().createChild(name);
        addImage(overlay.createChild("Veil"), "veil", {ReferenceView::kWidth, h},
                 Color::black().withAlpha(0.6f));
        Object& card = overlay.createChild("Card");
        addImage(card, "panel", {720, 520}, Color::white());
        Object& title = card.createChild("Title");
        title.transform.position = {0, 215, 0};
        addText(title, "Advertisement", 40, {640, 70}, Color::white());
        Object& body = card.createChild("Body");
        addText(body, "", 34, {620, 200}, kInk);
        Object& close = card.createChild("Close");
        close.transform.position = {0, -185, 0};
        addImage(close, "button_primary", {320, 96}, Color::white());
        Button& button = close.add<Button>();
        button.onClick.add(*this, std::string(name) == "Interstitial" ? "CloseInterstitial"
                                                                      : "CloseRewardedVideo");
        addText(close.createChild("Label"), "Close", 34, {300, 80}, kInk);
    }
    refreshOverlays();
}

void AdService::onDestroy() {
    if (running().get() == this) running().reset();
}

void AdService::refreshOverlays() {
    const bool visible = showBannersAndInterstitials;
    if (Object* banner = object().find("Banner")) {
        banner->setActive(visible && bannerPlacement_ >= 0);
        if (Text* t = banner->find("Label")->get<Text>())
            t->text = "Ad  ·  banner " + std::to_string(bannerPlacement_) + "  ·  your ad here";
    }
    if (Object* inter = object().find("Interstitial")) {
        inter->setActive(visible && interstitialShown_);
        if (Text* t = inter->find("Card/Body")->get<Text>())
            t->text = "A full-screen ad would play here.";
    }
    if (Object* video = object().find("RewardedVideo")) {
        video->setActive(videoPlaying_);  // the player chose to watch it: shown even with --no-ads
        if (Text* t = video->find("Card/Body")->get<Text>()) {
            const double left = std::max(0.0, videoEndsAt_ - object().world().time().unscaledTime);
            t->text = "Your reward comes in " + std::to_string(static_cast<int>(std::ceil(left))) +
                      " s\nClosing now gives no reward.";
        }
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
    interstitialShown_ = true;
    trace("showInterstitial", placement);
    refreshOverlays();
}

void AdService::CloseInterstitial() {
    if (!interstitialShown_) return;
    interstitialShown_ = false;
    trace("closeInterstitial", -1);
    refreshOverlays();
}

void AdService::loadRewardedVideo(int placement) {
    trace("loadRewardedVideo", placement);
}

void AdService::showRewardedVideo(int placement) {
    trace("showRewardedVideo", placement);
    if (videoPlaying_) return;  // one video at a time
    videoPlaying_ = true;
    videoPlacement_ = placement;
    videoEndsAt_ = object().world().time().unscaledTime + rewardedVideoSeconds;
    refreshOverlays();
}

void AdService::CloseRewardedVideo() {
    if (!videoPlaying_) return;
    videoPlaying_ = false;
    trace("closeRewardedVideo", videoPlacement_);
    refreshOverlays();
}

void AdService::showIconAd(int placement, Object* /*placeholder*/) {
    trace("showIconAd", placement);
}

void AdService::destroyIconAd(int placement) {
    trace("destroyIconAd", placement);
}

int AdService::onRewardedVideoWatched(std::function<void()> handler) {
    watched_.push_back({nextId_, std::move(handler)});
    return nextId_++;
}

void AdService::removeRewardedVideoWatched(int id) {
    std::erase_if(watched_, [id](const Subscriber& s) { return s.id == id; });
}

void AdService::update() {
    if (!videoPlaying_) return;
    if (object().world().time().unscaledTime < videoEndsAt_) {
        refreshOverlays();
        return;
    }
    videoPlaying_ = false;
    trace("rewardedVideoWatched", videoPlacement_);
    refreshOverlays();
    const std::vector<Subscriber> subscribers = watched_;  // a handler may unsubscribe
    for (const Subscriber& s : subscribers) s.handler();
}

}  // namespace tilltime
