/*
 * Runs the level clock and turns the time left into stars. TimeSetting fills the clock, Timer
 * drains it each frame and offers the revive once, and Revive refills it and lets that offer come
 * again. The Constants flags shared with the screen decide whether time passes.
 */
#include "game/level/count_down.hpp"

#include <cmath>
#include <cstdio>

#include "engine/world.hpp"
#include "game/level/ui_helper.hpp"
#include "game/state/constants.hpp"

namespace tilltime {

void CountDown::describe(OpTable& t) {
    t.add<&CountDown::TimeSetting>("TimeSetting");
    t.add<&CountDown::Timer>("Timer");
    t.add<&CountDown::Revive>("Revive");
    t.add<&CountDown::OnCompletionStars>("OnCompletionStars");
    t.add<&CountDown::StarOne>("StarOne");
    t.add<&CountDown::StarTwo>("StarTwo");
    t.add<&CountDown::StarThree>("StarThree");
}

float CountDown::levelTime(int levelNumber) {
    if (levelNumber >= 1 && levelNumber <= 9) return 1500;
    if (levelNumber == 10) return 1400;
    if (levelNumber == 11 || levelNumber == 12) return 3000;
    return 1000;  // 13 to 20, and any other level number
}

void CountDown::start() {
    isZeroTimer_ = false;
    TimeSetting();
    Instance = this;
}

void CountDown::TimeSetting() {
    const float t = levelTime(Constants::LevelNumber);
    // Both values are set together because the star rating divides one by the other.
    timer = t;
    totalTime_ = t;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(t));
    log().info(std::string("Level Time  ") + buf);
}

void CountDown::Timer() {
    if (isZeroTimer_) return;
    if (Constants::isLevelFailed || Constants::isLevelPaused || Constants::isLevelCompleted) return;
    if (UIHelper::objectiveShowing()) return;  // the player is reading how to play
    if (timer > 0) {
        timer -= static_cast<float>(time().deltaTime);
        // Both parts are rounded down: 125.7 seconds left shows as 02:05.
        const float minutes = std::floor(timer / 60.0f);
        const float seconds = std::floor(std::fmod(timer, 60.0f));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02.0f:%02.0f", static_cast<double>(minutes),
                      static_cast<double>(seconds));
        if (Text* t = textObj.get()) t->text = buf;
    }
    if (timer <= 1 && !loopingStopCheck_) {
        // Both flags latch here, so the offer is made once and the clock stands until Revive
        // clears them.
        isZeroTimer_ = true;
        loopingStopCheck_ = true;
        Constants::isLevelFailedTime = true;
        if (UIHelper* ui = UIHelper::Instance.get()) ui->Revive();
    }
}

void CountDown::Revive() {
    TimeSetting();
    isZeroTimer_ = false;
    loopingStopCheck_ = false;
    Constants::isLevelFailedTime = false;
}

void CountDown::OnCompletionStars() {
    // The share of time left in percent. Of 1500 seconds, 800 left is about 53 and earns three
    // stars, 400 is about 27 and earns two, and exactly 375 is 25 and earns one.
    const float p = timer / totalTime_ * 100.0f;
    int rating = 1;
    if (p > 50) {
        log().info("3Stars");
        invoke("StarOne", 0.5);
        invoke("StarTwo", 1.0);
        invoke("StarThree", 1.5);
        rating = 3;
    } else if (p > 25) {
        log().info("2Stars");
        invoke("StarOne", 0.5);
        invoke("StarTwo", 1.5);
        rating = 2;
    } else {
        log().info("1Stars");
        invoke("StarOne", 0.5);
    }
    Constants::StarCount = rating;
    const std::string key = "Stars" + std::to_string(Constants::LevelNumber);
    // Only a better rating is stored, so replaying a level badly keeps its best stars.
    if (world().prefs().get(key) < rating) world().prefs().set(key, rating);
}

namespace {
void showStar(const std::vector<Ref<Object>>& stars, std::size_t index) {
    // A star missing from the list or the scene is skipped.
    if (index < stars.size())
        if (Object* star = stars[index].get()) star->setActive(true);
}
}  // namespace

void CountDown::StarOne() {
    showStar(Stars, 0);
}
void CountDown::StarTwo() {
    showStar(Stars, 1);
}
void CountDown::StarThree() {
    showStar(Stars, 2);
}

}  // namespace tilltime
