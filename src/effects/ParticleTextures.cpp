/*
 * Maps each ParticleTexture value to a content path and loads them all through the renderer with
 * black as the transparent key colour. Load walks the path table in enum order, resolves each path
 * with realPath, stores the renderer's result in the matching slot, counts the slots that came
 * back non-null and reports each failure through warn.
 */
#include "effects/ParticleTextures.h"

#include "render/Renderer.h"

// The array is built on the first call and shared after that; its order must match
// ParticleTexture, because Get and Load index the slots by the enum value.
const std::array<const char*, kParticleTextureCount>& ParticleTextures::ContentPaths() {
    static const std::array<const char*, kParticleTextureCount> paths = {
        "\\Info\\GlobalReferences\\Images\\Particles\\particle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\starParticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\glowParticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\sunParticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\pointyStarParticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\explosionParticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\sunparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\daisyparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\flowerparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\lilyparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\smileyparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\spadeparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\diamondparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\heartparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\cutestarparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\pentagonparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\circleparticle.bmp",
        "\\Info\\GlobalReferences\\Images\\Particles\\musicparticle.bmp",
    };
    return paths;
}

int ParticleTextures::Load(Renderer& renderer, const std::function<std::string(const std::string&)>& realPath,
                           const std::function<void(const std::string&, const std::string&)>& warn) {
    int loaded = 0;
    // Every slot is overwritten, so Load replaces anything put there earlier with Set; a texture
    // that fails to load leaves its slot null, and Get then returns null.
    for (size_t i = 0; i < m_textures.size(); ++i) {
        std::string file = realPath(ContentPaths()[i]);
        std::string error;
        m_textures[i] = renderer.LoadTexture(file, RGB{0, 0, 0}, &error);
        // warn is optional: an empty function is skipped, and a failure never counts toward the
        // result.
        if (m_textures[i]) ++loaded;
        else if (warn) warn(file, "the particle texture cannot be read: " + error);
    }
    // For example, 18 when every file loads, 17 when one cannot be read.
    return loaded;
}
