#pragma once
// The progress shown while the game loads. Each loading step is one tick; the percentage for
// tick n is line n of \Info\TimeToLoad.txt (calibrated by an earlier run). Past the end of that
// list the bar stays at its last percentage. Without the list the bar creeps towards 99 % so a
// long load never looks stuck.
//
// Timing capture (for content authors): instead of reading the list, every tick's time is taken
// from a real clock, and when loading ends \Info\TimeToLoad.txt is rewritten with one line per
// tick: the share of the whole load done by then, in whole percent. Later starts then show the
// progress this start really made.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Clock;
class ContentFiles;

class LoadingProgress {
public:
    // view receives the bar width in pixels (0..500) and the label text on every change.
    using View = std::function<void(int barWidth, const std::string& label)>;

    // Turns timing capture on; call before Load. The clock must outlive the loading.
    void CaptureTimings(const Clock& clock) { m_captureClock = &clock; }
    void Load(ContentFiles& files);
    void SetView(View view) { m_view = std::move(view); }
    void TurnOnProgressBar();
    void RegisterTick();
    void UpdateProgressbar(const std::string& percentage);
    // Hides the bar; with timing capture, rewrites \Info\TimeToLoad.txt first.
    void TurnOffProgressBar();

    int TickIndex() const { return m_tick; }
    int BarWidth() const { return m_barWidth; }
    const std::string& Label() const { return m_label; }
    bool Shown() const { return m_shown; }

    // The calibration lines for tick times in milliseconds: the running sum of the differences
    // between consecutive times x 100 / their total, rounded, one per time (the first is 0, the
    // last 100). Times that did not move share the load evenly.
    static std::vector<std::string> Calibration(const std::vector<std::int64_t>& tickTimes);

private:
    void WriteCalibration();

    std::vector<std::string> m_percentages;
    int m_tick = 0;
    double m_creep = 0;
    int m_barWidth = 0;
    std::string m_label = "0% Loaded";
    bool m_shown = false;
    View m_view;
    ContentFiles* m_files = nullptr;
    const Clock* m_captureClock = nullptr;
    std::vector<std::int64_t> m_tickTimes;
};
