/*
 * Lends the fonts and pictures to the world's services for as long as the object lives, and paints
 * a draw list offscreen for screenshots.
 */
#include "backends/sdl/graphics.hpp"

#include "backends/sdl/offscreen.hpp"
#include "engine/render/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/world.hpp"

namespace tilltime::sdl {

Graphics::Graphics(World& world)
    : world_(world), fonts_(world.log()), source_(fonts_, world.log()) {
    world_.service<Assets>().setSource(&source_);
    connectTextMetrics(world_.service<TextMetrics>(), fonts_);
}

Graphics::~Graphics() {
    // The world must still be alive here. Without these resets its services would go on using
    // fonts_ and source_, which are destroyed right after this body.
    world_.service<Assets>().setSource(nullptr);
    world_.service<TextMetrics>().setMeasure({});
    world_.service<TextMetrics>().setLineHeight({});
}

bool Graphics::saveScreenshot(bool framePainted, const std::string& file, std::string& error) {
    Renderer& renderer = world_.service<Renderer>();
    const DrawList& list = framePainted ? renderer.lastList() : renderer.build();
    Offscreen picture(source_);
    if (!picture.ok()) {
        error = "cannot draw offscreen: " + picture.error();
        return false;
    }
    picture.draw(list);
    return picture.savePng(file, error);
}

}  // namespace tilltime::sdl
