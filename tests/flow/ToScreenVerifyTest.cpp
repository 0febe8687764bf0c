// The content check's answer for "toscreen" messages: a listed screen, or the shown one.
#include <gtest/gtest.h>

#include "support/GameHarness.h"

TEST(ToScreenVerify, TheShownScreenIsATargetLikeEveryListedScreen) {
    GameHarness game;
    struct Case {
        const char* message;
        bool valid;
    };
    for (const Case& c : {Case{"toscreen_hall1_showobj_door", true}, Case{"toscreen_currentscreen_showobj_door", true},
                          Case{"toscreen_CurrentScreen_hideobj_door", true}, Case{"toscreen_nowhere_showobj_door", false}}) {
        SCOPED_TRACE(c.message);
        bool valid = !c.valid;
        game.logic->HandleMessage(c.message, nullptr, true, valid);
        EXPECT_EQ(valid, c.valid);
    }
}
