#pragma once
#include <QObject>

class QTimer;

namespace zv::platform {

// A timer that fires once after it is started, as the reply timer of the conversation with the
// radio is used: every send starts it, a good reply stops it, and Timeout means the reply is late.
// The program uses QtOneShotTimer; tests fire a fake by hand, so that no test waits.
class OneShotTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~OneShotTimer() override = default;

    // (Re)starts the timer: Timeout follows once, `ms` milliseconds from now, unless stopped first.
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

signals:
    void Timeout();
};

// The timer of the program, on QTimer.
class QtOneShotTimer : public OneShotTimer {
    Q_OBJECT
public:
    explicit QtOneShotTimer(QObject* parent = nullptr);

    void Start(int ms) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QTimer* m_timer;
};

}  // namespace zv::platform
