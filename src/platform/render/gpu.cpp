/*
 * Keeps the GL objects and state that drawing needs. `draw` picks a program by the features a
 * batch uses, binds its textures, sets the blending and draws straight from the caller's vertices;
 * `bind` uploads a picture the first time it is used. The program, blending and sampling last set
 * are remembered to spare GL calls, so changing them elsewhere would leave this class out of step.
 * Each texture's record is shared between the `Texture` and `textures_`, which is how `sweep`
 * tells that a texture has died.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/runState.h"
#include "platform/render/context.h"
#include "platform/time/clock.h"

namespace mirefall::render {

namespace {

/// Effects see the time start again after this many seconds, before a float grows too coarse for it.
constexpr double kEffectTimeSpan = 3600;

/// A software renderer takes megabytes from the heap for each frame and frees them after it. Handing them
/// back to the system every time can cost several times as much as the drawing.
void keepHeapBetweenFrames() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

void release(GpuTexture& texture) {
    glDeleteFramebuffers(1, &texture.framebuffer);
    glDeleteTextures(1, &texture.id);
    // An id of 0 makes `bind` start afresh, and edition 0 is one that the atlas never has, as its
    // editions count up from 1.
    texture = {};
}

void setSampling(bool repeats, bool isSmooth) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, isSmooth ? GL_LINEAR : GL_NEAREST);
}

std::array<float, 6> columnsOf(const Matrix& m) {
    std::array<float, 6> columns;
    std::ranges::copy(std::array{m.a, m.b, m.c, m.d, m.tx, m.ty}, columns.begin());
    return columns;
}

}  // namespace

Blend Blend::of(BlendMode mode) {
    switch (mode) {
        case BlendMode::add: return {GL_ONE, GL_ONE};
        // Adds source times target to what the source leaves uncovered. Half-transparent mid grey,
        // 0.25 when premultiplied, over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
        case BlendMode::multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
        case BlendMode::normal: break;
    }
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

Gpu& Gpu::get() {
    return runState<Gpu>();
}

Gpu::Gpu() : white_(makeRef<Texture>(1, 1, std::vector<std::uint8_t>(4, 255))) {
    glContext::makeCurrent();
    keepHeapBetweenFrames();
    glDisable(GL_DITHER);
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

Gpu::~Gpu() {
    for (const auto& texture : textures_) release(*texture);
    for (const auto& [features, program] : programs_) glDeleteProgram(program.id);
}

void Gpu::setTarget(const Target& target) {
    target_ = target;
    // Makes each program renew its `toClip` uniform when it is next used.
    ++targetSerial_;
    glViewport(0, 0, target.width, target.height);
    if (!target.texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Gives the texture its storage, which has to exist before it is attached. It is unbound again
    // because reading a texture while drawing into it is undefined in GL.
    GpuTexture& texture = bind(kImageUnit, *target.texture, false, false);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (texture.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    glGenFramebuffers(1, &texture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
}

void Gpu::clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// `triangles` must not be empty. Masks beyond the first `kMaxMasks` are ignored, a program without
// an id draws nothing, and an effect without a picture reads plain white.
void Gpu::draw(std::span<const Vertex> triangles, const Material& material, const EffectInputs& effect,
               std::span<const MaskLayer> masks) {
    masks = masks.first(std::min<std::size_t>(masks.size(), kMaxMasks));
    const Program& program = useProgram({material.texture || effect.fill, static_cast<int>(masks.size()),
                                         effect.fill ? effect.fill->effect()->source : std::string()});
    if (!program.id) return;
    if (effect.fill) setEffect(program, effect);
    if (!masks.empty()) setMasks(program, masks);
    if (material.texture || effect.fill)
        bind(kImageUnit, material.texture ? *material.texture : *white_, material.repeats, material.isSmooth);
    setBlend(material.blend);

    const Vertex& first = triangles.front();
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    ++drawCalls_;
}

std::vector<std::uint8_t> Gpu::read(Texture& texture) {
    setTarget({&texture, texture.width(), texture.height()});
    std::vector<std::uint8_t> rgba(std::size_t{4} * texture.width() * texture.height());
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Leaves the window bound with a viewport of 0 by 0, so a target has to be set again before
    // anything is drawn.
    setTarget({});
    return rgba;
}

void Gpu::sweep() {
    std::erase_if(textures_, [this](const std::shared_ptr<GpuTexture>& texture) {
        if (texture.use_count() > 1) return false;
        // The atlas has to hear of it first, because `release` resets the slot. `tidy` comes after
        // the whole loop, so that it weighs these deaths before deciding on a wipe.
        atlas_.release(texture->slot);
        release(*texture);
        return true;
    });
    atlas_.tidy();
}

// Records live on the heap, so a reference to one stays good when `textures_` grows, as it may in
// `placeOnAtlas` when the page is bound.
GpuTexture& Gpu::recordOf(Texture& texture) {
    // A record that only the texture holds is left over from an earlier run.
    if (texture.uploaded_.use_count() < 2)
        texture.uploaded_ = textures_.emplace_back(std::make_shared<GpuTexture>());
    return *texture.uploaded_;
}

std::optional<Vec2> Gpu::placeOnAtlas(Texture& texture) {
    AtlasSlot& slot = recordOf(texture).slot;
    // A wipe moves the edition on, so every earlier slot fails this and its picture is placed
    // again. A picture that has been drawn as a texture of its own dropped its pixels in `bind`
    // and stays off the page.
    if (!atlas_.holds(slot)) {
        const auto reserved =
            texture.hasPixels() ? atlas_.reserve(texture.width(), texture.height()) : std::nullopt;
        if (!reserved) return std::nullopt;
        slot = *reserved;
        bind(kImageUnit, atlas_.page(), false, false);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, texture.width(), texture.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture.pixels().data());
    }
    return Vec2{static_cast<double>(slot.x), static_cast<double>(slot.y)};
}

GpuTexture& Gpu::bind(int unit, Texture& texture, bool repeats, bool isSmooth, PixelsAfterUpload pixels) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GpuTexture* uploaded = &recordOf(texture);
    const bool isNew = !uploaded->id;
    if (isNew) glGenTextures(1, &uploaded->id);
    glBindTexture(GL_TEXTURE_2D, uploaded->id);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.hasPixels() ? texture.pixels().data() : nullptr);
        if (pixels == PixelsAfterUpload::dropped) texture.dropPixels();
    }
    // Sampling is stored with the GL texture and lasts. A new one has to be set in any case, since
    // GL's default minifying filter wants mipmaps and none are made.
    if (isNew || uploaded->repeats != repeats || uploaded->isSmooth != isSmooth)
        setSampling(repeats, isSmooth);
    uploaded->repeats = repeats;
    uploaded->isSmooth = isSmooth;
    return *uploaded;
}

Program& Gpu::useProgram(const ProgramFeatures& features) {
    // A program is built only for features not met before. One that failed stays in the map as
    // well, so it is not tried again at each draw.
    Program& program = programs_.try_emplace(features, features).first->second;
    if (!program.id) return program;
    if (std::exchange(programInUse_, program.id) != program.id) glUseProgram(program.id);
    if (std::exchange(program.targetSerial, targetSerial_) != targetSerial_) {
        // A texture's top row is its first, and the window's is its last.
        const float down = target_.texture ? 1 : -1;
        // Scale, then offset: in a window 600 high, y 0 goes to 1 and y 600 to -1, while in a
        // texture y 0 goes to -1.
        glUniform4f(program.toClip, 2.0F / target_.width, 2 * down / target_.height, -1, -down);
    }
    return program;
}

void Gpu::setBlend(const Blend& blend) {
    if (std::exchange(blend_, blend) == blend) return;
    if (blend == Blend::replace()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage whatever the colour factors are: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(blend.source, blend.destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Uniforms go to the program in use, so `useProgram` has to come first.
void Gpu::setEffect(const Program& program, const EffectInputs& effect) {
    Texture* second = effect.fill->secondImage();
    bind(kSecondImageUnit, second ? *second : *white_, true, false);
    glUniformMatrix3x2fv(program.toTexture, 1, GL_FALSE, columnsOf(effect.toTexture).data());
    glUniform4f(program.limits, effect.limits.xMin, effect.limits.yMin, effect.limits.xMax,
                effect.limits.yMax);
    glUniform4fv(program.params, 1, effect.fill->effectValues().data());
    glUniform2f(program.shapeSize, effect.shapeSize.x, effect.shapeSize.y);
    glUniform1f(program.time, std::fmod(now() / 1s, kEffectTimeSpan));
}

void Gpu::setMasks(const Program& program, std::span<const MaskLayer> masks) {
    std::array<float, 6 * kMaxMasks> matrices;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        bind(kFirstMaskUnit + static_cast<int>(i), *masks[i].texture, false, false, PixelsAfterUpload::kept);
        std::ranges::copy(columnsOf(masks[i].fromPixels), matrices.begin() + 6 * i);
    }
    // GL reads only as many matrices as there are masks, so the rest of the array may stay unset;
    // `draw` has already held the count to what fits.
    glUniformMatrix3x2fv(program.toMask, static_cast<GLsizei>(masks.size()), GL_FALSE, matrices.data());
}

}  // namespace mirefall::render
