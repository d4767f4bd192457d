#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/queued_drawing.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/surface_source.hpp"
#include "backends/sdl/transformed_blit.hpp"
#include "engine/render/renderer.hpp"

namespace tilltime::sdl {

// Draws draw lists with an SDL renderer, in the reference view's pixels. Makes the renderer's
// textures from the source's surfaces on first use; renders each text once, in white, and
// tints it as it is drawn.
//
// Given the surface a software renderer draws into, pictures drawn unturned and unmirrored are
// blitted straight onto it from copies kept as runs (see-through pixels skipped, opaque ones
// copied), tinted and resized (smoothly) in advance: several times faster than the renderer's
// blending, which has no run-length path and slow ones for tints and sizes. Pictures whose size or
// turn keeps changing are drawn straight from the picture. Each frame is drawn only where it
// differs from the last; and when frame after frame begins with the same drawing under a veil over
// the whole view (a panel's dimmed screen), what that beginning drew is kept and copied back in,
// and mended where a little of it changes; a black veil over another, with pictures between, is
// drawn with the first, what lay between darkened. What a panel's opaque inside hides is not
// drawn under it. What a frame draws is queued as it is worked out, then drawn in bands of rows
// shared with helper threads.
class SdlPainter : public Painter {
  public:
    SdlPainter(SDL_Renderer* renderer, SurfaceSource& source, SDL_Surface* target = nullptr);
    // Clears and draws; the caller presents.
    void paint(const DrawList& list) override;
    // A frame that shows what the last one showed, not drawn: what has not been drawn for a
    // while is let go all the same.
    void idle();
    // The target's pixels no longer show the last frame (a window exposed): the next frame is
    // drawn whole.
    void invalidate();
    // Pictures drawn straight from the picture last frame (moving) are drawn again in the next
    // frame, even one like the last: at rest, they show as their copies.
    bool settling() const { return !straightBefore_.empty(); }

    // Texts rendered and kept right now, for tests.
    std::size_t cachedTexts() const { return texts_.size(); }
    // Turned or mirrored copies made so far, for tests.
    std::int64_t turnedCopiesMade() const { return turnedCopiesMade_; }
    // Resized copies made so far, for tests.
    std::int64_t resizedCopiesMade() const { return resizedCopiesMade_; }
    // Pictures made ready to be drawn straight so far, for tests.
    std::int64_t sampledPicturesMade() const { return sampledPicturesMade_; }
    // Pictures drawn straight from the picture so far, for tests.
    std::int64_t straightDrawings() const { return straightDrawings_; }
    // How many opaque pictures hid what lay under them in the last frame, for tests.
    std::size_t hidersLastFrame() const { return hiders_.size(); }
    // How many commands the kept beginning of frames shows (0: none kept), for tests.
    std::size_t keptCommands() const { return kept_ ? kept_->count : 0; }

  private:
    // A copy of a picture ready for blits: tinted, and resized, or turned and mirrored. A
    // turned copy is made once the same turn is drawn in two frames running, so that a picture
    // turning all the time is not copied afresh every frame: until then it is not made.
    struct Copy {
        Color color;
        int width = 0, height = 0;  // the size it shows at, or the picture's own size
        SDL_Rect part{};            // of the picture, when resized or turned
        float angle = 0;
        int flip = SDL_FLIP_NONE;
        SharedSurface rows;                      // an opaque copy, copied in rows
        std::shared_ptr<const RunPicture> runs;  // any other, blended run by run
        bool made() const { return rows || runs; }
        std::int64_t used = 0;   // the painted frame it was last drawn in
        std::int64_t since = 0;  // the first of the frames running it has been drawn in
    };
    // A picture (or a part of it) ready to be drawn at any size and turn, halved (smoothly)
    // `halvings` times.
    struct Sampled {
        std::shared_ptr<const SampledPicture> picture;
        SDL_Rect part{};
        int halvings = 0;
        std::int64_t used = 0;  // the painted frame it was last drawn in
    };
    // A picture in the forms it is drawn in. Its plain picture (white, at its own size) is
    // needed only while copies or a texture are made from it, and let go when it has not been
    // needed for a while: a sprite's is the source's, made again on demand; a text's is
    // rendered again from its run.
    struct Picture {
        int sprite = -1;               // the source's picture, for sprites
        const TextRun* run = nullptr;  // the text, for texts
        int outline = 0;               // the outline's width, for a text's outline
        SurfacePtr rendered;           // a text's plain picture, while it is kept
        bool holdsWhite = false;       // the plain picture is (or may be) held
        std::int64_t whiteUsed = 0;    // in ticks
        TexturePtr texture;
        std::int64_t textureUsed = 0;
        std::vector<Copy> copies;
        // Ready to be drawn at any size and turn, while its size or turn keeps changing.
        std::vector<Sampled> sampled;
        int width = 0, height = 0;
        bool tried = false;
        bool made = false;
        bool opaque = false;  // a backdrop without a see-through pixel
        SDL_Rect core{};      // of a big picture: a rectangle of it with no see-through pixel
        float reach = 0;      // of a big picture: how far from its middle it shows (0: unknown)
        // A small picture of one colour (the pixel that UI rectangles stretch): drawn unturned,
        // it is a filled rectangle of that colour, tinted.
        std::optional<SDL_Color> plain;
    };
    struct TextPictures {
        TextRun run;
        Picture fill, outline;
        std::int64_t used = 0;
        // The fill over the outline as one picture, in their colours: a turning outlined text
        // is drawn straight once a frame instead of twice.
        std::shared_ptr<const SampledPicture> together;
        Color togetherFill, togetherOutline;
        std::int64_t togetherUsed = 0;
    };

    Picture* sprite(int id);
    TextPictures* text(const TextRun& run);
    // The plain picture, made again when it was let go; nullptr when it cannot be made.
    SDL_Surface* whiteOf(Picture& p);
    SDL_Texture* textureOf(Picture& p);
    // A copy for blits, tinted, and resized to width x height (of `part`,
    // when given) unless that is its own size. With `waitForRepeat`, a picture drawn at another
    // size lately gets its resized copy only once the same size is asked for in a few frames
    // running: nullptr until then.
    const Copy* tinted(Picture& p, Color color, const SDL_Rect* part, int width, int height,
                       bool waitForRepeat);
    // A tinted copy of the picture (or its `part`) at width x height, turned by `angle` and
    // mirrored by `flip`; nullptr until the same turn has been asked for in two frames running.
    const Copy* turned(Picture& p, Color color, const SDL_Rect* part, int width, int height,
                       float angle, int flip);
    // The picture (or its `part`) ready to be drawn at any size and turn: halved (smoothly)
    // `halvings` times, for drawings smaller than half of it.
    std::shared_ptr<const SampledPicture> sampledOf(Picture& p, const SDL_Rect* part,
                                                    int halvings = 0);
    // Marks the copy drawn in this frame; whether it was drawn in the frames before without a
    // break (drawn again in the same frame, in another piece of it, does not count).
    bool seenBefore(Copy& copy) const {
        if (copy.used < frame_ - 1) copy.since = frame_;
        copy.used = frame_;
        return copy.since < frame_;
    }
    // The copy of these looks, made room for when it is new.
    Copy& copyFor(Picture& p, Color color, const SDL_Rect& part, int width, int height, float angle,
                  int flip);
    // Clips to the list's clip `clip` (-1: none) within the area being drawn; false when
    // nothing of it is left.
    bool setClip(int clip, const DrawList& list);
    void drawQuad(const DrawCommand& c);
    void drawText(const DrawCommand& c, const TextRun& run);
    // Draws a whole picture or its `source` part over `size` around `center`.
    void drawPicture(Picture& p, const SDL_Rect* source, Vec2 center, Vec2 size, float angle,
                     SDL_RendererFlip flip, Color color);
    // Draws a turning outlined text straight, its fill and outline as one picture, while they
    // have no turned copies; false when it is not drawn so.
    bool drawTurningTogether(TextPictures& t, Vec2 center, float angle, Color outline, Color fill);
    // The text's fill over its outline in their colours, ready to be drawn at any turn; nullptr
    // when the two do not line up in whole pixels.
    std::shared_ptr<const SampledPicture> togetherOf(TextPictures& t, Color outline, Color fill);
    // Draws `sampled` over `size` around `center`, turned and mirrored, tinted by `color`.
    void drawSampled(std::shared_ptr<const SampledPicture> sampled, Vec2 center, Vec2 size,
                     float angle, int flip, Color color);
    // Draws it straight from the picture, sampled at its size and turn; false when the picture
    // cannot be had.
    bool drawStraight(Picture& p, const SDL_Rect* source, Vec2 center, Vec2 size, float angle,
                      int flip, Color color);
    // The threads that share the drawing of big frames, started when first needed.
    RowWorkers* helpers();
    // Draws one command of the list, within the clip set.
    void drawOne(const DrawList& list, const DrawCommand& c);
    void fillRect(const DrawCommand& c);
    void rendererDrew() { rendererPending_ = true; }
    // Lets a drawing straight from the picture that waits for more pieces, and queued renderer
    // drawing, land before a blit onto the same surface.
    void beforeBlit();
    // Draws what is queued onto the target: before the renderer draws onto it, or it is read.
    void finishDrawing();
    // Lets queued renderer drawing land, within the clip it was queued in (after the straight
    // drawing that waits, which comes before it).
    void landRendererDrawing();
    // Draws the drawing straight from the picture that waits for more pieces, if any.
    void drawWaitingStraight();
    void forgetOldPictures();
    // The sprites (by id) the target shows, drawn again or not: their copies are kept as
    // though drawn, for a frame that draws them again where something changes over them.
    // Marks the texts it shows drawn too.
    std::vector<bool> markWhatTheViewShows();
    // Lets go of plain pictures no copy has been made from for a while.
    void letGoOfPlainPictures();
    // The last command that covers the whole view with an opaque picture, if any: what lies
    // under it (the background too) would not be seen.
    std::optional<std::size_t> coveredFrom(const DrawList& list);

    // The screen rectangles that opaque pictures drawn whole and unturned hide, each with its
    // command, into hiders_: what earlier commands would draw there is not drawn.
    void findHiders(const DrawList& list);
    // The rectangle of a picture drawn after command `i` that hides the most of `part`, if it
    // hides enough of it to be worth drawing around.
    const SDL_Rect* hiderOver(std::size_t i, const SDL_Rect& part) const;
    // Whether the command draws a picture without a see-through pixel that covers the view.
    bool isBackdrop(const DrawCommand& c);
    // Draws one command within `piece` of the area being drawn.
    void drawWithin(const DrawList& list, const DrawCommand& c, const SDL_Rect& piece);

    // The screen box of a rectangle `half` its size each way around `center`, turned by
    // `angle`, a few pixels more.
    static SDL_Rect boxAround(Vec2 center, Vec2 half, float angle);
    // Where a command's picture lands unturned: whole pixels, as drawPicture places it.
    static SDL_Rect placedAt(const DrawCommand& c);
    // Whether a rectangle covers the whole view.
    static bool overTheView(const SDL_Rect& r);
    bool coversTheTarget(const SDL_Rect& r) const {
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= target_->w && r.y + r.h >= target_->h;
    }
    // How far from its centre a command that draws a whole picture shows on the screen, a
    // little more, when the picture's reach is known (0: unknown).
    float reachOf(const DrawCommand& c);
    // Where a command draws on the screen, a little more; nullopt where it draws nothing.
    std::optional<SDL_Rect> boundsOf(const DrawList& list, const DrawCommand& c);
    // Where each command of the list being painted draws, into bounds_.
    void findBounds(const DrawList& list);
    // The areas where `now` (the list being painted, its bounds and hiders found) draws
    // otherwise than `before`, or where `before` drew a picture straight that `now` draws
    // alike, added to `areas` so that none overlap: less what opaque pictures drawn alike in
    // both hide. False when the whole frame is better drawn afresh.
    bool changedAreas(const DrawList& now, const DrawList& before, std::vector<SDL_Rect>& areas);
    // Draws the list over the whole target, keeping its veiled beginning when asked to.
    void drawWhole(const DrawList& list);
    // Draws the list within areas of the target that do not overlap: what lies under the
    // commands in each, then each command in every area, so that a picture drawn straight is
    // drawn once over them all.
    void drawAreas(const DrawList& list, const std::vector<SDL_Rect>& areas);
    // Draws what lies under the commands within `drawn`: the kept beginning, or the background
    // unless the picture `cover` covers the view. The command to draw from next.
    std::size_t drawBottom(const DrawList& list, std::optional<std::size_t> cover,
                           const SDL_Rect& drawn);
    void fillBackground(const DrawList& list, const SDL_Rect& drawn);
    // Draws `drawn` of the target from the bottom up: the background, or from the picture
    // `cover` that covers the view, then the commands before `until` (those that reach into
    // `area` only, when given).
    void drawFromTheBottom(const DrawList& list, std::optional<std::size_t> cover,
                           const SDL_Rect& drawn, const SDL_Rect* area,
                           std::size_t until = SIZE_MAX);
    // Draws the commands from `from` on: those that reach into `area` only, when given.
    void drawCommands(const DrawList& list, std::size_t from, const SDL_Rect* area,
                      std::size_t until = SIZE_MAX);
    void paintTarget(const DrawList& list);
    // The colour a command darkens the view with if it is a veil over the whole view (filled,
    // or a picture of one colour) that lets some of what lies under it show.
    std::optional<SDL_Color> veilOf(const DrawCommand& c);
    // The list, or in folded_ the list with its last veil, if black and as it was last frame,
    // drawn straight after the veil before it and what lay between darkened, while that
    // changes: the same pixels to a rounding, and a beginning of frames kept with both veils.
    const DrawList& withVeilsFolded(const DrawList& list);
    void clearTheView(Color background);

    // What the beginning of frames drew, up to a veil over the whole view, when frames keep
    // beginning alike: copied back in, in place of drawing those commands again.
    struct KeptBeginning {
        SharedSurface pixels;
        DrawList list;  // the frame it was kept from
        std::size_t count = 0;
        std::int64_t used = 0;
        // Its commands drawn straight from the picture into it (growing, turning): drawn again
        // in the next frame, so that once they come to rest they show as their copies. With
        // the frames running each was drawn so again: one with no copy to come (one of many
        // turned alike) is left as it is after a few.
        struct Straight {
            std::size_t command;
            int times = 1;
        };
        std::vector<Straight> straight;
    };
    // Whether the first `nowCount` commands of `now` are the first `count` of `was` with little
    // changed before the last (a veil, alike in both), commands come or gone there too; where
    // they changed, added to `areas`. The commands of `was` in `drawnAgain` count as changed.
    bool changedLittleBefore(const DrawList& was, const DrawList& now, std::size_t count,
                             std::size_t nowCount, std::vector<SDL_Rect>& areas,
                             const std::vector<std::size_t>& drawnAgain = {});
    // How many of `now`'s commands the kept beginning's end (its veil) ends, where commands came
    // or went before it (0: not found).
    std::size_t keptEndIn(const DrawList& now) const;
    // How many of the list's first commands the kept beginning shows (0: none). Where little
    // changed in them, the kept pixels are mended, and the areas added to `changed`.
    std::size_t keptBeginningOf(const DrawList& list, std::vector<SDL_Rect>& changed);
    // The end of the veiled beginning that `list` shares with the last frame, little changed,
    // worth keeping (0: none).
    std::size_t beginningToKeep(const DrawList& list);
    void keepBeginning(const DrawList& list);

    SDL_Renderer* renderer_;
    SurfaceSource& source_;
    SDL_Surface* target_;
    // What the target shows, drawn from this list: the next frame draws only where it differs.
    // The last frame drawn, and whether the target still shows it.
    std::optional<DrawList> last_;
    bool shown_ = false;
    std::optional<SDL_Rect> damage_;  // the area being drawn, when not the whole target
    // The commands drawn straight from the picture (in part, at least) this frame, and last
    // frame: drawn again in the next frame, so that once they come to rest they show as their
    // copies do.
    std::vector<std::size_t> drawnStraight_, straightBefore_;
    std::vector<std::size_t> keptStraight_;  // of them, those drawn into a beginning kept
    std::size_t drawing_ = 0;                // the command being drawn
    // A drawing straight from the picture, waiting for the pieces of the other areas the same
    // command draws it in.
    struct WaitingStraight {
        std::shared_ptr<const SampledPicture> picture;  // kept while it waits
        Placement at;
        Color color;
        std::vector<SDL_Rect> pieces;
    };
    WaitingStraight waiting_;
    std::optional<KeptBeginning> kept_;
    DrawList folded_;                      // the list painted, when its veils are folded
    std::optional<DrawCommand> lastVeil_;  // the last frame's last veil over the whole view
    bool foldedLast_ = false;              // the last frame was painted with its veils folded
    int framesStillBetween_ = 1 << 20;     // running, what lay between them stayed alike
    struct Hider {
        std::size_t command;
        SDL_Rect rect;
    };
    std::vector<Hider> hiders_;
    std::vector<std::optional<SDL_Rect>> bounds_;  // of the list being painted
    std::unique_ptr<RowWorkers> workers_;
    QueuedDrawing queue_;                 // what this frame draws onto the target, not drawn yet
    bool sharedThisFrame_ = false;        // its drawing, with the helpers
    bool sharedWidelyThisFrame_ = false;  // and with the extra ones
    std::size_t keptShown_ = 0;           // of this frame's commands, shown by the kept beginning
    std::size_t keepAfter_ = 0;           // this frame's beginning is kept once this many are drawn
    std::vector<Picture> sprites_;
    std::unordered_map<std::string, TextPictures> texts_;
    std::int64_t frame_ = 0;  // frames painted
    std::int64_t ticks_ = 0;  // frames painted or left as they were
    std::int64_t turnedCopiesMade_ = 0;
    std::int64_t resizedCopiesMade_ = 0;
    std::int64_t sampledPicturesMade_ = 0;
    std::int64_t straightDrawings_ = 0;
    float outputScale_ = 1;    // output pixels per reference pixel, when above 1
    float picturesScale_ = 1;  // the scale the sprites' pictures were made for
    int clip_ = -1;
    SDL_Rect clipRect_{};  // drawn within, set with clip_
    bool clipEmpty_ = false;
    bool rendererPending_ = false;  // renderer drawing not yet done on the target
};

}  // namespace tilltime::sdl
