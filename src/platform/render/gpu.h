// Everything that is kept in GL: textures, programs and the target being drawn into.
#pragma once

#include <map>
#include <memory>
#include <span>

#include "platform/render/atlas.h"
#include "platform/render/drawState.h"
#include "platform/render/program.h"

namespace mirefall::render {

struct GpuTexture {
    unsigned id = 0, framebuffer = 0;
    bool repeats = false, isSmooth = false;
    AtlasSlot slot;
};

struct Target {
    Texture* texture = nullptr;  ///< Null for the window.
    int width = 0, height = 0;
};

class Gpu {
public:
    /// The run's one; the first call starts GL.
    static Gpu& get();

    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    const Target& target() const { return target_; }
    void setTarget(const Target& target);
    void clear(const Color& color);
    void draw(std::span<const Vertex> triangles, const Material& material, const EffectInputs& effect,
              std::span<const MaskLayer> masks);
    /// Where the top-left corner of a texture lies on `atlasPage()`; nothing when it has no place there.
    std::optional<Vec2> placeOnAtlas(Texture& texture);
    Texture& atlasPage() const { return atlas_.page(); }
    /// The pixels of a texture that was drawn into: premultiplied, top row first.
    std::vector<std::uint8_t> read(Texture& texture);
    /// Frees what the textures that have died left behind.
    void sweep();
    /// The number of draw calls since this was last asked.
    int takeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    enum class PixelsAfterUpload { dropped, kept };

    GpuTexture& recordOf(Texture& texture);
    GpuTexture& bind(int unit, Texture& texture, bool repeats, bool isSmooth,
                     PixelsAfterUpload pixels = PixelsAfterUpload::dropped);
    Program& useProgram(const ProgramFeatures& features);
    void setBlend(const Blend& blend);
    void setEffect(const Program& program, const EffectInputs& effect);
    void setMasks(const Program& program, std::span<const MaskLayer> masks);

    std::vector<std::shared_ptr<GpuTexture>> textures_;
    std::map<ProgramFeatures, Program> programs_;
    Atlas atlas_;
    Ref<Texture> white_;
    Target target_;
    int targetSerial_ = 0;
    unsigned programInUse_ = 0;
    std::optional<Blend> blend_;
    int drawCalls_ = 0;
};

}  // namespace mirefall::render
