/*
 * Flattens the object tree into a list of screen-space quads and texts, ordered back to front.
 * build sets up the camera's map, then visit walks the tree depth first, carrying the accumulated
 * transform and a context of layer, canvas and clip down to the children. drawComponents turns
 * components into commands, which push culls and appends to scratch_ with a matching sort key in
 * keys_. sortInto then moves the commands into the output by key, keeping tree order among equal
 * keys. Clips and texts go straight into the output and are referred to by index, so out_ has to
 * be set during the walk.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/particles.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/world.hpp"

namespace tilltime {

namespace {

// Degrees in a radian: multiply radians by it, divide degrees by it.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Canvas pixels (centre origin, y up) to the screen (top-left origin, y down).
const Affine kScreenCanvas{
    1, 0, 0, -1, ReferenceView::kWidth / 2.0f, ReferenceView::kHeight / 2.0f};

const Rect kView{0, 0, static_cast<float>(ReferenceView::kWidth),
                 static_cast<float>(ReferenceView::kHeight)};

// Rectangles that do not meet give a width or height of zero or less, which push tests for when it
// culls texts.
Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x1 > b.x0 && a.x0 < b.x1 && a.y1 > b.y0 && a.y0 < b.y1;
}

// Particles draw with their own sorting order where the class has one, else with that of a
// sprite renderer beside them.
template <class System>
int particleOrder(const System& system, const Object& object) {
    // This has to sit in a template: only there does a missing member make the test false instead
    // of stopping compilation.
    if constexpr (requires { system.sortingOrder; }) {
        return system.sortingOrder;
    } else {
        const Component* c = object.componentOfType(SpriteRenderer::kType);
        return c ? static_cast<const SpriteRenderer*>(c)->sortingOrder : 0;
    }
}

}  // namespace

bool sameDrawing(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
    if (x.kind != y.kind || x.texture != y.texture || !(x.source == y.source) ||
        !(x.center == y.center) || !(x.size == y.size) || x.angle != y.angle ||
        x.flipX != y.flipX || x.flipY != y.flipY || !(x.color == y.color))
        return false;
    // Both commands must have a text, or both lack one, and likewise a clip. Checking this first
    // means y's index is set wherever x's is used below.
    if ((x.text < 0) != (y.text < 0) || (x.clip < 0) != (y.clip < 0)) return false;
    // Compared by content, since the same text can have a different index in each list.
    if (x.text >= 0 &&
        !(a.texts[static_cast<std::size_t>(x.text)] == b.texts[static_cast<std::size_t>(y.text)]))
        return false;
    return x.clip < 0 ||
           a.clips[static_cast<std::size_t>(x.clip)] == b.clips[static_cast<std::size_t>(y.clip)];
}

void DrawListBuilder::build(World& world, DrawList& out) {
    out.clear();
    out_ = &out;
    // After a frame that needed sorting, scratch_ still holds that frame's commands.
    scratch_.clear();
    keys_.clear();
    canvases_ = 0;

    const Camera* camera = Camera::main(world);
    // Without a camera the walk still runs, because screen-space canvases need none; only world
    // drawing is held back.
    worldVisible_ = camera != nullptr;
    out.background = camera ? camera->background : Color::black();
    if (camera) {
        const Vec2 c = camera->object().worldPosition().xy();
        const float ppu = camera->pixelsPerUnit();
        // Scales about the camera's position and turns y over. With the camera at x = 2 and 100
        // pixels per unit, a point at x = 3 lands 300 - 200 = 100 pixels right of the screen's
        // centre.
        worldToScreen_ = {ppu,
                          0,
                          0,
                          -ppu,
                          ReferenceView::kWidth / 2.0f - c.x * ppu,
                          ReferenceView::kHeight / 2.0f + c.y * ppu};
    }

    // Two passes put kept-alive roots after the others in tree order, so they draw on top where
    // the sort keys are equal.
    for (const bool kept : {false, true})
        for (const auto& root : world.roots())
            if (root->keptAlive() == kept) visit(*root, worldToScreen_, Context{});
    sortInto(out);
    out_ = nullptr;
}

// The context is passed by value: a clip or canvas set here reaches the object's descendants but
// not its siblings. An inactive object hides its whole subtree.
void DrawListBuilder::visit(const Object& object, const Affine& parentToScreen, Context context) {
    if (!object.activeSelf()) return;
    Affine m = parentToScreen * Affine::local(object.transform);
    // A canvas nested in another is part of the outer one's tree.
    const Component* c = context.ui ? nullptr : object.componentOfType(Canvas::kType);
    if (c) {
        // A disabled outermost canvas hides everything below it, not just its own object.
        if (!c->enabled()) return;
        const auto& canvas = static_cast<const Canvas&>(*c);
        const bool screen = canvas.renderMode == RenderMode::ScreenSpace;
        // Numbers start at 1, as 0 is the key of things outside a canvas. The clip goes back to
        // -1, so masks above the canvas do not cut it.
        context = {static_cast<std::uint8_t>(screen ? 2 : 1), true, canvas.sortingOrder,
                   ++canvases_, -1};
        // A screen-space canvas is the screen itself, wherever its object is.
        if (screen) m = kScreenCanvas;
    }
    drawComponents(object, m, context);
    for (const auto& child : object.children()) visit(*child, m, context);
}

void DrawListBuilder::drawComponents(const Object& object, const Affine& m, Context& context) {
    // World-space canvases need the camera too; only layer 2 draws without one.
    const bool shown = context.layer == 2 || worldVisible_;
    // Gathered apart from context.clip and handed over after the loop, so a mask clips the
    // object's descendants but not the components beside it, whatever their order.
    int childClip = context.clip;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = *object.componentAt(i);
        if (!c.enabled()) continue;
        const std::string_view type = c.typeName();
        if (type == SpriteRenderer::kType) {
            const auto& s = static_cast<const SpriteRenderer&>(c);
            if (!shown || !s.sprite) continue;
            // Under a canvas a sprite is measured in canvas pixels.
            const Vec2 size = context.ui ? Vec2{static_cast<float>(s.sprite->width),
                                                static_cast<float>(s.sprite->height)}
                                         : s.sprite->unitSize();
            // Under a canvas the sprite's own sorting order gives way to the canvas's, so tree
            // order decides within the canvas.
            quad(m, Rect::around({0, 0}, size), {0, 0, 1, 1}, s.sprite->texture, s.flipX, s.color,
                 context, context.ui ? context.order : s.sortingOrder);
        } else if (type == Image::kType) {
            if (!shown || !context.ui) continue;
            const auto& image = static_cast<const Image&>(c);
            Rect r = Rect::around({0, 0}, image.size);
            if (image.preserveAspect && image.sprite && image.sprite->width > 0 &&
                image.sprite->height > 0) {
                // The smaller ratio fits the whole picture inside the box, centred. A 50 by 50
                // sprite in a 200 by 100 image has ratios 4 and 2, so it draws at 100 by 100.
                const float sx = image.size.x / image.sprite->width;
                const float sy = image.size.y / image.sprite->height;
                const float k = std::min(sx, sy);
                r = Rect::around({0, 0}, {image.sprite->width * k, image.sprite->height * k});
            }
            Rect source{0, 0, 1, 1};
            const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
            // The rectangle and the texture part are cut by the same fraction, so the picture is
            // uncovered rather than squeezed. At a fill of 0.25, a 100 wide image from origin 0
            // covers x -50 to -25 with source 0 to 0.25; from the other side it covers 25 to 50
            // with source 0.75 to 1.
            if (image.fillMethod == FillMethod::Horizontal) {
                if (image.fillOrigin == 0) {
                    r.x1 = r.x0 + r.width() * fill;
                    source.x1 = fill;
                } else {
                    r.x0 = r.x1 - r.width() * fill;
                    source.x0 = 1 - fill;
                }
            } else if (image.fillMethod == FillMethod::Vertical) {
                if (image.fillOrigin == 0) {  // from the bottom; textures run top down
                    r.y1 = r.y0 + r.height() * fill;
                    source.y0 = 1 - fill;
                } else {
                    r.y0 = r.y1 - r.height() * fill;
                    source.y1 = fill;
                }
            }
            // fillAmount counts only with a fill method: with None, an amount of 0 still draws the
            // whole image.
            if (image.fillMethod != FillMethod::None && fill <= 0) continue;
            // An image without a sprite is drawn as a plain rectangle of its colour, unlike a
            // sprite renderer, which is skipped.
            quad(m, r, source, image.sprite ? image.sprite->texture : -1, false, image.color,
                 context, context.order);
        } else if (type == Text::kType) {
            if (shown && context.ui) text(static_cast<const Text&>(c), m, context);
        } else if (type == ParticleSystem::kType) {
            if (shown) particles(c, object, m, context);
        } else if (type == RectMask::kType) {
            childClip = pushClip(m, static_cast<const RectMask&>(c).size, childClip);
        } else if (type == ScrollRect::kType) {
            childClip = pushClip(m, static_cast<const ScrollRect&>(c).viewportSize, childClip);
        }
    }
    context.clip = childClip;
}

// Clips are upright boxes, so a turned mask clips to the bounds of its turned shape. Cutting the
// box by the parent's clip lets a single index stand for the whole chain of masks.
int DrawListBuilder::pushClip(const Affine& m, Vec2 size, int parent) {
    Rect r = mapBounds(m, Rect::around({0, 0}, size));
    if (parent >= 0) r = intersect(r, out_->clips[static_cast<std::size_t>(parent)]);
    out_->clips.push_back(r);
    return static_cast<int>(out_->clips.size()) - 1;
}

void DrawListBuilder::quad(const Affine& m, const Rect& local, const Rect& source, int texture,
                           bool flipX, Color color, const Context& context, int order) {
    if (color.a <= 0 || local.width() <= 0 || local.height() <= 0) return;
    // The texture's axes on the screen: x as is (mirrored by flipX), y down the picture.
    const float fx = flipX ? -1.0f : 1.0f;
    // The columns of m are the screen directions of local x and y. The picture's rows run down
    // while local y runs up, hence the negated second column; an upright sprite ends with a
    // positive d and no flip.
    const float a = m.a * fx, b = -m.b, c = m.c * fx, d = -m.d;
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.source = source;
    cmd.center = m.apply(local.center());
    if (b == 0 && c == 0) {  // unturned, the common case: no trigonometry
        if (a == 0 || d == 0) return;
        cmd.size = {std::abs(a) * local.width(), std::abs(d) * local.height()};
        cmd.flipX = a < 0;
        cmd.flipY = d < 0;
    } else {
        const float kx = std::hypot(a, c);
        if (kx <= 0) return;
        // The determinant over the x axis's length is the height across that axis, and its sign
        // tells a mirrored picture from a turned one. Any shear is lost, as a command holds only
        // size, angle and flips.
        const float ky = (a * d - b * c) / kx;
        cmd.size = {kx * local.width(), std::abs(ky) * local.height()};
        cmd.angle = std::atan2(c, a) * kDegrees;
        cmd.flipY = ky < 0;
        // Turning by 180 degrees is both flips: keep the angle small, the cheap case to draw.
        if (std::abs(cmd.angle) > 90.0f) {
            // An angle of 170 becomes -10 with both flips toggled.
            cmd.angle -= std::copysign(180.0f, cmd.angle);
            cmd.flipX = !cmd.flipX;
            cmd.flipY = !cmd.flipY;
        }
        // Rounding residue becomes an exact 0, the value visible tests for to skip its
        // trigonometry.
        if (std::abs(cmd.angle) < 0.01f) cmd.angle = 0;
    }
    cmd.color = color;
    cmd.clip = context.clip;
    push(cmd, {context.layer, order, context.ui ? context.canvas : 0});
}

void DrawListBuilder::text(const Text& t, const Affine& m, const Context& context) {
    if (t.text.empty() || t.color.a <= 0 || t.fontSize <= 0) return;
    const bool turned = m.b != 0 || m.c != 0;
    // Lengths and absolute values drop the sign of the scale, so unturned text is not mirrored by
    // a negative one.
    const float kx = turned ? std::hypot(m.a, m.c) : std::abs(m.a);
    const float ky = std::abs(m.determinant()) / (kx > 0 ? kx : 1);
    // The font follows the vertical scale: size 12 at a scale of 2 is laid out at 24 pixels. Text
    // that rounds to less than one pixel is dropped below.
    const int pixelSize = static_cast<int>(std::lround(t.fontSize * ky));
    if (kx <= 0 || pixelSize < 1) return;

    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    cmd.center = m.apply({0, 0});
    cmd.size = {t.size.x * kx, t.size.y * ky};
    if (turned) cmd.angle = std::atan2(m.c, m.a) * kDegrees;
    if (std::abs(cmd.angle) < 0.01f) cmd.angle = 0;
    cmd.color = t.color;
    cmd.clip = context.clip;

    TextRun run;
    run.text = t.text;
    run.pixelSize = pixelSize;
    run.bold = t.bold;
    run.align = t.align;
    // At least 1, because a wrap width of 0 means no wrapping.
    run.wrapWidth = t.wrap ? std::max(1, static_cast<int>(cmd.size.x)) : 0;
    if (t.outline.a > 0) {
        run.outline = t.outline;
        // The outline is a tenth of the font size, held between 1 and 3, then scaled to the
        // screen. Size 24 at a scale of 2 gives 2.4, then 4.8, so 5 pixels.
        const float reference = std::clamp(t.fontSize / 10.0f, 1.0f, 3.0f);
        run.outlineWidth = std::max(1, static_cast<int>(std::lround(reference * ky)));
    }
    // This is the index the run will get if push keeps the command. The run is appended only then,
    // so a culled text leaves no unused entry and the next one takes the same index.
    cmd.text = static_cast<int>(out_->texts.size());
    const std::size_t before = scratch_.size();
    push(cmd, {context.layer, context.order, context.canvas});
    if (scratch_.size() > before) out_->texts.push_back(std::move(run));
}

void DrawListBuilder::particles(const Component& c, const Object& object, const Affine& m,
                                const Context& context) {
    const auto& system = static_cast<const ParticleSystem&>(c);
    if (system.particles().empty()) return;
    const int order = context.ui ? context.order : particleOrder(system, object);
    Vec2 size{system.size, system.size};
    if (system.sprite && system.sprite->width > 0 && system.sprite->height > 0) {
        // The sprite's longer side becomes system.size: a 40 by 20 sprite at size 1 draws 1 by
        // 0.5.
        const float k = system.size / std::max(system.sprite->width, system.sprite->height);
        size = {system.sprite->width * k, system.sprite->height * k};
    }
    const int texture = system.sprite ? system.sprite->texture : -1;
    for (const ParticleSystem::Particle& p : system.particles()) {
        Color color = system.color;
        color.a *= system.lifeLeft(p);  // fades out over its life
        // Particle positions are in the object's local space, so moving the object moves its live
        // particles. Ones faded to alpha 0 are dropped by quad.
        quad(m * Affine::trs(p.position, p.rotation, {1, 1}), Rect::around({0, 0}, size),
             {0, 0, 1, 1}, texture, false, color, context, order);
    }
}

bool DrawListBuilder::visible(const DrawCommand& c) const {
    // The turned box's extent on the screen.
    float cs = 1, sn = 0;
    if (c.angle != 0) {
        const float rad = c.angle / kDegrees;
        cs = std::abs(std::cos(rad));
        sn = std::abs(std::sin(rad));
    }
    // Half the upright box around the turned one. A 100 by 20 quad at 90 degrees has cs 0 and sn
    // 1, giving half extents of 10 and 50.
    const Vec2 half{(c.size.x * cs + c.size.y * sn) / 2, (c.size.x * sn + c.size.y * cs) / 2};
    const Rect box{c.center.x - half.x, c.center.y - half.y, c.center.x + half.x,
                   c.center.y + half.y};
    const Rect area =
        c.clip >= 0 ? intersect(kView, out_->clips[static_cast<std::size_t>(c.clip)]) : kView;
    return overlaps(box, area);
}

void DrawListBuilder::push(const DrawCommand& c, Key key) {
    if (c.kind == DrawKind::Quad && !visible(c)) return;
    // A text's box may be narrower than its words: cull only by the clip.
    if (c.kind == DrawKind::Text && c.clip >= 0) {
        const Rect& clip = out_->clips[static_cast<std::size_t>(c.clip)];
        if (clip.width() <= 0 || clip.height() <= 0) return;
    }
    // scratch_ and keys_ must grow together, since sortInto pairs them by index.
    scratch_.push_back(c);
    keys_.push_back(key);
}

void DrawListBuilder::sortInto(DrawList& out) {
    auto before = [](const Key& x, const Key& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.canvas < y.canvas;
    };
    bool sorted = true;
    for (std::size_t i = 1; i < keys_.size() && sorted; ++i)
        if (before(keys_[i], keys_[i - 1])) sorted = false;
    if (sorted) {
        // Already in order, so the buffers change hands without copying. scratch_ receives the
        // output's emptied vector and its capacity for the next frame.
        out.commands.swap(scratch_);
        return;
    }
    // A frame has few distinct keys (sorting orders, canvases): count the commands of each,
    // then place every command at its key's next slot, which keeps tree order within a key.
    auto same = [](const Key& x, const Key& y) {
        return x.layer == y.layer && x.order == y.order && x.canvas == y.canvas;
    };
    groups_.clear();
    groupOf_.resize(keys_.size());
    std::size_t last = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // The previous command's group is tried first, so the search over all groups runs only
        // when the key changes.
        if (groups_.empty() || !same(groups_[last].key, keys_[i])) {
            last = 0;
            while (last < groups_.size() && !same(groups_[last].key, keys_[i])) ++last;
            if (last == groups_.size()) groups_.push_back({keys_[i], 0, 0});
        }
        groupOf_[i] = static_cast<std::uint32_t>(last);
        ++groups_[last].count;
    }
    order_.resize(groups_.size());
    for (std::uint32_t g = 0; g < order_.size(); ++g) order_[g] = g;
    // Sorts indices rather than the groups, as groupOf_ refers to groups by position. Keys are
    // distinct here, so an unstable sort does no harm.
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t x, std::uint32_t y) {
        return before(groups_[x].key, groups_[y].key);
    });
    std::uint32_t offset = 0;
    for (const std::uint32_t g : order_) {
        // Each group's first slot is the total of the counts before it. For keys B, A, B with A
        // drawn first, A starts at 0 and B at 1, so the three commands go to slots 1, 0 and 2.
        groups_[g].next = offset;
        offset += groups_[g].count;
    }
    out.commands.resize(scratch_.size());
    for (std::size_t i = 0; i < scratch_.size(); ++i)
        out.commands[groups_[groupOf_[i]].next++] = scratch_[i];
}

DrawList buildDrawList(World& world) {
    DrawList list;
    DrawListBuilder().build(world, list);
    return list;
}

}  // namespace tilltime
