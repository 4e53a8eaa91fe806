/*
 * Draws a fixed blended scene with plain OpenGL ES and times each frame. The constructor sets up
 * the context, shaders, textures and vertices once and leaves program, buffer, attributes,
 * viewport and blending bound in that context, so a frame only uploads vertices and issues draw
 * calls. Those calls act on whichever context is current, so timing and teardown first switch to
 * the floor's own, and a scope guard hands back the caller's afterwards.
 */
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "floors.h"
#include "platform/system/window.h"

namespace mirefall::bench {
namespace {

constexpr int kLayers = 7, kSprites = 300, kWarmUpFrames = 10;
/// Content units, 800 × 400 on the screen: a sprite about as big as a figure.
constexpr float kSpriteSize = 64;
constexpr int kTextureSize = 256;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 place;
layout(location = 1) in vec2 uv;
out vec2 textureUv;
void main() {
    textureUv = uv;
    gl_Position = vec4(place, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 textureUv;
uniform sampler2D picture;
uniform vec4 tint;
out vec4 colour;
void main() {
    colour = texture(picture, textureUv) * tint;
})";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw std::runtime_error("the floor's shader does not compile");
    return shader;
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    return program;
}

/// A half-transparent speckled picture, so that blending has work to do.
GLuint makeTexture(std::mt19937& random) {
    std::vector<std::uint32_t> pixels(kTextureSize * kTextureSize);
    // On a little-endian machine the top bit lies in the alpha byte, so alpha runs from 128 to 255
    // and no texel is wholly clear.
    for (std::uint32_t& pixel : pixels) pixel = random() | 0x80000000u;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Only level 0 is uploaded, while the default minifying filter wants mipmaps; without this
    // line the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

struct Vertex {
    float x, y, u, v;
};

/// Two triangles; positions in clip space.
void addQuad(std::vector<Vertex>& vertices, float left, float top, float right, float bottom, float repeat) {
    const Vertex a{left, top, 0, 0}, b{right, top, repeat, 0}, c{right, bottom, repeat, repeat},
        d{left, bottom, 0, repeat};
    // Both triangles share the diagonal from a to c. Each quad takes six vertices, which the
    // offsets in Scene::draw count on.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

/// The same set-up as the game's headless window.
struct Context {
    Context(int width, int height) {
        // Must come before the video subsystem starts; the override priority also beats an
        // SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        requestGameContext();
        window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) throw std::runtime_error(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
    }
    ~Context() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

/// Makes the context that was current when it was made current again when it goes.
class KeepCurrent {
public:
    KeepCurrent() : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {}
    ~KeepCurrent() {
        // With no context current at the start there is nothing to go back to, and the floor's own
        // may stay current.
        if (context_) SDL_GL_MakeCurrent(window_, context_);
    }
    KeepCurrent(const KeepCurrent&) = delete;
    KeepCurrent& operator=(const KeepCurrent&) = delete;

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace

struct DrawingFloor::Scene {
    Scene(int width, int height) : context(width, height) {}

    // Needs this scene's context current, with the constructor's program, vertex array and buffer
    // still bound.
    void draw() {
        // The game streams its vertices anew each frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layer = 0; layer < kLayers; ++layer) {
            glBindTexture(GL_TEXTURE_2D, textures[layer]);
            // Green falls by a tenth a layer, from 1 to 0.4 on the seventh; the 0.6 multiplies the
            // texture's own alpha.
            glUniform4f(tint, 1, 1 - 0.1f * layer, 1, 0.6f);
            glDrawArrays(GL_TRIANGLES, 0, 6);
        }
        glBindTexture(GL_TEXTURE_2D, textures[kLayers]);
        glUniform4f(tint, 1, 1, 1, 1);
        // Skips the six vertices of the full-screen quad, then draws all sprites in one call: 300
        // × 6 = 1800 vertices.
        glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
        // Waits until the drawing is done; otherwise the time taken would cover little more than
        // queuing the commands.
        glFinish();
    }

    Context context;
    std::vector<GLuint> textures;
    std::vector<Vertex> vertices;
    GLint tint = -1;
};

DrawingFloor::DrawingFloor(int width, int height) {
    // Must precede the scene, because creating a context makes it current.
    const KeepCurrent game;
    scene_ = std::make_unique<Scene>(width, height);
    Scene& scene = *scene_;
    // A fixed seed, so that each run draws the same speckles and sprite places.
    std::mt19937 random(1);
    const GLuint program = makeProgram();
    // One texture more than there are layers: the last, at index kLayers, is the sprites'.
    for (int i = 0; i <= kLayers; ++i) scene.textures.push_back(makeTexture(random));

    // Has to be the first quad, as the layers draw vertices 0 to 5. Its coordinates run to 4, so
    // the default wrapping tiles the picture four times each way.
    addQuad(scene.vertices, -1, 1, 1, -1, 4);
    std::uniform_real_distribution<float> place(-1, 1);
    // Clip space is 2 units across, so a sprite is 2 × 64 / 800 = 0.16 wide and 0.32 high: 64
    // pixels square at 800 × 400, 128 at 1600 × 800.
    const float spriteWidth = 2 * kSpriteSize / 800, spriteHeight = 2 * kSpriteSize / 400;
    for (int i = 0; i < kSprites; ++i) {
        const float x = place(random), y = place(random);
        addQuad(scene.vertices, x, y, x + spriteWidth, y - spriteHeight, 1);
    }
    GLuint buffer = 0, layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    // The attribute pointers below record the buffer bound at that moment, so it is bound first;
    // its storage comes with the first draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));

    glUseProgram(program);
    scene.tint = glGetUniformLocation(program, "tint");
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Untimed frames, so that first-use costs in the driver stay out of the measured ones.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) scene.draw();
}

DrawingFloor::~DrawingFloor() {
    // Declared first, so it is destroyed last and restores the caller's context after the scene's
    // is gone.
    const KeepCurrent game;
    SDL_GL_MakeCurrent(scene_->context.window, scene_->context.context);
    scene_.reset();
}

std::vector<double> DrawingFloor::run(int frames) {
    const KeepCurrent game;
    Scene& scene = *scene_;
    SDL_GL_MakeCurrent(scene.context.window, scene.context.context);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) times.push_back(millisecondsOf([&] { scene.draw(); }));
    return times;
}

std::vector<double> drawingFloor(int width, int height, int frames) {
    return DrawingFloor(width, height).run(frames);
}

}  // namespace mirefall::bench
