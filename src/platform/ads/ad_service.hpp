#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace tilltime {

// Our local stand-in for an ad mediation service. It lives on a scene object kept alive across
// scene loads (its presence is what the game tests), records every request in the trace as an
// "ad" line and shows it on screen: a banner strip, an interstitial with a close button, and a
// rewarded video that counts down and reports "watched" only when it ran to its end.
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

    bool showBannersAndInterstitials = true;  // off with --no-ads
    float rewardedVideoSeconds = 5;

    void setShowBannersAndInterstitials(bool show);
    void initialize(bool userConsent);
    void addTestDevice(const std::string& id);
    void showBanner(int placement);
    void hideBanner();
    void showInterstitial(int placement);
    void loadRewardedVideo(int placement);
    void showRewardedVideo(int placement);
    void showIconAd(int placement, Object* placeholder);
    void destroyIconAd(int placement);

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

    bool initialized_ = false;
    std::optional<bool> userConsent_;
    int bannerPlacement_ = -1;
    bool interstitialShown_ = false;
    bool videoPlaying_ = false;
    int videoPlacement_ = -1;
    double videoEndsAt_ = 0;
    struct Subscriber {
        int id;
        std::function<void()> handler;
    };
    std::vector<Subscriber> watched_;
    int nextId_ = 1;
};

}  // namespace tilltime
