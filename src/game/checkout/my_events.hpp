#pragma once

#include <string>

#include "engine/scene_event.hpp"
#include "engine/world.hpp"

namespace tilltime {

// A relay that fires scene-configured calls when its object is enabled or disabled, or when an
// object of a given name enters or leaves its trigger area.
class MyEvents : public Behaviour<MyEvents> {
  public:
    static constexpr std::string_view kType = "MyEvents";

    SceneEvent Enable;
    SceneEvent Disable;
    std::string Name;
    SceneEvent TriggerEvent;
    SceneEvent TriggerExit;
    SceneEvent TriggerEnterWrong;
    bool CheckOthers = false;

    void onEnable() override { Enable.fire(); }
    void onDisable() override { Disable.fire(); }
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};

}  // namespace tilltime
