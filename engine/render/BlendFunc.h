#pragma once

#include <cstdint>

namespace engine {

// Blend factors; the values are the OpenGL ES enumerants, so the GL backend
// passes them through unchanged.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

// How a fragment is combined with what is already drawn:
// result = src × source factor + dst × destination factor.
struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    // Straight (non-premultiplied) colours and textures.
    static constexpr BlendFunc alphaNonPremultiplied() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
    // Textures and colours whose RGB already carries the alpha.
    static constexpr BlendFunc alphaPremultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc disabled() { return {BlendFactor::One, BlendFactor::Zero}; }

    // Source over destination by the source's alpha, premultiplied or not:
    // a fully opaque source simply replaces what is below.
    constexpr bool isAlphaBlend() const
    {
        return (src == BlendFactor::SrcAlpha || src == BlendFactor::One) && dst == BlendFactor::OneMinusSrcAlpha;
    }
    // A source factor of one means vertex colours must be premultiplied too.
    constexpr bool premultipliesColor() const { return src == BlendFactor::One; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

} // namespace engine
