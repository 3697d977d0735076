#pragma once
#include <QList>

#include "platform/one_shot_timer.h"

namespace zv::test {

// A reply timer that a test fires by hand: no test waits for a time-out.
class FakeOneShotTimer : public platform::OneShotTimer {
    Q_OBJECT
public:
    using platform::OneShotTimer::OneShotTimer;

    void Start(int ms) override
    {
        m_active = true;
        intervals.append(ms);
    }
    void Stop() override { m_active = false; }
    bool IsActive() const override { return m_active; }

    // The time-out, as if the interval had passed. False (and nothing happens) when not running.
    bool Fire()
    {
        if (!m_active)
            return false;
        m_active = false;
        emit Timeout();
        return true;
    }

    QList<int> intervals;  // of every start

private:
    bool m_active = false;
};

}  // namespace zv::test
