#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/handle.hpp"
#include "engine/listeners.hpp"
#include "platform/ads/house_ad.hpp"

namespace tilltime {

// Our local stand-in for an ad mediation service. It lives on a scene object kept alive across
// scene loads (its presence is what the game tests), records every request in the trace as an
// "ad" line and shows it on screen: a banner strip, an interstitial with a close button, icon
// ads in the scene's placeholders, and a rewarded video that counts down and reports "watched"
// only when it ran to its end. What it shows are the game's own house ads; the placement
// numbers appear only in the trace.
class AdService : public Behaviour<AdService> {
  public:
    static constexpr std::string_view kType = "AdService";
    // How the game names the service in its log lines.
    static constexpr std::string_view kShortName = "LocalAds";
    static void describe(OpTable& t);

    // The running service, or nullptr: the game tests for it before every request.
    static AdService* Instance();
    // The running service, made (on a root object kept alive across scene loads) if there is
    // none yet.
    static AdService& ensure(World& world);

    bool showBannersAndInterstitials = true;  // off with --no-ads (icon ads too)
    float rewardedVideoSeconds = 5;

    void setShowBannersAndInterstitials(bool show);
    // The ads it promotes, in turn; with none it shows the game's name alone.
    void setHouseAds(std::vector<HouseAd> ads);
    const std::vector<HouseAd>& houseAds() const { return houseAds_; }
    void initialize(bool userConsent);
    void addTestDevice(const std::string& id);
    void showBanner(int placement);
    void hideBanner();
    void showInterstitial(int placement);
    void loadRewardedVideo(int placement);
    void showRewardedVideo(int placement);
    // An icon ad is a small tile made as a child of the placeholder; destroying it removes the
    // tile of that placement from that placeholder.
    void showIconAd(int placement, Object* placeholder);
    void destroyIconAd(int placement, Object* placeholder);

    // The watched-to-the-end event: returns an id for unsubscribing.
    int onRewardedVideoWatched(std::function<void()> handler);
    void removeRewardedVideoWatched(int id);

    bool initialized() const { return initialized_; }
    // The consent of the last initialisation (nothing before the first).
    std::optional<bool> userConsent() const { return userConsent_; }
    bool bannerShown() const { return bannerPlacement_ >= 0; }
    int bannerPlacement() const { return bannerPlacement_; }
    bool interstitialShown() const { return interstitialShown_; }
    bool rewardedVideoPlaying() const { return videoPlaying_; }
    // The icon-ad tile of a placement in a placeholder, or nullptr.
    Object* iconAdIn(const Object& placeholder, int placement) const;

    // The on-screen buttons of the overlays.
    void CloseInterstitial();
    void CloseRewardedVideo();  // before its end: nothing is rewarded

    void awake() override;
    void onDestroy() override;
    void update() override;

  private:
    void trace(std::string_view op, int placement) const;
    void traceArg(std::string_view op, const std::string& arg) const;
    void refreshOverlays();
    const HouseAd& houseAd(int turn) const;
    void showOnBanner(const HouseAd& ad);
    void showOnCard(Object& overlay, const HouseAd& ad);
    void animate();

    struct IconAd {
        Ref<Object> tile;
        int placement;
        float phase;  // so that two tiles on a screen do not move in step
    };
    std::vector<HouseAd> houseAds_;
    std::vector<IconAd> iconAds_;
    int bannerTurn_ = 0;
    int interstitialTurn_ = 0;
    double bannerShownAt_ = 0;
    double interstitialShownAt_ = 0;
    double videoShownAt_ = 0;

    bool initialized_ = false;
    std::optional<bool> userConsent_;
    int bannerPlacement_ = -1;
    bool interstitialShown_ = false;
    bool videoPlaying_ = false;
    int videoPlacement_ = -1;
    double videoEndsAt_ = 0;
    Listeners<std::function<void()>> watched_;
};

}  // namespace tilltime
