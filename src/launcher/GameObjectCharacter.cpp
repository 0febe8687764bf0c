/*
 * Wraps a factory-built game object as a launcher character that draws into a pixel image. It owns
 * an off-screen SurfaceRenderer and a container that swallows the object's messages.
 * MakeGameObjectCharacter builds the three together; Draw renders through the runtime's renderer
 * slot and copies the back surface out pixel by pixel.
 */
#include "launcher/GameObjectCharacter.h"

#include <algorithm>

#include "launcher/PixelImage.h"
#include "objects/GameObject.h"
#include "objects/ObjectContainer.h"
#include "render/SurfaceRenderer.h"
#include "shell/ObjectFactory.h"
#include "shell/Runtime.h"

namespace {

// The character stands alone on the desktop: messages it sends up go nowhere.
class NoContainer : public ObjectContainer {
public:
    void HandleMessage(const std::string&, GameObject*, bool, bool&) override {}
    std::string ContainerName() const override { return "RoleModel"; }
};

class GameObjectCharacter : public RoleModelCharacter {
public:
    GameObjectCharacter(Runtime& runtime, GameObjectPtr object, std::unique_ptr<SurfaceRenderer> renderer,
                        std::unique_ptr<NoContainer> container)
        : m_runtime(runtime), m_object(std::move(object)), m_renderer(std::move(renderer)),
          m_container(std::move(container)) {}
    // TurnOff empties m_object, so the object is released here, before the renderer and container
    // it was built with are destroyed.
    ~GameObjectCharacter() override { TurnOff(); }

    // Clamped to the 800 × 600 area that Draw copies, and never below one pixel.
    int Width() const override { return std::clamp(m_object->width(), 1, 800); }
    int Height() const override { return std::clamp(m_object->height(), 1, 600); }

    void Draw(PixelImage& into) override {
        if (!m_object) return;
        // The object draws through runtime.renderer, so it is pointed at this character's surface
        // for the call and then restored.
        Renderer* before = m_runtime.renderer;
        m_runtime.renderer = m_renderer.get();
        m_renderer->ClearBack(kKeyColour);
        // Drawn at the top left of the back surface whatever its own position.
        m_object->RefreshDirectXDD(-m_object->xpos(), -m_object->ypos());
        m_runtime.renderer = before;
        // Copies only the overlap of the target image and the 800 × 600 limit.
        for (int y = 0; y < into.height && y < 600; ++y)
            for (int x = 0; x < into.width && x < 800; ++x) {
                RGB c = m_renderer->BackPixel(x, y);
                // Packs the pixel as 0xRRGGBB.
                into.Set(x, y, (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
    }

    void TurnOff() override {
        // A second call finds m_object empty and does nothing.
        if (!m_object) return;
        m_object->TurnOff();
        m_object->Release(true);
        m_object.reset();
    }

private:
    Runtime& m_runtime;
    GameObjectPtr m_object;
    std::unique_ptr<SurfaceRenderer> m_renderer;
    std::unique_ptr<NoContainer> m_container;
};

}  // namespace

std::unique_ptr<RoleModelCharacter> MakeGameObjectCharacter(Runtime& runtime, const std::string& headerFullName) {
    auto renderer = std::make_unique<SurfaceRenderer>();
    // No 32-bit off-screen display means no character.
    if (!renderer->OpenDisplay(nullptr, false, 32)) return nullptr;
    auto container = std::make_unique<NoContainer>();
    Renderer* before = runtime.renderer;
    // The saved renderer is restored before the null check, so a failed build still leaves the
    // runtime as it was.
    runtime.renderer = renderer.get();  // pictures are loaded for this renderer
    GameObjectPtr object = CreateGameObject(runtime, headerFullName, container.get());
    if (object) object->TurnOn();
    runtime.renderer = before;
    if (!object) return nullptr;
    return std::make_unique<GameObjectCharacter>(runtime, std::move(object), std::move(renderer), std::move(container));
}
