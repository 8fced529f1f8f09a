#pragma once

#include "engine/base/math.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// Owners of OpenGL ES 3.0 objects, and of the few of 3.1 and 3.2 that only the drawing in software
// uses. All need the current context, from construction to destruction.
namespace engine::gl {

// Whether the processor does the drawing, for want of a graphics card.
bool isSoftware();

// The name of an object, which it deletes.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name(unsigned name, Deleter deleter) : value(name), release(deleter) {}
    Name(Name&& other) noexcept : value(std::exchange(other.value, 0)), release(other.release) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    operator unsigned() const { return value; }

private:
    unsigned value;
    Deleter release;
};

class Program {
public:
    // The shading language of OpenGL ES 3.0, 3.1 or 3.2.
    enum class Version { Es300, Es310, Es320 };
    // The sources begin after the version and precision lines. Throws std::runtime_error.
    Program(std::string_view vertexSource, std::string_view fragmentSource, Version version = Version::Es300);

    void use() const;
    // For the program in use. The name must be a literal.
    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, Vec2 value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, const Mat4& value);

private:
    int location(const char* uniform);

    Name id;
    std::vector<std::pair<const char*, int>> locations;
};

// Filtered and clamped at the edges. Making or changing one binds it to the active unit.
class Texture {
public:
    // A Depth texture is read through a sampler2DShadow. A SceneDepth one is as fine as a
    // framebuffer's own, and read with texelFetch.
    enum class Format { Rgba, Red, Depth, SceneDepth };

    Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);

    unsigned name() const { return id; }
    glm::ivec2 size() const { return extent; }
    void bind(int unit = 0) const;
    // Rows are tightly packed.
    void write(glm::ivec2 at, glm::ivec2 size, const void* pixels);
    // The smaller levels of an Rgba texture, made from its pixels, bottom row first. They are worked
    // out here rather than by the driver, which in software first compiles shaders for it, a long
    // stall on the frame of the first picture.
    void makeMipmaps(std::vector<glm::u8vec4> pixels);

private:
    Name id;
    glm::ivec2 extent;
    Format layout;
};

// Vertices with their layout, and the indices of their triangles.
class Buffer {
public:
    // Bytes reach the shader as fractions: from 0 to 1, or from -1 to 1 when signed.
    enum class Type { Float, Byte, SignedByte };
    struct Attribute {
        int components;
        Type type;
        std::size_t offset;
    };

    // The attributes take the locations 0, 1, 2 and so on.
    Buffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class Vertex> void setVertices(const std::vector<Vertex>& list) {
        upload(std::as_bytes(std::span(list)));
    }
    void setIndices(std::span<const std::uint32_t> list);
    // Triangles: a range of the indices, or of the vertices if there are none.
    void draw(std::size_t first, std::size_t count) const;

private:
    void upload(std::span<const std::byte> bytes);

    Name layout, vertices, indices;
    bool indexed = false;
};

// Making one binds it.
class Framebuffer {
public:
    // Draws into a colour or depth texture, which must outlive it.
    Framebuffer(const Texture& target, Texture::Format format);
    // Into colours and a SceneDepth texture, which must be of the same size and outlive it.
    Framebuffer(const Texture& colors, const Texture& depth);
    // Colour and depth of its own, multisampled unless there are 0 samples. Samples that a shader
    // reads are kept in textures, which needs OpenGL ES 3.1.
    enum class Samples { Averaged, Read };
    Framebuffer(glm::ivec2 size, int samples, Samples kept = Samples::Averaged);

    unsigned name() const { return id; }
    glm::ivec2 size() const { return extent; }
    // Also sets the viewport.
    void bind() const;
    // Copies the colours of its bottom left corner, as much as the other holds, into the other of
    // the same format, and binds that. Samples are averaged.
    void copyInto(const Framebuffer& target) const;
    // The colours, bottom row first. Binds it.
    std::vector<glm::u8vec4> colors() const;
    int samples() const { return sampleCount; }
    // Colours and depths, from there into that place of the target, which has the same formats and
    // no samples; in software that is a copy of memory. Binds the target.
    void copyInto(const Framebuffer& target, glm::ivec2 from, glm::ivec2 to, glm::ivec2 size) const;
    bool keepsSamplesToRead() const { return !readSamples.empty(); }
    // Its colours or depths, as a sampler2DMS, where they are kept to be read.
    void bindSamples(int unit) const { bindRead(0, unit); }
    void bindDepthSamples(int unit) const { bindRead(1, unit); }

private:
    Name id;
    glm::ivec2 extent;
    int sampleCount = 0;
    void bindRead(std::size_t which, int unit) const;

    std::vector<Name> storage;
    std::vector<Name> readSamples;
};

} // namespace engine::gl
