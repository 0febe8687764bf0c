// Drawing the object's current frames and then its visible children; under the accelerated
// back end also the object's particle effects.
#include "effects/ParticleTextures.h"
#include "objects/GenericObject.h"
#include "render/Renderer.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

void GenericObject::DrawFrames(int offsetX, int offsetY, bool stretchVirtual) {
    Renderer* renderer = m_runtime.renderer;
    bool named = !m_pictureName.empty() && !EqualsNoCase(m_pictureName, "nothing");
    if (!renderer || !m_pictureDD || !named) return;
    for (const auto& f : m_currentFrames) {
        int left = PlaceCoordinate(m_xpos, f.ScreenX) + offsetX;
        int top = PlaceCoordinate(m_ypos, f.ScreenY) + offsetY;
        if (f.IsVirt && stretchVirtual)
            renderer->DrawPictureStretched(*m_pictureDD, Rect{0, 0, 1, 1}, Rect{left, top, f.width, f.height});
        else
            renderer->DrawPictureRect(*m_pictureDD, Rect{f.textureX, f.textureY, f.width, f.height}, left, top);
    }
}

void GenericObject::RefreshDirectXDD(int offsetX, int offsetY) {
    if (!m_visible) return;
    DrawFrames(offsetX, offsetY, true);
    int x = m_xpos, y = m_ypos;
    for (const auto& entry : m_children)  // drawing never changes the tree
        if (entry.item->Visible()) entry.item->RefreshDirectXDD(x, y);
}

void GenericObject::Refresh(int offsetX, int offsetY) {
    if (!m_visible) return;
    DrawFrames(offsetX, offsetY, false);  // the plain back end copies virtual frames like any other
    int x = m_xpos, y = m_ypos;
    for (const auto& entry : m_children)  // drawing never changes the tree
        if (entry.item->Visible()) entry.item->Refresh(x, y);
}

void GenericObject::RefreshDirectX(int offsetX, int offsetY) {
    if (m_visible) {
        // Virtual frames are stretched here too, so both back ends show the same picture.
        DrawFrames(offsetX, offsetY, true);
        int x = m_xpos, y = m_ypos;
        for (const auto& entry : m_children)  // drawing never changes the tree
            if (entry.item->Visible()) entry.item->RefreshDirectX(x, y);
    }
    // Effects run on whether or not the object shows: a firework outlives a hidden button.
    // Twice: the second pass finds no time gone by and draws the particles once more over
    // the first, which gives the effects their brightness.
    m_effects.Pass();
    m_effects.Pass();
}

EffectContext GenericObject::EffectsContext() const {
    return EffectContext{m_runtime.renderer, m_runtime.particleTextures.get(), m_runtime.timers, &m_runtime.effectsRandom};
}
