#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/handle.hpp"
#include "engine/object.hpp"

namespace tilltime {

// An effect template: makes one copy of the effect in the scene (where and how is the
// scene's) and returns it. Copies tagged "Effects" are the ones the next choice removes.
using EffectTemplate = std::function<Object*(World&)>;

// Puts up the star and background effects chosen by four settings: each change removes every
// object tagged "Effects", makes a copy of the chosen background effect (0: none) and of the
// chosen star effect of the chosen star look (0 to 4; any other look: none), and tells the
// star revealer made last how many stars to show.
class vfxController : public Behaviour<vfxController> {
  public:
    static constexpr std::string_view kType = "vfxController";
    // "ChangedStarImage", "ChangedStarFX", "ChangedLevel", "ChangedBgFx" (an int each) and
    // "PlayStarFX".
    static void describe(OpTable& t);

    static constexpr const char* kEffectsTag = "Effects";

    std::vector<EffectTemplate> starFx01Prefabs, starFx02Prefabs, starFx03Prefabs, starFx04Prefabs,
        starFx05Prefabs;
    std::vector<Ref<Object>> DesStarFxObjs;
    std::vector<EffectTemplate> bgFxPrefabs;
    int currentStarImage = 0;
    int currentStarFx = 0;
    int currentLevel = 0;
    int currentBgFx = 0;

    void ChangedStarImage(int i);
    void ChangedStarFX(int i);
    void ChangedLevel(int i);
    void ChangedBgFx(int i);
    void PlayStarFX();

    void start() override;

  private:
    const std::vector<EffectTemplate>* starLook(int look) const;
    // A copy of `templates[index]`; an index the scene did not fill makes none.
    void copy(const std::vector<EffectTemplate>& templates, int index);
};

}  // namespace tilltime
