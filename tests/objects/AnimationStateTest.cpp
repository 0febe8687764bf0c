/*
 * Checks how AnimationState steps several frame sets together: the loop word decides whether they
 * repeat, and a non-looping state is done once its longest set wraps. Positions stop moving after
 * that, and empty sets are refused.
 */
#include <gtest/gtest.h>

#include "objects/AnimationState.h"

namespace {

AnimationState Make(const std::string& loopWord, std::vector<std::vector<std::string>> sets) {
    AnimationState a;
    a.SetLoopState(loopWord);
    for (auto& s : sets) a.AddFrameSet(s);
    return a;
}

TEST(AnimationState, NonLoopingSetsOfLengthTwoAndThreeAreDoneAfterTheThirdStep) {
    // Sets of 2 and 3 frames: the frame count is the longest, 3.
    AnimationState a = Make("nonloop", {{"a1", "a2"}, {"b1", "b2", "b3"}});
    EXPECT_EQ(a.GetNumFrames(), 3);
    a.UpdateAnimationPos();
    a.UpdateAnimationPos();
    EXPECT_FALSE(a.IsLoopDone());
    EXPECT_EQ(a.GetCurrAnimationPos(), (std::vector<std::string>{"a1", "b3"}));
    // Trace: a1/b1, then a2/b2, then a1/b3, and this third step wraps b to b1 with a at a2.
    a.UpdateAnimationPos();
    EXPECT_TRUE(a.IsLoopDone());
    // The shorter set came back to its first frame and stays done; positions stop moving.
    EXPECT_EQ(a.GetCurrAnimationPos(), (std::vector<std::string>{"a2", "b1"}));
    a.UpdateAnimationPos();
    EXPECT_EQ(a.GetCurrAnimationPos(), (std::vector<std::string>{"a2", "b1"}));
}

TEST(AnimationState, LoopingSetsNeverFinishAndResetStartsOver) {
    AnimationState a = Make("LOOP", {{"a1", "a2"}});
    EXPECT_TRUE(a.GetLoopState());
    // Five steps over two frames go 1, 2, 1, 2, 1, 2, ending on a2.
    for (int i = 0; i < 5; ++i) a.UpdateAnimationPos();
    EXPECT_FALSE(a.IsLoopDone());
    EXPECT_EQ(a.GetCurrAnimationPos(), (std::vector<std::string>{"a2"}));
    a.Reset();
    EXPECT_EQ(a.GetCurrAnimationPos(), (std::vector<std::string>{"a1"}));
}

TEST(AnimationState, LoopWordOtherThanLoopDoesNotLoopAndEmptySetsAreRefused) {
    // "LOOP" loops but "loops" and "nonloop" do not, so the word must match whole, without regard
    // to case.
    AnimationState a = Make("loops", {});
    EXPECT_FALSE(a.GetLoopState());
    EXPECT_TRUE(a.IsLoopDone());  // no frame sets at all
    EXPECT_FALSE(a.AddFrameSet({}));
    EXPECT_EQ(a.GetNumFrames(), 0);
}

}  // namespace
