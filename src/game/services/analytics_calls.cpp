/*
 * Forwards each call to the analytics service, looked up anew every time; with none running, the
 * event is dropped, not kept for later.
 */
#include "game/services/analytics_calls.hpp"

namespace tilltime {

void initialiseAnalytics() {
    if (AnalyticsService* analytics = AnalyticsService::Instance()) analytics->initialise();
}

void sendProgression(AnalyticsService::Status status, const std::string& text) {
    if (AnalyticsService* analytics = AnalyticsService::Instance())
        analytics->progressionEvent(status, text);
}

}  // namespace tilltime
