#include "platform/TimerService.h"


#include <algorithm>
#include <chrono>
#include <vector>

namespace {
std::int64_t MonotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

TimerService::TimerService(Kind kind) : m_kind(kind), m_realStart(MonotonicMs()) {}

std::int64_t TimerService::ClockMs() const {
    return m_kind == Kind::Virtual ? m_virtualNow : MonotonicMs() - m_realStart;
}

std::int64_t TimerService::NowMs() const {
    // Timers are due in game time: the clock without the time spent paused.
    return m_pausedAt ? *m_pausedAt : ClockMs() - m_pausedTotal;
}

void TimerService::Pause() {
    if (!m_pausedAt) m_pausedAt = NowMs();
}

void TimerService::Resume() {
    if (!m_pausedAt) return;
    m_pausedTotal = ClockMs() - *m_pausedAt;
    m_pausedAt.reset();
}

TimerId TimerService::SetTimer(int intervalMs, std::function<void()> callback) {
    // A zero interval would spin the loop; window timers treat tiny intervals as their minimum.
    int interval = std::max(intervalMs, 1);
    TimerId id = m_nextId++;
    if (m_nextId == 0) m_nextId = 1;
    m_timers[id] = Timer{interval, NowMs() + interval, m_nextSeq++, std::move(callback)};
    return id;
}

void TimerService::KillTimer(TimerId id) { m_timers.erase(id); }

std::optional<std::int64_t> TimerService::NextDue() const {
    std::optional<std::int64_t> best;
    for (const auto& [id, t] : m_timers)
        if (!best || t.due < *best) best = t.due;
    return best;
}

int TimerService::RunDue() {
    if (m_pausedAt) return 0;
    std::int64_t now = NowMs();
    // Snapshot the due timers first so that timers set by callbacks wait for the next pass.
    struct Due { std::int64_t due; std::uint64_t seq; TimerId id; };
    std::vector<Due> due;
    for (const auto& [id, t] : m_timers)
        if (t.due <= now) due.push_back({t.due, t.seq, id});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    int fired = 0;
    for (const auto& d : due) {
        auto it = m_timers.find(d.id);
        if (it == m_timers.end()) continue;  // killed by an earlier callback of this pass
        // Like window timers, a late timer fires once and is not made to catch up.
        it->second.due = std::max(it->second.due + it->second.interval, now + 1);
        auto callback = it->second.callback;  // the callback may kill its own timer
        callback();
        ++fired;
    }
    return fired;
}

bool TimerService::AdvanceToNext() {
    if (m_pausedAt) return false;
    auto next = NextDue();
    if (!next) return false;
    if (m_kind == Kind::Virtual && *next + m_pausedTotal > m_virtualNow) m_virtualNow = *next + m_pausedTotal;
    RunDue();
    return true;
}

void TimerService::AdvanceBy(std::int64_t ms) {
    std::int64_t target = m_virtualNow + ms;
    while (!m_pausedAt) {
        auto next = NextDue();
        if (!next || *next + m_pausedTotal > target) break;
        m_virtualNow = std::max(m_virtualNow, *next + m_pausedTotal);
        RunDue();
    }
    m_virtualNow = target;
}
