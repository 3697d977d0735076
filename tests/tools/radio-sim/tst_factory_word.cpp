// The radio and the program each keep their own copy of the factory command word: the word the
// program sends must be the one that opens the radio's factory mode, or a factory write would open
// an ordinary session and its calibration write would go unanswered.
#include "link/factory_steps.h"
#include "link/factory_words.h"
#include "tools/radio-sim/radio_simulator.h"

#include <QTest>

using namespace zv;

class TestFactoryWord : public QObject {
    Q_OBJECT
private slots:
    void theProgramsFactoryWordOpensTheRadiosFactoryMode()
    {
        const QByteArray sent = link::FactoryCommandFrame();
        QCOMPARE(sent, QByteArray(sim::kDefaultFactoryWord));
        QCOMPARE(sent, QByteArray(link::kFactoryCommandWord));
        QVERIFY(sim::IsValidFactoryWord(sent));

        sim::RadioSimulator radio;
        const sim::RadioResponse response = radio.Receive(sent);
        QCOMPARE(response.output.size(), 2);
        QCOMPARE(response.output.at(1).bytes, QByteArray("ZV\x06"));
        QVERIFY(radio.InFactoryMode());
    }
};

QTEST_MAIN(TestFactoryWord)
#include "tst_factory_word.moc"
