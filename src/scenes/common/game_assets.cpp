/*
 * Fills the world's asset and audio services. Drawn art and the app icon are added at once, while
 * sounds are only announced by name and rendered later in batches. Pictures of goods have a
 * separate loader that scenes call when they need it. Each loader checks for one marker sprite to
 * see whether it has already run.
 */
#include "scenes/common/game_assets.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/window_state.hpp"
#include "engine/render/assets.hpp"
#include "game/state/shop_facts.hpp"
#include "scenes/art/ad_art.hpp"
#include "scenes/art/app_icon.hpp"
#include "scenes/art/customer_art.hpp"
#include "scenes/art/menu_art.hpp"
#include "scenes/art/settings_art.hpp"
#include "scenes/art/shop_art.hpp"
#include "scenes/art/ui_art.hpp"
#include "scenes/sound/sound_bank.hpp"

namespace tilltime {

std::string goodSprite(int index, const char* use) {
    // Index 3 with "order" gives "good3_order".
    return "good" + std::to_string(index) + "_" + use;
}

void loadGameAssets(World& world) {
    Assets& assets = world.service<Assets>();
    // Works as a marker only while one of the art packs below adds a sprite of this name; without
    // it each call would load everything again.
    if (assets.has("aisle_wall")) return;

    for (const art::SvgAssets& pack : {art::shopArt(), art::uiArt(), art::customerArt(),
                                       art::menuArt(), art::adArt(), art::settingsArt()})
        for (const art::SvgAsset& a : pack) assets.addSvg(a.name, a.svg);

    const art::SvgAsset icon = art::appIcon();
    assets.addSvg(icon.name, icon.svg);
    world.service<WindowState>().iconSprite = icon.name;

    // The sounds are made meanwhile, on threads of their own: the first screen need not wait.
    Audio& audio = world.service<Audio>();
    for (const auto& batch : sound::soundBatches()) {
        std::vector<std::string> names;
        for (const sound::SoundRecipe& recipe : batch) names.emplace_back(recipe.name);
        // The batch is captured by copy because the job can outlive the loop and its list. Clips
        // come back in the same order as the names.
        audio.addLater(std::move(names), [batch] {
            std::vector<AudioClip> clips;
            for (const sound::SoundRecipe& recipe : batch) {
                sound::PcmClip clip = recipe.make();
                clips.push_back({std::move(clip.name), clip.sampleRate, std::move(clip.samples)});
            }
            return clips;
        });
    }
}

void loadGoodsPictures(World& world) {
    Assets& assets = world.service<Assets>();
    // The first sprite the loop below adds, so it stands for the whole set.
    if (assets.has(goodSprite(0, "wall"))) return;
    for (int i = 0; i < kGoodsCount; ++i) {
        const std::string_view emoji = kGoods[static_cast<std::size_t>(i)].emoji;
        assets.addEmoji(goodSprite(i, "wall"), emoji, GoodSizes::kWall);
        assets.addEmoji(goodSprite(i, "order"), emoji, GoodSizes::kOrder);
        assets.addEmoji(goodSprite(i, "trolley"), emoji, GoodSizes::kTrolley);
        assets.addEmoji(goodSprite(i, "counter"), emoji, GoodSizes::kCounter);
    }
    assets.addEmoji("emoji_cart", "🛒", 64);
    assets.addEmoji("emoji_receipt", "🧾", 64);
}

}  // namespace tilltime
