#pragma once
// Periodic timers with callbacks on the one game thread, in the manner of window timers:
// SetTimer returns an id, the callback runs from the event loop at roughly the interval until
// KillTimer. Due timers fire in order of due time, ties in creation order. A timer killed inside
// any callback never fires again, even if it was already due.
//
// Two clocks: the real monotonic clock, and a virtual one that only moves when the loop jumps
// it to the next due time, so tests and --virtual-time runs are exact and never sleep.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

using TimerId = std::uint32_t;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual std::int64_t NowMs() const = 0;
};

class TimerService : public Clock {
public:
    enum class Kind { Real, Virtual };
    explicit TimerService(Kind kind = Kind::Virtual);

    TimerId SetTimer(int intervalMs, std::function<void()> callback);
    void KillTimer(TimerId id);
    bool IsRunning(TimerId id) const { return m_timers.count(id) != 0; }
    size_t Count() const { return m_timers.size(); }

    std::int64_t NowMs() const override;
    bool IsVirtual() const { return m_kind == Kind::Virtual; }

    // Fires every timer that is due at the current time, in order; a callback that sets a new
    // timer does not see it fire in the same pass. Returns how many callbacks ran.
    int RunDue();
    // The due time of the next timer, if any.
    std::optional<std::int64_t> NextDue() const;

    // Virtual clock: jump to the next due time and fire what is due there. False if no timer runs.
    bool AdvanceToNext();
    // Virtual clock: move time forward by ms, firing every timer due on the way in order.
    void AdvanceBy(std::int64_t ms);

    // Holds the game's time while its window is in the background: NowMs stands still, nothing
    // fires, and after Resume every timer is due exactly as much later as the pause lasted, so
    // no tick is lost or doubled. The clocks underneath run on (AdvanceBy moves the virtual one
    // while paused, as real time would pass). Pause and Resume do not nest.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_pausedAt.has_value(); }

private:
    struct Timer {
        int interval;
        std::int64_t due;
        std::uint64_t seq;  // creation order breaks ties
        std::function<void()> callback;
    };
    // The clock underneath, which runs on during a pause.
    std::int64_t ClockMs() const;

    Kind m_kind;
    std::int64_t m_virtualNow = 0;
    std::int64_t m_pausedTotal = 0;            // clock time spent paused so far
    std::optional<std::int64_t> m_pausedAt;   // game time at which the pause began
    std::int64_t m_realStart;
    TimerId m_nextId = 1;
    std::uint64_t m_nextSeq = 0;
    std::map<TimerId, Timer> m_timers;
};
