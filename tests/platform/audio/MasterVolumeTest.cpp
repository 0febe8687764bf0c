// The player's volume setting scales the whole mix (tone.wav is a sine at 0.5).
#include <gtest/gtest.h>

#include "platform/audio/PlayerFixture.h"

TEST_F(PlayerTest, TheVolumeSettingScalesEverySound) {
    struct Case {
        int setting;
        int kept;     // what the output keeps (clamped to 0..100)
        float peak;   // two tones in phase: 1.0 at full volume
    };
    const Case cases[] = {{100, 100, 1.0f}, {50, 50, 0.5f}, {25, 25, 0.25f}, {0, 0, 0.0f}, {150, 100, 1.0f}, {-3, 0, 0.0f}};
    auto first = Open("\\Sounds\\tone.wav");
    auto second = Open("\\Sounds\\tone.wav");
    first->Play();
    second->Play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        output->SetMasterVolume(c.setting);
        EXPECT_EQ(output->MasterVolume(), c.kept);
        EXPECT_NEAR(PeakOver(100), c.peak, 0.003f);
    }
}
