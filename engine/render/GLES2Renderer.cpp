#include "engine/render/GLES2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat3 u_worldToClip;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4((u_worldToClip * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Untextured draws: the vertex colour alone, the same as that colour times
// the white texel, without sampling a texture for every fragment (the
// costliest part of a plain fill on a software rasteriser).
constexpr const char* kColourFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "GLES2Renderer: shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

struct GLFormat {
    GLenum format;
    GLenum type;
};

GLFormat glFormat(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888: return {GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB888: return {GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::RGBA5551: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

GLuint link(const char* vertexSource, const char* fragmentSource)
{
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "GLES2Renderer: shader program does not link\n");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The colour of the batch's first quad (corners bottom-left, bottom-right,
// top-left, top-right, as drawQuad and reserveQuad write them) when it is
// untextured, of one opaque colour and covers every pixel centre of the
// target; nothing otherwise.
std::optional<Color4B> coveringQuadColour(const Vertex* vertices, std::size_t vertexCount,
                                          const std::uint16_t* indices, std::size_t indexCount,
                                          const AffineTransform& worldToClip, const Size& pixels)
{
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};
    if (vertexCount < 4 || indexCount < 6 || !std::equal(kQuad, kQuad + 6, indices))
        return std::nullopt;
    const Color4B colour = vertices[0].color;
    if (colour.a != 255 || !(vertices[1].color == colour) || !(vertices[2].color == colour) ||
        !(vertices[3].color == colour))
        return std::nullopt;
    const Point& bottomLeft = vertices[0].position;
    const Point& topRight = vertices[3].position;
    const bool onTheAxes = worldToClip.b == 0 && worldToClip.c == 0 && vertices[1].position.y == bottomLeft.y &&
                           vertices[2].position.x == bottomLeft.x && vertices[1].position.x == topRight.x &&
                           vertices[2].position.y == topRight.y;
    if (!onTheAxes || pixels.width <= 0 || pixels.height <= 0)
        return std::nullopt;
    const Point a = worldToClip.apply(bottomLeft);
    const Point b = worldToClip.apply(topRight);
    // The outermost pixel centres lie half a pixel (1 / size in clip units)
    // inside the edges; a quarter of a pixel short of an edge still covers
    // them, whatever the rounding of the corners.
    const float slackX = 0.5f / pixels.width, slackY = 0.5f / pixels.height;
    const bool covers = std::min(a.x, b.x) <= -1 + slackX && std::max(a.x, b.x) >= 1 - slackX &&
                        std::min(a.y, b.y) <= -1 + slackY && std::max(a.y, b.y) >= 1 - slackY;
    return covers ? std::optional<Color4B>(colour) : std::nullopt;
}

} // namespace

const char* GLES2Renderer::vertexShaderSource()
{
    return kVertexShader;
}

const char* GLES2Renderer::fragmentShaderSource()
{
    return kFragmentShader;
}

std::unique_ptr<GLES2Renderer> GLES2Renderer::create()
{
    std::unique_ptr<GLES2Renderer> renderer(new GLES2Renderer());
    if (!renderer->init())
        return nullptr;
    return renderer;
}

bool GLES2Renderer::init()
{
    texturedProgram_.id = link(kVertexShader, kFragmentShader);
    colourProgram_.id = link(kVertexShader, kColourFragmentShader);
    if (!texturedProgram_.id || !colourProgram_.id)
        return false;
    for (Program* program : {&texturedProgram_, &colourProgram_})
        program->worldToClipLocation = glGetUniformLocation(program->id, "u_worldToClip");
    // Uniform values belong to the program, which nobody else draws with:
    // the sampler is set once.
    glUseProgram(texturedProgram_.id);
    glUniform1i(glGetUniformLocation(texturedProgram_.id, "u_texture"), 0);
    boundProgram_ = &texturedProgram_;

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &quadIndexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxBatchIndices * sizeof(std::uint16_t)),
                 quadIndices(), GL_STATIC_DRAW);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = createTexture(PixelFormat::RGBA8888, 1, 1, white);
    if (!vertexBuffer_ || !indexBuffer_ || !quadIndexBuffer_ || !whiteTexture_) {
        std::fprintf(stderr, "GLES2Renderer: cannot create buffers (GL error 0x%x)\n", glGetError());
        return false;
    }
    bindState();
    throttle_ = std::make_unique<FrameThrottle>(kMaxFramesInFlight);
    return true;
}

void GLES2Renderer::endFrame()
{
    Renderer::endFrame();
    issuePendingClear();
    throttle_->frameSubmitted();
}

GLES2Renderer::~GLES2Renderer()
{
    throttle_.reset();
    if (whiteTexture_)
        glDeleteTextures(1, &whiteTexture_);
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    if (quadIndexBuffer_)
        glDeleteBuffers(1, &quadIndexBuffer_);
    for (const Program* program : {&texturedProgram_, &colourProgram_})
        if (program->id)
            glDeleteProgram(program->id);
}

// Everything but the target; set once, and again at each frame start in
// case the host touched GL state in between.
void GLES2Renderer::bindState()
{
    glUseProgram(boundProgram_->id);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    boundIndexBuffer_ = indexBuffer_;
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    applyBlend(boundBlend_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, boundTexture_ ? boundTexture_ : whiteTexture_);
}

// Blending switched off rather than set to (one, zero): the rasteriser then
// writes fragments without reading what is below.
void GLES2Renderer::applyBlend(const BlendFunc& blend)
{
    if (blend == BlendFunc::disabled()) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
}

TextureHandle GLES2Renderer::createTexture(PixelFormat format, int pixelsWide, int pixelsHigh, const void* pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLFormat gl = glFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), pixelsWide, pixelsHigh, 0, gl.format, gl.type,
                 pixels);
    GLenum error = glGetError();
    // Restore the binding the batches rely on.
    glBindTexture(GL_TEXTURE_2D, boundTexture_ ? boundTexture_ : whiteTexture_);
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "GLES2Renderer: cannot create a %dx%d texture (GL error 0x%x)\n", pixelsWide,
                     pixelsHigh, error);
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void GLES2Renderer::deleteTexture(TextureHandle texture)
{
    if (texture == 0)
        return;
    flush();
    if (boundTexture_ == texture)
        boundTexture_ = 0;
    GLuint name = texture;
    glDeleteTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, boundTexture_ ? boundTexture_ : whiteTexture_);
}

RenderTargetHandle GLES2Renderer::createRenderTarget(TextureHandle texture, int, int)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "GLES2Renderer: render target incomplete (status 0x%x)\n", status);
        glDeleteFramebuffers(1, &fbo);
        return 0;
    }
    return fbo;
}

void GLES2Renderer::deleteRenderTarget(RenderTargetHandle target)
{
    if (target == 0)
        return;
    GLuint fbo = target;
    glDeleteFramebuffers(1, &fbo);
}

void GLES2Renderer::submitBatch(const Batch& batch)
{
    // Indices of the batch's first quad when it was folded into a held-back
    // clear: the rest of the batch still draws.
    std::size_t skipped = 0;
    if (pendingClear_) {
        if (batch.blend == BlendFunc::disabled() && batch.texture == 0) {
            if (std::optional<Color4B> colour = coveringQuadColour(batch.vertices, batch.vertexCount, batch.indices,
                                                                    batch.indexCount, targetWorldToClip_,
                                                                    targetPixels_)) {
                pendingClear_ = Color4F{colour->r / 255.0f, colour->g / 255.0f, colour->b / 255.0f, 1};
                skipped = 6;
            }
        }
        issuePendingClear();
        if (batch.indexCount == skipped)
            return;
    }
    useProgram(batch.texture ? texturedProgram_ : colourProgram_);
    GLuint name = batch.texture ? batch.texture : whiteTexture_;
    if (name != (boundTexture_ ? boundTexture_ : whiteTexture_)) {
        glBindTexture(GL_TEXTURE_2D, name);
    }
    boundTexture_ = batch.texture;
    if (!(batch.blend == boundBlend_)) {
        applyBlend(batch.blend);
        boundBlend_ = batch.blend;
    }
    // Orphan and refill: the driver need not wait for the previous batch.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertexCount * sizeof(Vertex)), batch.vertices,
                 GL_STREAM_DRAW);
    const GLuint indexBuffer = batch.quads ? quadIndexBuffer_ : indexBuffer_;
    if (indexBuffer != boundIndexBuffer_) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        boundIndexBuffer_ = indexBuffer;
    }
    const std::size_t indexCount = batch.indexCount - skipped;
    // The fixed quad buffer is drawn from past the skipped indices; a batch's
    // own indices are uploaded without them.
    const void* firstIndex = nullptr;
    if (batch.quads)
        firstIndex = reinterpret_cast<const void*>(skipped * sizeof(std::uint16_t));
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint16_t)),
                     batch.indices + skipped, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, firstIndex);
}

void GLES2Renderer::applyTarget(const Target& target)
{
    issuePendingClear();
    targetWorldToClip_ = target.worldToClip;
    targetPixels_ = target.pixels;
    if (target.handle == 0)
        bindState();
    glBindFramebuffer(GL_FRAMEBUFFER, target.handle);
    glViewport(0, 0, static_cast<GLsizei>(target.pixels.width), static_cast<GLsizei>(target.pixels.height));
    // Each program holds its own copy of the uniform; the one in use takes
    // it now, the other when it is next used.
    for (Program* program : {&texturedProgram_, &colourProgram_})
        program->worldToClipCurrent = false;
    uploadWorldToClip(*boundProgram_);
}

void GLES2Renderer::useProgram(Program& program)
{
    if (&program == boundProgram_)
        return;
    glUseProgram(program.id);
    boundProgram_ = &program;
    if (!program.worldToClipCurrent)
        uploadWorldToClip(program);
}

void GLES2Renderer::uploadWorldToClip(Program& program)
{
    const AffineTransform& m = targetWorldToClip_;
    const GLfloat matrix[9] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    glUniformMatrix3fv(program.worldToClipLocation, 1, GL_FALSE, matrix);
    program.worldToClipCurrent = true;
}

void GLES2Renderer::clearTarget(const Color4F& color)
{
    issuePendingClear();
    pendingClear_ = color;
    // A clip limits the clear to its scissor box, which the next draw may
    // not cover: that clear is not held back.
    if (clipped_)
        issuePendingClear();
}

void GLES2Renderer::issuePendingClear()
{
    if (!pendingClear_)
        return;
    glClearColor(pendingClear_->r, pendingClear_->g, pendingClear_->b, pendingClear_->a);
    glClear(GL_COLOR_BUFFER_BIT);
    pendingClear_.reset();
}

bool GLES2Renderer::readTargetPixels(int x, int y, int width, int height, std::uint8_t* rgba)
{
    issuePendingClear();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR)
        return false;
    // GL returns the bottom row first; flip to image order in place.
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = rgba + static_cast<std::size_t>(top) * stride;
        std::uint8_t* b = rgba + static_cast<std::size_t>(bottom) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return true;
}

void GLES2Renderer::applyClip(const Rect* clip, const Target& target)
{
    issuePendingClear();
    clipped_ = clip != nullptr;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The scissor box is in the target's pixels from its bottom-left corner,
    // where the viewport puts clip space's (-1, -1); mapping through the
    // target's own worldToClip and pixel size keeps it on the geometry, in
    // the frame and in render targets alike. Edges round to the nearest
    // pixel boundary: a pixel is kept when its centre is inside.
    Rect box = target.worldToClip.apply(*clip);
    auto edge = [](float clipCoordinate, float pixels) {
        return static_cast<GLint>(std::lround(std::clamp((clipCoordinate + 1) * 0.5f, 0.0f, 1.0f) * pixels));
    };
    GLint x0 = edge(box.minX(), target.pixels.width), x1 = edge(box.maxX(), target.pixels.width);
    GLint y0 = edge(box.minY(), target.pixels.height), y1 = edge(box.maxY(), target.pixels.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

} // namespace engine
