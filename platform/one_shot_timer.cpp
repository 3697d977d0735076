/*
 * Wraps a single-shot QTimer and forwards its timeout as the Timeout signal; Start restarts a
 * timer that is already running.
 */
#include "platform/one_shot_timer.h"

#include <QTimer>

namespace zv::platform {

QtOneShotTimer::QtOneShotTimer(QObject* parent) : OneShotTimer(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Precise timing keeps the reply deadline to the millisecond.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &OneShotTimer::Timeout);
}

void QtOneShotTimer::Start(int ms)
{
    m_timer->start(ms);
}

void QtOneShotTimer::Stop()
{
    m_timer->stop();
}

bool QtOneShotTimer::IsActive() const
{
    return m_timer->isActive();
}

}  // namespace zv::platform
