/*
 * Wraps OpenGL ES objects in C++ owners. Each GL object sits in a Name, which holds its number and
 * the function that deletes it, so programs, textures, buffers and framebuffers free theirs when
 * they go, even when a constructor throws halfway. GL calls work on whatever is bound in the
 * current context, so methods bind their own object first and leave it bound; setting a uniform is
 * the exception and needs use() beforehand.
 */
#include "engine/render/gl.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// Fragment shaders have no default precision for floats, nor does any shader for shadow samplers,
// so without these lines shaders that name none would not compile.
constexpr std::string_view Precisions = "precision highp float;\nprecision highp sampler2DShadow;\n";

template <auto Generate, auto Delete> Name generated() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

void attachShader(GLuint program, GLenum kind, std::string_view body, Program::Version version) {
    // Let go at the end of the function: an attached shader is only marked for deletion and lives
    // on until its program is deleted.
    const Name shader(glCreateShader(kind), glDeleteShader);
    const char* const line = version == Program::Version::Es320   ? "#version 320 es\n"
                             : version == Program::Version::Es310 ? "#version 310 es\n"
                                                                  : "#version 300 es\n";
    const std::string source = std::string(line).append(Precisions).append(body);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[1024] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("a shader does not compile: ") + reason);
    }
    glAttachShader(program, shader);
}

struct PixelLayout {
    GLint stored;
    GLenum channels, type;
};

// Creation and later writes both take their layout from here, so the pixels handed over are read
// in the same form each time.
PixelLayout layoutOf(Texture::Format format) {
    if (format == Texture::Format::Depth) return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    if (format == Texture::Format::SceneDepth) return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    if (format == Texture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Each pixel filtered from the larger picture at its centre, as a linear blit would: two by two
// averages where a side halves exactly.
std::vector<glm::u8vec4> halved(const std::vector<glm::u8vec4>& pixels, glm::ivec2 size, glm::ivec2 smaller) {
    // A side of 5 halved to 2 has a scale of 2.5: the first new pixel has its centre at 0.5 * 2.5
    // - 0.5 = 0.75, so it takes a quarter of pixel 0 and three quarters of pixel 1.
    const Vec2 scale = Vec2(size) / Vec2(smaller);
    const auto at = [&](int x, int y) { return Vec4(pixels[static_cast<std::size_t>(y) * size.x + x]); };
    std::vector<glm::u8vec4> result;
    result.reserve(static_cast<std::size_t>(smaller.x) * smaller.y);
    for (int y = 0; y < smaller.y; ++y)
        for (int x = 0; x < smaller.x; ++x) {
            const Vec2 source = glm::clamp((Vec2(x, y) + 0.5f) * scale - 0.5f, Vec2(0), Vec2(size - 1));
            // On a side of 1, `high` falls back to 0, so the same pixel is read twice instead of
            // one past the end.
            const glm::ivec2 low(source), high = glm::min(low + 1, size - 1);
            const Vec2 share = source - Vec2(low);
            const Vec4 color = glm::mix(glm::mix(at(low.x, low.y), at(high.x, low.y), share.x),
                                        glm::mix(at(low.x, high.y), at(high.x, high.y), share.x), share.y);
            // The conversion to bytes cuts off the fraction, so adding a half rounds: 127.6
            // becomes 128.
            result.emplace_back(glm::clamp(color + 0.5f, Vec4(0), Vec4(255)));
        }
    return result;
}

void requireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw off screen");
}

} // namespace

bool isSoftware() {
    // llvmpipe is Mesa's renderer that draws on the processor. A GL context must be current for
    // its name to be asked.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

Name& Name::operator=(Name&& other) noexcept {
    // The old object passes to the other Name, whose destructor deletes it.
    std::swap(value, other.value);
    std::swap(release, other.release);
    return *this;
}

Name::~Name() {
    if (value) release(value);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, Version version)
    : id(glCreateProgram(), glDeleteProgram) {
    attachShader(id, GL_VERTEX_SHADER, vertexSource, version);
    attachShader(id, GL_FRAGMENT_SHADER, fragmentSource, version);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = "";
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("a shader does not link: ") + reason);
    }
}

void Program::use() const {
    glUseProgram(id);
}

int Program::location(const char* uniform) {
    // Each name is asked of the driver once. An unknown or unused uniform gives -1, which is kept
    // as well and which glUniform calls ignore.
    for (const auto& [name, place] : locations)
        if (name == uniform) return place;
    return locations.emplace_back(uniform, glGetUniformLocation(id, uniform)).second;
}

// GL sets uniforms on the program in use, so use() must come first. Samplers are set here too,
// with the unit that was given to Texture::bind().
void Program::set(const char* uniform, int value) {
    glUniform1i(location(uniform), value);
}

void Program::set(const char* uniform, float value) {
    glUniform1f(location(uniform), value);
}

void Program::set(const char* uniform, Vec2 value) {
    glUniform2fv(location(uniform), 1, &value[0]);
}

void Program::set(const char* uniform, Vec3 value) {
    glUniform3fv(location(uniform), 1, &value[0]);
}

void Program::set(const char* uniform, Vec4 value) {
    glUniform4fv(location(uniform), 1, &value[0]);
}

void Program::set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0][0]);
}

Texture::Texture(glm::ivec2 size, Format format, const void* pixels)
    : id(generated<glGenTextures, glDeleteTextures>()), extent(size), layout(format) {
    const auto [stored, channels, type] = layoutOf(format);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed tightly. With GL's default of 4, a Red picture 3 pixels wide would be read
    // as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, channels, type, pixels);
    // Depths cannot be filtered, other than when compared.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, format == Format::SceneDepth ? GL_NEAREST : GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // Sampling then gives the result of comparing with a reference depth, as sampler2DShadow
    // needs.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::write(glm::ivec2 at, glm::ivec2 size, const void* pixels) {
    const PixelLayout pixel = layoutOf(layout);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, pixel.channels, pixel.type, pixels);
}

// Takes the full picture as RGBA bytes, of the same size as the texture, and makes each level from
// the one before: 5 by 2 gives 2 by 1, then 1 by 1.
void Texture::makeMipmaps(std::vector<glm::u8vec4> pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glm::ivec2 size = extent;
    for (GLint level = 1; size != glm::ivec2(1); ++level) {
        const glm::ivec2 smaller = glm::max(size / 2, 1);
        pixels = halved(pixels, size, smaller);
        size = smaller;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Set last, because with this filter a texture lacking a level down to 1 by 1 counts as
    // incomplete and does not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

Buffer::Buffer(std::size_t stride, std::initializer_list<Attribute> attributes)
    : layout(generated<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices(generated<glGenBuffers, glDeleteBuffers>()), indices(generated<glGenBuffers, glDeleteBuffers>()) {
    // The vertex array records what follows, the index buffer's binding included, so drawing needs
    // to bind only it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        const GLenum kind = type == Type::Float ? GL_FLOAT : type == Type::Byte ? GL_UNSIGNED_BYTE : GL_BYTE;
        glEnableVertexAttribArray(location);
        // Takes the vertex buffer bound at this moment. Locations count up in the list's order,
        // which the shader's must match. Byte types are normalized, unsigned to 0..1 and signed to
        // -1..1.
        glVertexAttribPointer(location++, components, kind, type != Type::Float, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
    }
}

void Buffer::upload(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // Replaces the whole content. The hint is for data that stays only if setIndices() came
    // before.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), indexed ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Buffer::setIndices(std::span<const std::uint32_t> list) {
    indexed = true;
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), GL_STATIC_DRAW);
}

// `first` and `count` are in indices, or in vertices without an index list. GL wants a byte offset
// for indices, so a `first` of 6 becomes 24.
void Buffer::draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(layout);
    if (indexed)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

Framebuffer::Framebuffer(const Texture& target, Texture::Format format)
    : id(generated<glGenFramebuffers, glDeleteFramebuffers>()), extent(target.size()) {
    bind();
    // Attaching works on the bound framebuffer, hence bind() first. A Depth target has no colour
    // attachment at all.
    const GLenum attachment = format == Texture::Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, target.name(), 0);
    requireCompleteFramebuffer();
}

Framebuffer::Framebuffer(const Texture& colors, const Texture& depth)
    : id(generated<glGenFramebuffers, glDeleteFramebuffers>()), extent(colors.size()) {
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.name(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.name(), 0);
    requireCompleteFramebuffer();
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples, Samples kept)
    : id(generated<glGenFramebuffers, glDeleteFramebuffers>()), extent(size), sampleCount(samples) {
    bind();
    const auto attach = [&](GLenum attachment, GLenum format) {
        const Name& buffer = storage.emplace_back(generated<glGenRenderbuffers, glDeleteRenderbuffers>());
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    const auto attachRead = [&](GLenum attachment, GLenum format) {
        const Name& texture = readSamples.emplace_back(generated<glGenTextures, glDeleteTextures>());
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, size.x, size.y, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
    };
    for (const auto& [attachment, format] :
         {std::pair<GLenum, GLenum>{GL_COLOR_ATTACHMENT0, GL_RGBA8}, {GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24}}) {
        // Multisample textures need at least one sample, so with 0 samples renderbuffers are used
        // even for Read. Colour is attached before depth, which makes them 0 and 1 for bindRead().
        if (kept == Samples::Read && samples > 0)
            attachRead(attachment, format);
        else
            attach(attachment, format);
    }
    requireCompleteFramebuffer();
}

void Framebuffer::bindRead(std::size_t which, int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // at() throws when no samples were kept for reading.
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readSamples.at(which));
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, extent.x, extent.y);
}

std::vector<glm::u8vec4> Framebuffer::colors() const {
    // The framebuffer must be single-sampled, since GL refuses to read pixels from multisampled
    // ones; copyInto() resolves those into another first. The first row is the bottom one.
    bind();
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(extent.x) * extent.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Framebuffer::copyInto(const Framebuffer& target, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.id);
    // Depth can be copied only with GL_NEAREST. From a multisampled framebuffer, `from` and `to`
    // must be equal and the formats the same, as GL ES resolves samples only in place.
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Leaves the target bound for drawing and reading, but unlike bind() does not set the
    // viewport.
    glBindFramebuffer(GL_FRAMEBUFFER, target.id);
}

void Framebuffer::copyInto(const Framebuffer& target) const {
    // Copies the part both have from the lower left corner: 800 by 600 into 640 by 720 copies 640
    // by 600.
    const glm::ivec2 copied = glm::min(extent, target.extent);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.id);
    glBlitFramebuffer(0, 0, copied.x, copied.y, 0, 0, copied.x, copied.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.id);
}

} // namespace engine::gl
