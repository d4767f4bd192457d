// A black veil over the whole view drawn over another veil, with pictures between the two (rays
// turning behind a won level's card, and an ad's dimmed screen over it all): drawn straight
// after the first veil instead, and what lay between darkened as the black veil would have
// darkened it. Blending is linear, so the pixels are the same to a rounding; and the two veils
// then begin frame after frame alike, kept and copied back in, so that the black one is not
// blended again over everything that changes under it in each frame.
#include <algorithm>

#include "backends/sdl/painter_colour.hpp"
#include "backends/sdl/sdl_painter.hpp"

namespace tilltime::sdl {

namespace {

// Frames running that what lies between the two veils stays as it was before the black veil is
// drawn where it stands again: a twinkle now and then does not fold and unfold the frame.
constexpr int kStillBetweenToUnfold = 30;

}  // namespace

std::optional<SDL_Color> SdlPainter::veilOf(const DrawCommand& c) {
    if (c.kind != DrawKind::Quad || c.clip >= 0 || c.angle != 0 || !overTheView(placedAt(c)))
        return std::nullopt;
    SDL_Color colour = bytesOf(c.color);
    if (c.texture >= 0) {  // a picture of one colour, filled as that colour tinted
        const Picture* p = sprite(c.texture);
        if (!p || !p->plain) return std::nullopt;
        colour = tintedBytes(*p->plain, c.color);
    }
    if (colour.a == 0 || colour.a == 255) return std::nullopt;
    return colour;
}

const DrawList& SdlPainter::withVeilsFolded(const DrawList& list) {
    // The last veil over the whole view, and the one before it.
    std::optional<std::size_t> last, before;
    std::optional<SDL_Color> lastColour;
    for (std::size_t i = list.size(); i-- > 0;)
        if (const auto colour = veilOf(list.commands[i])) {
            if (last) {
                before = i;
                break;
            }
            last = i;
            lastColour = colour;
        }
    const std::optional<DrawCommand> veilBefore = std::move(lastVeil_);
    const bool foldedBefore = foldedLast_;
    lastVeil_.reset();
    foldedLast_ = false;
    if (!last) return list;
    const DrawCommand& veil = list.commands[*last];
    lastVeil_ = veil;
    // Not while it fades in or out: each step would darken what lies between anew, and copy it
    // anew in that colour.
    const bool black = lastColour->r == 0 && lastColour->g == 0 && lastColour->b == 0;
    if (!before || *last == *before + 1 || !black || !veilBefore || !(*veilBefore == veil)) {
        framesStillBetween_ = kStillBetweenToUnfold;
        return list;
    }

    const float keep = 1.0f - static_cast<float>(lastColour->a) / 255.0f;
    const auto darkened = [keep](Color c) {
        return Color{c.r * keep, c.g * keep, c.b * keep, c.a};
    };
    folded_.background = list.background;
    folded_.clips = list.clips;
    folded_.texts = list.texts;
    folded_.commands.assign(list.commands.begin(), list.commands.begin() + *before + 1);
    folded_.commands.push_back(veil);
    for (std::size_t i = *before + 1; i < *last; ++i) {
        DrawCommand c = list.commands[i];
        c.color = darkened(c.color);
        // A text's outline takes its colour from its run.
        if (c.kind == DrawKind::Text && c.text >= 0 &&
            list.texts[static_cast<std::size_t>(c.text)].outlineWidth > 0) {
            TextRun run = list.texts[static_cast<std::size_t>(c.text)];
            run.outline = darkened(run.outline);
            c.text = static_cast<int>(folded_.texts.size());
            folded_.texts.push_back(std::move(run));
        }
        folded_.commands.push_back(c);
    }
    folded_.commands.insert(folded_.commands.end(), list.commands.begin() + *last + 1,
                            list.commands.end());
    // Only while what lies between changes (rays turning): where it stays as it was, the frame
    // unfolded is kept whole up to the black veil, which costs less still.
    const auto changedBetween = [&] {
        if (!last_ || last_->size() != list.size()) return true;
        const DrawList& was = *last_;
        // Where the last frame had them: darkened after the black veil, or as they are.
        const DrawList& now = foldedBefore ? folded_ : list;
        const std::size_t from = *before + (foldedBefore ? 2 : 1);
        for (std::size_t k = from; k < from + (*last - *before - 1); ++k)
            if (!sameDrawing(was, was.commands[k], now, now.commands[k])) return true;
        return false;
    };
    framesStillBetween_ =
        changedBetween() ? 0 : std::min(framesStillBetween_, kStillBetweenToUnfold - 1) + 1;
    if (framesStillBetween_ >= kStillBetweenToUnfold) return list;
    foldedLast_ = true;
    return folded_;
}

}  // namespace tilltime::sdl
