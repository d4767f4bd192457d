/*
 * Attaches ad and analytics calls to a screen that is already built. Click hooks find their button
 * by path, and icon ads get a manager, a full set of placeholders and one slot per requested
 * place.
 */
#include "scenes/common/service_hooks.hpp"

#include "engine/ui/button.hpp"
#include "game/services/icon_ad_manager.hpp"
#include "game/services/icon_ad_slot.hpp"

namespace tilltime::ui {

namespace {

// Where each position's placeholder stands when no slot moves it, in PositionLocation order.
constexpr Vec2 kAnchors[kPositionLocations] = {{0, 250},  {-540, 250},  {540, 250},
                                               {0, 0},    {-540, 0},    {540, 0},
                                               {0, -230}, {-540, -230}, {540, -230}};

}  // namespace

void onClickOf(Object& root, std::string_view path, Component& target, std::string_view op) {
    // A missing object and an object without a button end in the same logged error.
    Object* o = root.find(path);
    Button* button = o ? o->get<Button>() : nullptr;
    if (!button) {
        root.world().log().error("No button " + std::string(path) + " under " + root.name() +
                                 " for the ad and analytics hooks");
        return;
    }
    button->onClick.add(target, op);
}

void addIconAds(Object& canvas, std::initializer_list<IconAdPlace> slots) {
    // The manager wakes before the slots that follow it, so they find it.
    Object& ads = canvas.createChild("IconAds");
    IconAdManager& manager = ads.add<IconAdManager>();
    // Pushed in index order, so objs[i] belongs to the position with value i, which the lookup
    // below depends on.
    for (int i = 0; i < kPositionLocations; ++i) {
        Object& place = ads.createChild("Place" + std::to_string(i));
        place.transform.position = {kAnchors[i].x, kAnchors[i].y, 0};
        manager.objs.push_back(&place);
    }
    for (const IconAdPlace& slot : slots) {
        // The position is used directly as an index and must be below kPositionLocations. If two
        // slots name the same position, they share a placeholder and the later one decides where
        // it stands.
        Object& place = *manager.objs[static_cast<std::size_t>(slot.pos)];
        place.transform.position = {slot.at.x, slot.at.y, 0};
        IconAdSlot& s =
            ads.createChild("Slot" + std::to_string(static_cast<int>(slot.pos))).add<IconAdSlot>();
        s.pos = slot.pos;
        s.sceneIndex = slot.placement;
    }
}

}  // namespace tilltime::ui
