#pragma once
// The small window shown while the game loads: "Loading Game...", the progress bar, the
// percentage and the maker's name, inside the bevelled frame of the program's windows.
#include <memory>
#include <string>

class DialogWindow;

class LoadingWindow {
public:
    // nullptr when there is no display.
    static std::unique_ptr<LoadingWindow> Open();
    ~LoadingWindow();

    // barWidth < 0 hides the window.
    void Show(int barWidth, const std::string& label);

private:
    LoadingWindow() = default;
    std::unique_ptr<DialogWindow> m_window;
};
