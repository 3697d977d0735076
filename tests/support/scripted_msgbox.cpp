/*
 * Installs itself as the message box handler while it lives and puts the previous handler back
 * when destroyed. Each box shown is recorded and matched in order against a queue of expected text
 * pieces, and the front of that queue gives the answer.
 */
#include "scripted_msgbox.h"

#include <QTest>

namespace zv::test {

ScriptedMsgBox::ScriptedMsgBox()
{
    m_previous = platform::SetMsgBoxHandler([this](const platform::MsgBoxRequest& r) { return answer(r); });
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    platform::SetMsgBoxHandler(std::move(m_previous));
    if (!m_expected.empty())
        QTest::qFail(qPrintable(QStringLiteral("expected message box never shown: ") + m_expected.front().part),
                     __FILE__, __LINE__);
}

ScriptedMsgBox& ScriptedMsgBox::expect(const QString& textPart, int answer)
{
    m_expected.push_back({textPart, answer});
    return *this;
}

QStringList ScriptedMsgBox::shownTexts() const
{
    QStringList texts;
    for (const auto& r : m_shown)
        texts.append(r.text);
    return texts;
}

int ScriptedMsgBox::answer(const platform::MsgBoxRequest& request)
{
    m_shown.append(request);
    // Only the front expectation is tried, so boxes must come in the order they were expected; a
    // mismatch fails the test and answers vbCancel without using up the expectation.
    if (m_expected.empty() || !request.text.contains(m_expected.front().part)) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + request.text), __FILE__, __LINE__);
        return platform::vbCancel;
    }
    const int result = m_expected.front().answer;
    m_expected.pop_front();
    return result;
}

}  // namespace zv::test
