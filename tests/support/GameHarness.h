#pragma once
// The running game in-process on the virtual clock, on a content tree written by the test:
// registries loaded, the logic layer initialised and turned on. No window, no renderer.
#include <memory>
#include <optional>
#include <string>

#include "flow/GameLogicLayer.h"
#include "shell/Registries.h"
#include "support/MiniGame.h"
#include "widgets/QuestionLists.h"

class GameHarness {
public:
    // write: fills the app folder before the game starts (default: the whole MiniGame).
    explicit GameHarness(std::function<void(TempAppFolder&)> write = nullptr) {
        if (write) write(app);
        else MiniGame(app).WriteAll();
        Start();
    }
    ~GameHarness() { Stop(); }

    void Start() {
        Runtime& rt = app.runtime;
        rt.registries = std::make_unique<Registries>();
        LoadGlobalSoundStates(rt);
        logic = std::make_unique<GameLogicLayer>(rt);
        rt.logicLayer = logic.get();
        LoadGlobalScriptStates(rt);
        LoadGlobalPictures(rt);
        LoadGlobalObjects(rt);
        LoadGlobalHotspotObjects(rt);
        LoadQuestionListsAtStart(rt);
        logic->SetExitHandler([this] { exited = true; });
        logic->SetLastRunEndedInOrder(lastRunEndedInOrder);
        logic->Initialize();
        logic->TurnOn();
    }
    // The orderly end of a run: progress and help flags written, everything released.
    void Stop() {
        if (!logic) return;
        logic->TurnOff();
        logic->Release();
        ReleaseGlobalRegistries(app.runtime);
        app.runtime.logicLayer = nullptr;
        logic.reset();
        lastRunEndedInOrder = true;
    }
    void Restart() {
        Stop();
        Start();
    }
    // A run that ends without its orderly end (a crash, a kill): nothing is written, and the
    // next Start sees a crash guard left at "On".
    void Crash() {
        if (!logic) return;
        logic->Release();
        ReleaseGlobalRegistries(app.runtime);
        app.runtime.logicLayer = nullptr;
        logic.reset();
        lastRunEndedInOrder = false;
    }

    void Click(int x, int y) { logic->MapMouseClick(x, y); }
    void Send(const std::string& message) { logic->Send(message); }
    std::string Current() const { return logic->CurrentScreen() ? logic->CurrentScreen()->ObjectName() : "(none)"; }
    GameObjectPtr Child(const GameObjectPtr& screen, const std::string& name) {
        auto* c = screen ? screen->Children().Find(name) : nullptr;
        return c ? *c : nullptr;
    }

    TempAppFolder app;
    std::unique_ptr<GameLogicLayer> logic;
    bool exited = false;
    // What the crash guard of the run before says (see GameLogicLayer::SetLastRunEndedInOrder).
    std::optional<bool> lastRunEndedInOrder = true;
};
