#pragma once
// A named sound file with a media player behind it. The sound states of one object share the
// object's player (playing one switches the player to its file); a sound state without owner
// (a global one) has a player of its own, made when its file exists.
#include <memory>
#include <string>

class DShowObj;
class GameObject;
struct Runtime;

class SoundState {
public:
    explicit SoundState(Runtime& runtime);
    ~SoundState();
    SoundState(const SoundState&) = delete;
    SoundState& operator=(const SoundState&) = delete;

    void SetParent(GameObject* parent);
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& key) { m_name = key; }
    const std::string& Sound() const { return m_sound; }
    void SetSound(const std::string& v) { m_sound = v; }
    bool DoWeLoop() const { return m_loop; }
    void SetDoWeLoop(bool v) { m_loop = v; }
    bool IsPlaying();
    void SetPosition(double val);
    void LoadSound();
    void SetLoopState(const std::string& val);
    void StopSound();
    void SetRate(double val);
    void Pause();
    void SetVolume(long val);
    void PlaySound();
    // soundfile is a full file name; its first ".wav" is taken as ".wma".
    void Initialize(const std::string& soundfile, bool isGlobal);

    bool Available() const { return m_available; }
    bool Loaded() const { return m_loaded; }

private:
    DShowObj* UsedPlayer();

    Runtime& m_runtime;
    std::string m_name;
    std::string m_sound;
    bool m_loop = false;
    bool m_available = false;
    bool m_loaded = false;
    std::unique_ptr<DShowObj> m_ownPlayer;
    // The owner's player is used while the owner lives; a sound state kept longer plays nothing.
    GameObject* m_owner = nullptr;
    std::weak_ptr<const void> m_ownerAlive;
    GameObject* Owner() const;
};
