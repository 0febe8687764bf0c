/*
 * Checks how an object's sound records become SoundState objects. File names resolve to the .wma
 * files written in SetUp, a missing file leaves a state unavailable, and globalsound names share
 * the SoundState kept in the runtime's registries. All sounds of one object play through that
 * object's single DShowObj player. A looping animation whose last started sound is not playing
 * ends at once, while one with no sound keeps looping. A SoundState without an owner object gets
 * its own player, and calls on an unavailable one, or on one that outlived its object, play
 * nothing.
 */
#include <gtest/gtest.h>

#include "objects/ForwardingObject.h"
#include "objects/ObjectContent.h"
#include "objects/SoundState.h"
#include "platform/audio/DShowObj.h"
#include "shell/Registries.h"

namespace {

// Reaches the GenericObject wrapped by a created object; the reference dynamic_cast throws
// std::bad_cast if Create returns anything but a ForwardingObject.
GenericObject& InnerOf(const GameObjectPtr& obj) { return dynamic_cast<ForwardingObject&>(*obj).Inner(); }

class SoundStates : public ::testing::Test {
protected:
    void SetUp() override {
        // Only .wma files are written while every record names .wav; the tests expect the .wav
        // names to resolve to these files.
        app.WriteRaw("Info/sfx/pop.wma", "x");
        app.WriteRaw("Info/sfx/ding.wma", "x");
        app.WriteRaw("Info/T/bell/bell.wma", "x");
        app.runtime.registries = std::make_unique<Registries>();
        // music has no owner object and plays ding; it is registered before any test creates an
        // object, so that globalsound records can find it.
        auto music = std::make_shared<SoundState>(app.runtime);
        music->SetName("music");
        music->Initialize(app.App() + "\\Info\\sfx\\ding.wav", true);
        app.runtime.registries->soundStates.Add("music", music);
    }
    ObjectContent Bell() {
        ObjectContent c = SimpleObject("bell", 10, 10);
        // Records give name, file, loop mode and options. LOOP in capitals still loops; load_now
        // opens ding at once; own builds its path from the object's folder and name; gone names a
        // file that does not exist; globalsound_music takes the registered music under that name;
        // theme reaches it through its file field; globalsound_missing names no registered sound.
        c.sounds = Join({{"pop", "\\Info\\sfx\\pop.wav", "nonloop", "-"},
                         {"ding", "\\Info\\sfx\\ding.wav", "LOOP", "load_now other"},
                         {"own", "<CurrentDirectory>\\<objectname>.wav", "loop", "-"},
                         {"gone", "\\Info\\sfx\\gone.wav", "nonloop", "-"},
                         {"globalsound_music", "ignored", "-", "-"},
                         {"theme", "globalsound_music", "-", "-"},
                         {"globalsound_missing", "", "-", "-"}});
        // popping plays pop, quiet has no sound, and lost plays the unavailable gone, all with the
        // looping two-frame loopy animation.
        c.states = Join({StateLines("default", "nothing", "still", "nothing"),
                         StateLines("popping", "pop", "loopy", "nothing"),
                         StateLines("quiet", "nothing", "loopy", "nothing"),
                         StateLines("lost", "gone", "loopy", "nothing")});
        c.frames = Join({FrameLines("f1", "nothing", "stable", "stable", 0, 0, 10, 10),
                         FrameLines("f2", "nothing", "stable", "stable", 10, 0, 10, 10)});
        c.animations = Join({AnimationLines("still", 100, "nonloop", {"f1"}), AnimationLines("loopy", 100, "loop", {"f1 f2"})});
        return c;
    }
    TempAppFolder app;
};

TEST_F(SoundStates, TheSoundStateFileAndItsGlobalForms) {
    auto obj = Bell().Create(app);
    auto& inner = InnerOf(obj);
    auto pop = obj->QuerySoundState("pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Sound(), app.App() + "\\Info\\sfx\\pop.wma");
    EXPECT_TRUE(pop->Available());
    EXPECT_FALSE(pop->DoWeLoop());
    EXPECT_TRUE(obj->QuerySoundState("ding")->DoWeLoop());
    EXPECT_TRUE(obj->QuerySoundState("ding")->Loaded());  // the "load" option opened it at once
    // Loading ding also made it the file of the object's one player.
    EXPECT_EQ(obj->GetDShowObj()->FileName(), app.App() + "\\Info\\sfx\\ding.wma");
    EXPECT_EQ(obj->QuerySoundState("own")->Sound(), app.App() + "\\Info\\T\\bell\\bell.wma");
    EXPECT_FALSE(obj->QuerySoundState("gone")->Available());
    auto music = FindGlobalSoundState(app.runtime, "music");
    EXPECT_EQ(obj->QuerySoundState("music"), music);  // under the global sound's own name
    EXPECT_EQ(obj->QuerySoundState("theme"), music);  // under the record's name
    EXPECT_EQ(inner.SoundStates().Size(), 6u);
    ASSERT_EQ(app.diag.Problems().size(), 1u);  // the missing global sound
    EXPECT_EQ(app.diag.Problems()[0].line, 25);
}

TEST_F(SoundStates, AnObjectsSoundsShareOnePlayer) {
    auto obj = Bell().Create(app);
    obj->TurnOn();
    // Entering popping plays pop through the object's player, and SwitchSound then reuses that
    // same player for ding.
    obj->ProcessState("popping");
    EXPECT_EQ(obj->GetDShowObj()->FileName(), app.App() + "\\Info\\sfx\\pop.wma");
    EXPECT_EQ(InnerOf(obj).CurrSoundState(), "pop");
    InnerOf(obj).SwitchSound("ding");
    EXPECT_EQ(obj->GetDShowObj()->FileName(), app.App() + "\\Info\\sfx\\ding.wma");
    EXPECT_EQ(InnerOf(obj).CurrSoundState(), "ding");
}

TEST_F(SoundStates, AnUnavailableSoundPlaysNothingAndCountsAsEnded) {
    auto obj = Bell().Create(app);
    obj->TurnOn();
    auto gone = obj->QuerySoundState("gone");
    gone->PlaySound();
    EXPECT_FALSE(gone->Loaded());
    EXPECT_FALSE(gone->IsPlaying());
    // A looping animation ends when the last sound started is not playing.
    obj->SendMessage("runstate_lost");
    // No clock advance is needed: the return to default happens within the runstate message
    // itself.
    EXPECT_EQ(obj->CurrentState(), "default");
}

TEST_F(SoundStates, ALoopWithoutAnySoundStartedRunsUntilTheNextStateChange) {
    auto obj = Bell().Create(app);
    obj->TurnOn();
    obj->SendMessage("runstate_quiet");
    // Unlike lost, quiet starts no sound, so the loop keeps its state and timer for a full second.
    app.timers.AdvanceBy(1000);
    EXPECT_EQ(obj->CurrentState(), "quiet");
    EXPECT_NE(obj->TimerID(), 0u);
}

TEST_F(SoundStates, SoundStatesWithoutOwnerHaveTheirOwnPlayerOnlyWhenTheFileExists) {
    auto music = FindGlobalSoundState(app.runtime, "music");
    EXPECT_TRUE(music->Available());
    music->PlaySound();
    EXPECT_TRUE(music->Loaded());
    // Made directly and pointed at a file that does not exist, this state is unavailable; playing,
    // stopping and changing its volume leave it not playing.
    SoundState missing(app.runtime);
    missing.Initialize(app.App() + "\\Info\\nowhere.wav", true);
    EXPECT_FALSE(missing.Available());
    missing.PlaySound();
    missing.StopSound();
    missing.SetVolume(-100);
    EXPECT_FALSE(missing.IsPlaying());
}

TEST_F(SoundStates, ASoundKeptLongerThanItsObjectPlaysNothing) {
    std::shared_ptr<SoundState> pop;
    {
        auto obj = Bell().Create(app);
        pop = obj->QuerySoundState("pop");
    }
    // The shared_ptr keeps the SoundState alive after its object has left scope; playing and
    // stopping it then start nothing.
    pop->PlaySound();
    pop->StopSound();
    EXPECT_FALSE(pop->IsPlaying());
}

}  // namespace
