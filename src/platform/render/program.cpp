/*
 * Builds one GL program out of two shared shader texts. The constructor puts the version and the
 * feature defines in front of both, compiles each stage through `attach`, links, looks up the
 * uniforms and ties the samplers to their texture units. It needs a current GL context.
 */
#include "platform/render/program.h"

#include <GLES3/gl3.h>

#include "platform/core/log.h"

namespace mirefall::render {

namespace {

// The line break that opens the text ends the header's last #define, so it must stay. Scaling by
// position.z and giving it as w too leaves the point where it was after the division, yet makes
// `place` and `tint` interpolate in perspective.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 toClip;
out vec2 place;
out vec4 tint;
#if MASKS > 0
uniform mat3x2 toMask[MASKS];
out vec3 maskPlace[MASKS];
#endif
void main() {
    gl_Position = vec4((position.xy * toClip.xy + toClip.zw) * position.z, 0.0, position.z);
    place = vertexUv;
    tint = vertexColor;
#if MASKS > 0
    // Masks lie flat on the screen, so the perspective is undone.
    for (int i = 0; i < MASKS; ++i) maskPlace[i] = vec3(toMask[i] * vec3(position.xy, 1.0), 1.0) * position.z;
#endif
})";

// `main` is left open here: `fragmentSource` appends the mask lines and the closing brace. EFFECT
// wins over TEXTURED when both are set.
constexpr const char* kFragmentSource = R"(
precision highp float;
in vec2 place;
in vec4 tint;
out vec4 result;
uniform sampler2D picture;
#if MASKS > 0
uniform sampler2D masks[MASKS];
in vec3 maskPlace[MASKS];
#define MASK(i) textureProj(masks[i], maskPlace[i]).r
#endif
#if EFFECT
uniform sampler2D secondPicture;
uniform mat3x2 toTexture;
uniform vec4 limits, params;
uniform vec2 shapeSize;
uniform float time;
vec4 image(vec2 uv) { return texture(picture, clamp(toTexture * vec3(uv, 1.0), limits.xy, limits.zw)); }
vec4 secondImage(vec2 uv) { return texture(secondPicture, uv); }
vec4 effect(vec2 uv);
#endif
void main() {
#if EFFECT
    result = clamp(effect(place), 0.0, 1.0) * tint;
#elif TEXTURED
    result = texture(picture, place) * tint;
#else
    result = tint;
#endif
)";

// Each mask gets its own line because GLSL ES 3.00 indexes sampler arrays by constant expressions
// only, which rules out a loop. Two masks add MASK(0) and MASK(1). The effect's body can follow
// `main` since its prototype stands above.
std::string fragmentSource(const ProgramFeatures& features) {
    std::string source = kFragmentSource;
    for (int i = 0; i < features.numMasks; ++i) source += concat("    result *= MASK(", i, ");\n");
    return source + "}\n" + features.effectSource;
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // A failure is only logged here; the link then fails as well, and that is where the
        // constructor notices.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        print("A shader does not compile: ", log.data());
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives as long as the program needs it.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const ProgramFeatures& features) : id(glCreateProgram()) {
    const std::string header =
        concat("#version 300 es\n#define TEXTURED ", features.isTextured, "\n#define MASKS ",
               features.numMasks, "\n#define EFFECT ", !features.effectSource.empty());
    attach(id, GL_VERTEX_SHADER, header + kVertexSource);
    attach(id, GL_FRAGMENT_SHADER, header + fragmentSource(features));
    glLinkProgram(id);
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        print("A shader program does not link.");
        // Callers tell failure by the 0. The locations keep their -1.
        glDeleteProgram(std::exchange(id, 0));
        return;
    }
    // A name that this combination does not use gives -1, which glUniform calls ignore, so the
    // lookups need no test of the features.
    const auto uniform = [this](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    toClip = uniform("toClip");
    toMask = uniform("toMask");
    toTexture = uniform("toTexture");
    limits = uniform("limits");
    params = uniform("params");
    shapeSize = uniform("shapeSize");
    time = uniform("time");
    // glUniform1i writes to the program in use, so this comes first. The program keeps its sampler
    // units, so once is enough.
    glUseProgram(id);
    glUniform1i(uniform("picture"), kImageUnit);
    glUniform1i(uniform("secondPicture"), kSecondImageUnit);
    for (int i = 0; i < features.numMasks; ++i)
        glUniform1i(uniform(concat("masks[", i, "]")), kFirstMaskUnit + i);
}

}  // namespace mirefall::render
