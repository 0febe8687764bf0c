/*
 * Drives a media player for one sound file. After SetParent gives it an owner, every call goes to
 * the owner's player, but only while the owner's alive token has not expired. Without an owner,
 * Initialize makes a player of its own when the file exists. Initialize should follow SetParent,
 * since it chooses between the two by m_owner.
 */
#include "objects/SoundState.h"

#include "objects/GameObject.h"
#include "platform/audio/DShowObj.h"
#include "shell/ContentFiles.h"
#include "shell/Runtime.h"
#include "shell/StringProcedures.h"

SoundState::SoundState(Runtime& runtime) : m_runtime(runtime) {}

SoundState::~SoundState() = default;  // the own player removes its playback when it goes

void SoundState::SetParent(GameObject* parent) {
    m_owner = parent;
    // The weak token lets Owner find out that the owner is gone without touching it.
    m_ownerAlive = parent ? parent->AliveToken() : std::weak_ptr<const void>();
}

GameObject* SoundState::Owner() const { return m_owner && !m_ownerAlive.expired() ? m_owner : nullptr; }

DShowObj* SoundState::UsedPlayer() {
    // An owned state never falls back to its own player: with the owner gone it returns null and
    // plays nothing.
    if (m_owner) {
        GameObject* owner = Owner();
        return owner ? owner->GetDShowObj() : nullptr;
    }
    return m_ownPlayer.get();
}

bool SoundState::IsPlaying() {
    if (!m_available) return false;
    DShowObj* player = UsedPlayer();
    return player && player->StillPlaying(0);
}

void SoundState::SetPosition(double val) {
    // Only an own player seeks; a shared player's position is left alone.
    if (!m_owner && m_ownPlayer) m_ownPlayer->SetPosition(val);
}

void SoundState::LoadSound() {
    // With an owner the file is loaded on every call, because other sound states may have switched
    // the shared player to their file; an own player loads once.
    if (m_owner) {
        m_loaded = true;
        if (DShowObj* player = UsedPlayer()) player->Initialize(m_sound);
    } else if (m_available && !m_loaded && m_ownPlayer) {
        m_loaded = true;
        m_ownPlayer->Initialize(m_sound);
    }
}

void SoundState::SetLoopState(const std::string& val) { m_loop = EqualsNoCase(val, "loop"); }

void SoundState::StopSound() {
    if (!m_available) return;
    if (DShowObj* player = UsedPlayer()) player->StopSound();
}

void SoundState::SetRate(double val) {
    if (DShowObj* player = UsedPlayer()) player->SetRate(val);
}

void SoundState::Pause() {
    if (DShowObj* player = UsedPlayer()) player->Pause();
}

void SoundState::SetVolume(long val) {
    if (DShowObj* player = UsedPlayer()) player->SetVolume(val);
}

void SoundState::PlaySound() {
    if (!m_available) return;
    LoadSound();
    if (DShowObj* player = UsedPlayer()) player->Play();
}

void SoundState::Initialize(const std::string& soundfile, bool /*isGlobal*/) {
    m_sound = SoundFileName(soundfile);
    bool exists = m_runtime.files && m_runtime.files->ContentFileExists(m_sound);
    if (m_owner) {
        // The shared player already exists, so the file's existence alone decides availability.
        m_available = exists;
    } else {
        m_ownPlayer = exists ? std::make_unique<DShowObj>(m_runtime.audio, m_runtime.boxes, m_runtime.fs) : nullptr;
        m_available = m_ownPlayer != nullptr;
    }
}
