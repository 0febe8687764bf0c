#pragma once
// The eighteen particle textures, loaded once when the accelerated back end starts, from
// \Info\GlobalReferences\Images\Particles\ with black as their transparent colour. The sun
// picture is held twice, as two textures, because the effects name it twice.
#include <array>
#include <functional>
#include <memory>
#include <string>

class Picture;
class Renderer;

enum class ParticleTexture {
    Particle, Star, Glow, Sun, PointyStar, Explosion, Sun2, Daisy, Flower,
    Lily, Smiley, Spade, Diamond, Heart, CuteStar, Pentagon, Circle, Music,
};
inline constexpr int kParticleTextureCount = 18;

class ParticleTextures {
public:
    // The content path of each texture, in the order of ParticleTexture.
    static const std::array<const char*, kParticleTextureCount>& ContentPaths();

    // realPath turns a content path into a file name; warn hears of each texture that cannot be
    // read (file, reason); effects that use it draw nothing. Returns how many were loaded.
    int Load(Renderer& renderer, const std::function<std::string(const std::string&)>& realPath,
             const std::function<void(const std::string&, const std::string&)>& warn);
    Picture* Get(ParticleTexture which) const { return m_textures[static_cast<size_t>(which)].get(); }
    void Set(ParticleTexture which, std::shared_ptr<Picture> texture) {
        m_textures[static_cast<size_t>(which)] = std::move(texture);
    }

private:
    std::array<std::shared_ptr<Picture>, kParticleTextureCount> m_textures;
};
