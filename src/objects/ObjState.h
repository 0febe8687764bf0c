#pragma once
// One named object state: the sound state to play, the animation to run and the script that
// handles the player's actions while the state is current. "nothing" and "unchanged" are the
// special names of the states file.
#include <string>

class ObjState {
public:
    ObjState() = default;
    ObjState(std::string name, std::string sound, std::string animation, std::string script)
        : m_name(std::move(name)), m_sound(std::move(sound)), m_animation(std::move(animation)),
          m_script(std::move(script)) {}

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& v) { m_name = v; }
    const std::string& SoundState() const { return m_sound; }
    void SetSoundState(const std::string& v) { m_sound = v; }
    const std::string& AnimationState() const { return m_animation; }
    void SetAnimationState(const std::string& v) { m_animation = v; }
    const std::string& ScriptState() const { return m_script; }
    void SetScriptState(const std::string& v) { m_script = v; }

    int sourceLine = 0;  // line of the record in its states file, for complaints

private:
    std::string m_name, m_sound, m_animation, m_script;
};
