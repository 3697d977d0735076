#pragma once
#include <QString>
#include <QStringList>
#include <deque>

#include "platform/msgbox.h"

namespace zv::test {

// Scripts the answers of message boxes for one test and records every box shown.
// Each expected box names a piece of its text and the answer to give. A box that nobody expected,
// or an expected box that never came, fails the running test.
class ScriptedMsgBox {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();

    ScriptedMsgBox& expect(const QString& textPart, int answer = platform::vbOK);
    // Every box shown so far, in order.
    const QList<platform::MsgBoxRequest>& shown() const { return m_shown; }
    QStringList shownTexts() const;

private:
    struct Expected {
        QString part;
        int answer;
    };
    int answer(const platform::MsgBoxRequest& request);

    std::deque<Expected> m_expected;
    QList<platform::MsgBoxRequest> m_shown;
    platform::MsgBoxHandler m_previous;
};

}  // namespace zv::test
