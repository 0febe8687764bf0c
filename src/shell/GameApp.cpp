#include "shell/GameApp.h"

#include <cstdio>
#include <filesystem>

#include "canvas/CanvasTables.h"
#include "diagnostics/EventLog.h"
#include "effects/ParticleTextures.h"
#include "launcher/GameObjectCharacter.h"
#include "launcher/RunLauncher.h"
#include "launcher/SingleInstance.h"
#include "diagnostics/UserActionRecorder.h"
#include "flow/GameLogicLayer.h"
#include "flow/ScreenWalk.h"
#include "objects/GameObject.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessFigures.h"
#include "platform/Window.h"
#include "platform/audio/AudioOutput.h"
#include "render/OpenRenderer.h"
#include "render/Renderer.h"
#include "shell/DesktopSettings.h"
#include "shell/LoadingWindow.h"
#include "shell/Registries.h"
#include "shell/SettingsFiles.h"
#include "shell/TaskScriptVariants.h"
#include "shell/WriteFailureNotice.h"
#include "shell/StringProcedures.h"
#include "widgets/QuestionLists.h"

GameApp::GameApp(const CommandLine& commandLine, const std::string& appFolder) : m_cl(commandLine) {
    // The content check needs neither a window nor a sound card, and must not wait on a clock.
    if (m_cl.verify) {
        m_cl.headless = true;
        m_cl.virtualTime = true;
    }
    m_fs = std::make_unique<FileSystem>(appFolder);
    DataFolderChoice data = ChooseDataFolder(appFolder, m_cl.dataDir);
    m_fs->SetDataFolder(data.folder);
    if (!data.folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(data.folder, ec);
        if (ec) std::fprintf(stderr, "buildaroo: cannot make the data folder %s: %s\n", data.folder.c_str(), ec.message().c_str());
    }
    m_boxes = std::make_unique<MessageBoxes>(!m_cl.headless);
    m_writeNotice = std::make_unique<WriteFailureNotice>(*m_fs, *m_boxes, m_diag);
    m_files = std::make_unique<ContentFiles>(*m_fs, *m_boxes, m_diag);
    m_timers = std::make_unique<TimerService>(m_cl.virtualTime ? TimerService::Kind::Virtual : TimerService::Kind::Real);
    m_runtime.fs = m_fs.get();
    m_runtime.boxes = m_boxes.get();
    m_runtime.diag = &m_diag;
    m_runtime.files = m_files.get();
    m_runtime.timers = m_timers.get();
    if (m_cl.seed) {
        m_runtime.random.Seed(*m_cl.seed);
        m_runtime.effectsRandom.Seed(*m_cl.seed);
    } else {
        m_runtime.random.SeedFromClock();
        m_runtime.effectsRandom.SeedFromClock();
    }
    m_loop = std::make_unique<EventLoop>(*m_timers, nullptr);
    m_loop->SetHandler(this);
}

GameApp::~GameApp() {
    if (!m_shutDown && m_logic) Shutdown();
    Finish();
}

void GameApp::OpenDisplay() {
    if (!m_cl.headless) {
        bool fullScreen = m_runtime.fullScreen;
        m_window = Window::Open("Buildaroo 1.0", fullScreen);
        if (!m_window) m_diag.Note("No display: the game runs without a window.");
    }
    m_loop->SetWindow(m_window.get());
    bool accelerated = m_cl.renderer.empty() ? ReadAcceleratedSetting(*m_files) : m_cl.renderer == "accelerated";
    OpenedRenderer opened =
        OpenRendererOfChoice(accelerated ? RendererChoice::Accelerated : RendererChoice::Surface, m_window.get(),
                             m_runtime.fullScreen, m_runtime.settings.colourDepth, *m_boxes);
    if (!opened.notice.empty()) m_diag.Note(opened.notice);
    m_renderer = std::move(opened.renderer);
    m_runtime.renderer = m_renderer.get();
    m_runtime.directXOn = opened.directXOn;
    m_runtime.fullScreen = opened.fullScreen;
    m_runtime.useDirect3D = opened.accelerated;
    if (opened.accelerated) LoadParticleTextures();
    m_audio = AudioOutput::Create(!m_cl.headless, *m_timers);
    m_audio->SetMasterVolume(ReadVolume(*m_files));
    m_runtime.audio = m_audio.get();
    m_pauseInBackground = ReadPauseInBackground(*m_files);
}

bool GameApp::InitSequence() {
    ContentFiles& files = *m_files;
    if (m_cl.calibrateLoading && !m_cl.verify) {
        // Real time even under --virtual-time: the calibration is of how long loading takes.
        m_loadingClock = std::make_unique<TimerService>(TimerService::Kind::Real);
        m_progress.CaptureTimings(*m_loadingClock);
    }
    m_progress.Load(files);
    if (!m_cl.headless) m_loadingWindow = LoadingWindow::Open();
    if (m_loadingWindow)
        m_progress.SetView([this](int width, const std::string& label) { m_loadingWindow->Show(width, label); });
    m_progress.TurnOnProgressBar();
    m_progress.RegisterTick();

    // What the last run left in the crash guard decides whether its recovery copy is used.
    std::optional<bool> lastRunEndedInOrder;
    if (!m_cl.verify) {
        lastRunEndedInOrder = !CrashGuardOn(files);
        WriteCrashGuard(files, true);
    }

    m_runtime.directXOn = true;
    m_runtime.releasing = false;
    m_runtime.active = true;

    bool easy = EqualsNoCase(m_runtime.settings.difficulty, "Easy");
    m_runtime.notEasy = !easy;
    // The content check only reads: it checks the scripts as they are installed.
    InstallTaskScripts(m_runtime, easy, m_cl.verify);

    m_runtime.eventLog = std::make_unique<TestingObject>(files);
    if (!m_cl.verify) m_runtime.eventLog->Initialize("general", "general.txt", TestingObject::kWarning);

    m_runtime.registries = std::make_unique<Registries>();
    m_runtime.animatedObjects.clear();

    OpenDisplay();
    if (!m_renderer) return false;  // "Could not initialize graphics" has been shown

    ProgressTick tick = [this] { m_progress.RegisterTick(); };
    LoadGlobalSoundStates(m_runtime, tick);
    tick();
    m_logic = std::make_unique<GameLogicLayer>(m_runtime);
    m_runtime.logicLayer = m_logic.get();
    LoadGlobalScriptStates(m_runtime);
    tick();
    LoadGlobalPictures(m_runtime);
    tick();
    // The canvases' undo ring, before the global canvas loads.
    PrepareCanvasTables(m_runtime);
    LoadGlobalObjects(m_runtime, tick);
    m_runtime.globalCanvas = FindGlobalObject(m_runtime, "GlobalCanvas");
    tick();
    LoadGlobalHotspotObjects(m_runtime, tick);
    LoadQuestionListsAtStart(m_runtime);
    m_progress.TurnOffProgressBar();
    m_progress.SetView(nullptr);
    m_loadingWindow.reset();

    if (!files.ContentFileExists(files.FullName("\\Info\\screens.txt"))) {
        m_boxes->Show(kAppTitle, "File " + m_diag.ShownPath(files.FullName("\\Info\\screens.txt")) + " not found");
        return false;
    }
    m_logic->SetExitHandler([this] { Shutdown(); });
    if (m_window) m_logic->SetPointerControl([this](bool show) { m_window->ShowSystemPointer(show); });
    if (m_cl.traceScreens)
        m_logic->SetScreenObserver([](const std::string& name) {
            std::printf("screen %s\n", name.c_str());
            std::fflush(stdout);
        });
    m_logic->SetLastRunEndedInOrder(lastRunEndedInOrder);
    m_logic->Initialize();
    m_logic->TurnOn();
    m_gameReached = m_logic->CurrentScreen() != nullptr && m_runtime.fatalError.empty();
    return m_gameReached;
}

bool GameApp::StartTestTools() {
    if (m_cl.playFile.empty() && m_cl.recordFile.empty()) return true;
    m_tester = std::make_unique<ZoduzarOzuzirObj>(m_runtime);
    m_tester->Initialize(100, [this](const std::string& m) {
        if (m_logic) m_logic->Send(m);
    }, 0);
    if (!m_cl.recordFile.empty()) {
        m_tester->Record(m_cl.recordFile);
        m_logic->SetActionRecorder([this](const std::string& a) { m_tester->RecordUserAction(a); });
    } else {
        m_tester->SetQuiet(m_cl.headless);
        if (m_cl.exitAfterPlay)
            m_tester->SetOnFinished([this] { if (m_logic) m_logic->Send("exitgame"); });
        if (!m_tester->Play(m_cl.playFile)) {
            // Nothing would ever end a scripted run: stop here rather than play on unattended.
            std::fprintf(stderr, "buildaroo: cannot play %s\n", m_cl.playFile.c_str());
            m_exitCode = 1;
            return false;
        }
    }
    return true;
}

void GameApp::StartSoak(long minutes) {
    constexpr long kReportMinutes = 10;
    m_walk = std::make_unique<ScreenWalk>(m_logic->Keeper()->EnumerateScreens(), ListToolNames(m_runtime),
                                          [this](const std::string& message) {
                                              if (m_logic && !m_shutDown) m_logic->Send(message);
                                          },
                                          true);
    m_timers->SetTimer(ScreenWalk::kStepInterval, [this] {
        if (m_walk && !m_shutDown) m_walk->Step();
    });
    auto report = [this] {
        ProcessFigures f = ReadProcessFigures();
        // The decoded sounds kept for reuse grow up to their budget as sounds are first heard; shown
        // so that growth of the resident memory can be told apart from it.
        long clipsKb = m_audio ? static_cast<long>(m_audio->Clips().Bytes() / 1024) : 0;
        std::printf("soak %ld min: resident %ld kB, open files %d, walks %d, sound cache %ld kB, heap in use %ld kB\n",
                    m_soakMinute, f.residentKb, f.openFiles, m_walk ? m_walk->Rounds() : 0, clipsKb, f.heapInUseKb);
        std::fflush(stdout);
    };
    report();
    m_timers->SetTimer(static_cast<int>(kReportMinutes * 60 * 1000), [this, minutes, report] {
        if (m_shutDown) return;
        m_soakMinute += kReportMinutes;
        report();
        if (m_soakMinute >= minutes && m_logic) m_logic->Send("exitgame");
    });
}

int GameApp::Verify() {
    bool started = InitSequence();
    if (started) {
        ScreenKeeper& keeper = *m_logic->Keeper();
        for (const auto& entry : keeper.Registry()) {
            GameObjectPtr screen = keeper.GetScreen(entry.m_strScreenName);
            if (!screen) continue;
            screen->Verify();
            keeper.FreeToReleaseScreen(screen);
        }
        for (const auto& entry : m_runtime.registries->globalObjects) entry.item->Verify();
    }
    size_t problems = m_diag.Count() + m_boxes->Shown().size();
    Shutdown();
    Finish();
    if (!started) return 1;
    if (problems) std::fprintf(stderr, "buildaroo: %zu problem(s) found in the content\n", problems);
    return problems ? 1 : 0;
}

int GameApp::Run() {
    if (m_cl.verify) return Verify();
    // One game at a time; the lock goes with the process, so a crash never blocks the next start.
    auto lock = ClaimSingleInstance(m_runtime);
    if (!lock) return 1;
    // The command line decides; else the player's last choice; else full screen, as shipped.
    bool fullScreen = m_cl.fullScreen || (!m_cl.windowed && ReadFullScreenChoice(*m_files).value_or(true));
    LauncherResult chosen = (m_cl.skipLauncher || m_cl.headless)
                                ? StartWithoutLauncher(m_runtime, fullScreen)
                                : RunLauncher(m_runtime, {MakeGameObjectCharacter, fullScreen});
    if (chosen == LauncherResult::Quit) return 0;
    if (!InitSequence()) {
        std::fprintf(stderr, "buildaroo: the game could not start; see the messages above\n");
        Shutdown();
        Finish();
        return 1;
    }
    if (!StartTestTools()) {
        Shutdown();
        Finish();
        return m_exitCode;
    }
    if (m_cl.soakMinutes) StartSoak(*m_cl.soakMinutes);
    ShowGameWindow();
    // Content that cannot be played on (a horizontal "stable+0") has shown its message; end in order.
    m_timers->SetTimer(GameLogicLayer::kDrawInterval, [this] {
        if (!m_runtime.fatalError.empty() && !m_shutDown) {
            std::fprintf(stderr, "buildaroo: %s\n", m_runtime.fatalError.c_str());
            m_exitCode = 1;
            Shutdown();
        }
    });
    if (m_cl.maxMilliseconds) {
        m_timers->SetTimer(static_cast<int>(*m_cl.maxMilliseconds), [this] {
            if (m_logic) m_logic->Send("exitgame");
        });
    }
    m_loop->Run();
    if (!m_shutDown) Shutdown();
    Finish();
    return m_exitCode;
}

void GameApp::ShowGameWindow() {
    if (m_window) {
        // The window appears with the intro screen already in it, then shows it once more in
        // case the window system dropped what was drawn while the window was hidden.
        m_logic->draw();
        m_window->Show(true);
        if (m_renderer) m_renderer->PresentFrame();
    }
    // Clicks and keys made while the game loaded were meant for nothing here.
    m_loop->DropPendingInput();
}

void GameApp::Shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    if (m_tester) m_tester->StopTesting();
    if (m_renderer && !m_cl.screenshotFile.empty()) {
        if (!m_renderer->SaveScreenshot(m_cl.screenshotFile))
            std::fprintf(stderr, "buildaroo: could not write the screenshot %s\n", m_cl.screenshotFile.c_str());
    }
    if (m_logic) {
        // The content check, and a start that never reached the game, leave the player's
        // progress and help flags alone.
        if (!m_cl.verify && m_gameReached) m_logic->TurnOff();
        m_logic->Release();
    }
    // "Off" only once the progress is written: a run killed while saving counts as one that did
    // not end in order, so the next start still looks at its recovery copy.
    if (!m_cl.verify) WriteCrashGuard(*m_files, false);
    m_runtime.globalCanvas.reset();
    ReleaseGlobalRegistries(m_runtime);
    m_runtime.canvasTables.reset();  // their pictures go before the renderer
    m_runtime.animatedObjects.clear();
    m_runtime.logicLayer = nullptr;
    m_runtime.eventLog.reset();
    // The logic layer, the tester and the display go when the loop has ended: this may run
    // inside one of their own callbacks (a script that sends "exitgame").
    m_loop->Quit();
}

void GameApp::LoadParticleTextures() {
    m_runtime.particleTextures = std::make_unique<ParticleTextures>();
    m_runtime.particleTextures->Load(
        *m_renderer, [this](const std::string& path) { return m_fs->Locate(m_files->FullName(path)).string(); },
        [this](const std::string& file, const std::string& why) { m_diag.Warn(file, 0, why); });
}

void GameApp::Finish() {
    m_tester.reset();
    m_logic.reset();
    m_runtime.particleTextures.reset();  // textures of the renderer, which goes next
    m_runtime.renderer = nullptr;
    m_renderer.reset();
    m_window.reset();
}

void GameApp::OnMouseDown(int x, int y) {
    if (!m_logic || m_shutDown) return;
    m_logic->MapMouseClick(x, y);
    m_drag = true;
}

void GameApp::OnMouseMove(int x, int y) {
    if (!m_logic || m_shutDown) return;
    if (m_drag) m_logic->MapMouseDrag(x, y);
    else m_logic->MapMouseCoords(x, y);
}

void GameApp::OnMouseUp(int, int) { m_drag = false; }

void GameApp::OnKeyPress(int characterCode) {
    if (!m_logic || m_shutDown || characterCode != 27) return;
    bool ignored = false;
    m_logic->HandleMessage("exitondemand", nullptr, false, ignored);
}

void GameApp::OnClose() { Shutdown(); }

void GameApp::OnToggleFullScreen() {
    if (!m_window || !m_logic || m_shutDown) return;
    const bool want = !m_window->IsFullScreen();
    if (!m_window->SetFullScreen(want)) return;
    m_runtime.fullScreen = want;
    WriteFullScreenChoice(*m_files, want);
}

void GameApp::OnActivate(bool active) {
    // In the background the game stands still: its clock (so every timer, the recorder and the
    // silent sink with it) and the sound card; back in front it goes on from the same instant.
    if (!m_pauseInBackground || !m_logic || m_shutDown || active == !m_timers->IsPaused()) return;
    m_runtime.active = active;
    if (active) m_timers->Resume();
    else m_timers->Pause();
    if (m_audio) m_audio->SetPaused(!active);
}
