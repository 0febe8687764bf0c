#pragma once
// The one loop of the program: window events and timer callbacks, one at a time, on one thread.
// With the virtual clock the loop jumps straight to the next due timer instead of waiting.
class TimerService;
class Window;

// What the game window reports. Coordinates are 800 x 600 frame pixels, rounded down.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnMouseDown(int x, int y) = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnMouseUp(int x, int y) = 0;
    virtual void OnKeyPress(int characterCode) = 0;
    // The window was closed: an orderly shutdown.
    virtual void OnClose() = 0;
    // The window went to the background (lost the focus or was minimised: active false) or came
    // back (active true). Reported only when that changes.
    virtual void OnActivate(bool /*active*/) {}
    // Alt+Enter or F11: the player asks to switch between window and full screen.
    virtual void OnToggleFullScreen() {}
};

class EventLoop {
public:
    EventLoop(TimerService& timers, Window* window) : m_timers(timers), m_window(window) {}
    void SetHandler(WindowEvents* handler) { m_handler = handler; }
    void SetWindow(Window* window) { m_window = window; }

    // Runs until Quit. With the virtual clock it also ends when no timer is left to run.
    void Run();
    void Quit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }
    // Handles the window events that are waiting, without blocking.
    void PumpEvents();
    // Drops the mouse and keyboard input that is waiting (made while the game loaded, when
    // nothing could take it); other window events, a close among them, stay.
    void DropPendingInput();

private:
    void Dispatch(const void* sdlEvent);
    // Focus and minimise events of the game window, turned into OnActivate calls.
    void WindowStateChanged(const void* sdlEvent);
    TimerService& m_timers;
    Window* m_window;
    WindowEvents* m_handler = nullptr;
    bool m_quit = false;
    bool m_focused = true;     // the window has the keyboard focus (assumed until told otherwise)
    bool m_minimised = false;
};
