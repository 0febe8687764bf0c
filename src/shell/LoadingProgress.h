#pragma once
// The progress shown while the game loads. Each loading step is one tick; the percentage for
// tick n is line n of \Info\TimeToLoad.txt (calibrated by an earlier run). Past the end of that
// list, or without it, the bar keeps creeping towards 99 % so a long load never looks stuck.
#include <functional>
#include <string>
#include <vector>

class ContentFiles;

class LoadingProgress {
public:
    // view receives the bar width in pixels (0..500) and the label text on every change.
    using View = std::function<void(int barWidth, const std::string& label)>;

    void Load(ContentFiles& files);
    void SetView(View view) { m_view = std::move(view); }
    void TurnOnProgressBar();
    void RegisterTick();
    void UpdateProgressbar(const std::string& percentage);
    void TurnOffProgressBar();

    int TickIndex() const { return m_tick; }
    int BarWidth() const { return m_barWidth; }
    const std::string& Label() const { return m_label; }
    bool Shown() const { return m_shown; }

private:
    std::vector<std::string> m_percentages;
    int m_tick = 0;
    double m_creep = 0;
    int m_barWidth = 0;
    std::string m_label = "0% Loaded";
    bool m_shown = false;
    View m_view;
};
