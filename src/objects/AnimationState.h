#pragma once
// One named animation: one or more frame sets, each a cycle of frame names that advances one
// frame per animation step.
#include <string>
#include <vector>

class AnimationState {
public:
    struct FrameSet {
        std::vector<std::string> names;
        int position = 0;
        bool loop = false;
        bool done = false;
    };

    // The length of the longest frame set.
    int GetNumFrames() const;
    // Appends a frame set at position 0, not done, looping as the animation's loop word says.
    // An empty set is refused (it could never show a frame).
    bool AddFrameSet(const std::vector<std::string>& frameset);
    bool GetLoopState() const { return m_bLoopState; }
    void SetLoopState(const std::string& val);
    bool IsLoopDone() const;
    void Reset();
    void UpdateAnimationPos();
    void EnumerateAllFrames(std::vector<std::string>& frameList) const;
    std::vector<std::string> GetCurrAnimationPos() const;
    int Interval() const { return m_interval; }
    void SetInterval(int v) { m_interval = v; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& key) { m_name = key; }

    const std::vector<FrameSet>& FrameSets() const { return m_cFrameSets; }

    std::string m_strDirective;
    std::string sourceFile;  // where the record was read, for complaints
    int sourceLine = 0;

private:
    std::string m_name;
    int m_interval = 0;
    bool m_bLoopState = false;
    std::vector<FrameSet> m_cFrameSets;
};
