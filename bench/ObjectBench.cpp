/*
 * Times a screen of 200 button objects in two ways: passing one click through the turned-on
 * screen, and building the whole screen from its header and releasing it. Both benchmarks build a
 * ScreenFixture, whose constructor writes all the content files once before any timing starts.
 */
#include <benchmark/benchmark.h>

#include "objects/ObjectContent.h"

// A screen of 200 buttons, each with two frames, a region file and a click script of a few
// conditions, written once into a temporary app folder.
namespace {

struct ScreenFixture {
    ScreenFixture() {
        app.Write("Info/T/click.txt", {"begin", "if action = *mouseclickknob", "change open", "elseif action = hand*",
                                       "change default", "endif", "if action = notmouseclick", "mtp toscreen_x",
                                       "endif", "end"});
        std::vector<std::string> children;
        for (int i = 0; i < 200; ++i) {
            std::string name = "b" + std::to_string(i);
            ObjectContent b = SimpleObject(name, 30, 20, "click");
            b.states = Join({StateLines("default", "nothing", "still", "click"),
                             StateLines("open", "nothing", "still", "click")});
            b.frames = Join({FrameLines("f1", "<PreviousDirectory>\\regions.txt", "stable", "stable", 0, 0, 30, 20),
                             FrameLines("f2", "nothing", "stable", "stable", 30, 0, 30, 20)});
            b.scripts = {"click", "<PreviousDirectory>\\click.txt", "-"};
            b.Write(app);
            // Buttons sit on a grid 20 columns wide, 40 apart across and 30 down. For example, i =
            // 45 gives xpos_200 ypos_60.
            children.push_back("<PreviousDirectory>\\" + name + "\\header.txt xpos_" + std::to_string((i % 20) * 40) +
                               " ypos_" + std::to_string((i / 20) * 30));
        }
        app.Write("Info/T/regions.txt", {"knob", "0", "0", "10", "10", "plate", "10", "0", "30", "20"});
        ObjectContent room = SimpleObject("room", 800, 600);
        room.type = "hall";
        room.children = children;
        // The room's header is what CreateGameObject loads the screen from, with its 200 buttons
        // as children.
        header = room.Write(app);
    }
    TempAppFolder app;
    std::string header;
};

void BM_ClickThroughScreenOf200Objects(benchmark::State& state) {
    ScreenFixture f;
    RecordingLogicLayer top;
    auto screen = CreateGameObject(f.app.runtime, f.header, &top);
    screen->TurnOn();
    for (auto _ : state) {
        // On the grid, (45, 35) falls inside button b21's 30 x 20 rectangle, which starts at (40,
        // 30).
        screen->UpdateGameObject(45, 35, "handmouseclick");
        // Clearing the recorded messages each time keeps the list from growing over the run.
        top.messages.clear();
    }
}
BENCHMARK(BM_ClickThroughScreenOf200Objects)->Unit(benchmark::kMicrosecond);

void BM_LoadScreenOf200Objects(benchmark::State& state) {
    ScreenFixture f;
    RecordingLogicLayer top;
    for (auto _ : state) {
        auto screen = CreateGameObject(f.app.runtime, f.header, &top);
        benchmark::DoNotOptimize(screen.get());
        // Each screen is released so that objects do not pile up from one iteration to the next.
        screen->Release(false);
    }
}
BENCHMARK(BM_LoadScreenOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
