/*
 * Keeps several frame-name sequences advancing in lockstep. Each update moves every set one step
 * with wrap-around. A non-looping set marks itself done when it wraps, and updates stop once every
 * set is done.
 */
#include "objects/AnimationState.h"

#include <algorithm>

#include "shell/StringProcedures.h"

// The length of the longest set; 0 when there are none.
int AnimationState::GetNumFrames() const {
    size_t longest = 0;
    for (const auto& set : m_cFrameSets) longest = std::max(longest, set.names.size());
    return static_cast<int>(longest);
}

bool AnimationState::AddFrameSet(const std::vector<std::string>& frameset) {
    if (frameset.empty()) return false;
    // A set takes the loop flag in force when it is added, so SetLoopState must come before the
    // AddFrameSet calls it should affect.
    m_cFrameSets.push_back(FrameSet{frameset, 0, m_bLoopState, false});
    return true;
}

void AnimationState::SetLoopState(const std::string& val) { m_bLoopState = EqualsNoCase(val, "loop"); }

bool AnimationState::IsLoopDone() const {
    // all_of is true for an empty list, so a state with no sets counts as done.
    return std::all_of(m_cFrameSets.begin(), m_cFrameSets.end(), [](const FrameSet& s) { return s.done; });
}

void AnimationState::Reset() {
    for (auto& set : m_cFrameSets) {
        set.position = 0;
        set.done = false;
    }
}

void AnimationState::UpdateAnimationPos() {
    if (IsLoopDone()) return;
    for (auto& set : m_cFrameSets) {
        // Example with 3 names, not looping: 0, 1, 2, then 0 marks it done. Done sets keep
        // wrapping until every set is done.
        set.position = (set.position + 1) % static_cast<int>(set.names.size());
        if (!set.loop && set.position == 0) set.done = true;
    }
}

void AnimationState::EnumerateAllFrames(std::vector<std::string>& frameList) const {
    for (const auto& set : m_cFrameSets) frameList.insert(frameList.end(), set.names.begin(), set.names.end());
}

std::vector<std::string> AnimationState::GetCurrAnimationPos() const {
    std::vector<std::string> out;
    out.reserve(m_cFrameSets.size());
    // Empty sets are refused in AddFrameSet and position stays below size, so this index is always
    // in range.
    for (const auto& set : m_cFrameSets) out.push_back(set.names[static_cast<size_t>(set.position)]);
    return out;
}
