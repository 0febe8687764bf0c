#pragma once
// A renderer that records the point sprites it is asked to draw, and the particle textures as
// small fake pictures, for effects run on the virtual clock.
#include <vector>

#include "effects/EffectSystem.h"
#include "objects/FakeRenderer.h"
#include "platform/TimerService.h"

class SpriteRecorder : public FakeRenderer {
public:
    struct Call {
        Picture* texture;
        std::vector<PointSprite> sprites;
        float size;
    };
    bool DrawsQuads() const override { return true; }
    void DrawPointSprites(Picture& texture, std::span<const PointSprite> sprites, float size) override {
        calls.push_back({&texture, std::vector<PointSprite>(sprites.begin(), sprites.end()), size});
    }
    std::vector<Call> calls;
};

struct EffectBench {
    EffectBench() {
        for (int i = 0; i < kParticleTextureCount; ++i) {
            pictures.push_back(std::make_shared<FakePicture>(8, 8));
            textures.Set(ParticleTexture(i), pictures.back());
        }
    }
    EffectContext Context() { return EffectContext{&renderer, &textures, &clock, &random}; }
    Picture* TextureOf(ParticleTexture t) const { return textures.Get(t); }

    TimerService clock{TimerService::Kind::Virtual};
    Random random{7};
    SpriteRecorder renderer;
    ParticleTextures textures;
    std::vector<std::shared_ptr<FakePicture>> pictures;
};
