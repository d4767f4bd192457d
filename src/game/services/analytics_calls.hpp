#pragma once

#include <string>

#include "platform/analytics/analytics_service.hpp"

namespace tilltime {

// What the analytics hooks send, each call going to the running analytics service; without
// one (a scene opened on its own in a test) nothing is sent.
void initialiseAnalytics();
void sendProgression(AnalyticsService::Status status, const std::string& text);

}  // namespace tilltime
