// The text filter of a box: what it takes from keys and from text that arrives without a key, and
// that it never touches what the program set.
#include "platform/forms/text_filter.h"
#include "support/type_text.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QTest>

using namespace zv::platform;

// Lets CharRule be stored in the QTest data columns below.
Q_DECLARE_METATYPE(zv::platform::CharRule)

namespace {

// Drops the text at the end of the box, as a drag from another program would.
void Drop(QLineEdit* box, const QString& text)
{
    // The point two pixels inside the right edge puts the dropped text after what the box already
    // holds. The enter event goes first, as in a real drag.
    QMimeData data;
    data.setText(text);
    const QPointF end(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
}

// Sends text into the box by one of four routes. Any name other than typed, pasted or dropped
// means an input-method commit.
void Arrive(QLineEdit* box, const QString& how, const QString& text)
{
    if (how == QLatin1String("typed")) {
        zv::test::TypeText(box, text);
    } else if (how == QLatin1String("pasted")) {
        // Pasting goes through the system clipboard, so this overwrites the clipboard's text.
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    } else if (how == QLatin1String("dropped")) {
        Drop(box, text);
    } else {
        // A commit string with no preedit text inserts the whole text at the cursor in one event.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    }
}

}  // namespace

class TestTextFilter : public QObject {
    Q_OBJECT

private slots:
    // FilterText upper-cases before it checks the rule. In "digits and A", the lower a becomes A
    // and is kept, while b becomes B and is refused, so "1aAbB9 F" gives "1AA9".
    void filterText_data()
    {
        QTest::addColumn<CharRule>("rule");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii only") << CharRule::Any << int(kAsciiOnly) << QString::fromUtf8("a中b") << "ab";
        QTest::newRow("upper case") << CharRule::Any << int(kUpperCase) << "abC1" << "ABC1";
        QTest::newRow("ascii and upper") << CharRule::Any << int(kAsciiOnly | kUpperCase) << QString::fromUtf8("aé") << "A";
        QTest::newRow("any keeps all") << CharRule::Any << 0 << QString::fromUtf8("a\t中~") << QString::fromUtf8("a\t中~");
        // Only ASCII digits pass; the full-width digit five is refused like the blanks, dot, minus
        // and letter.
        QTest::newRow("digits") << CharRule::Digits << 0 << QString::fromUtf8("1 2.3-4a５") << "1234";
        // Every dot is kept, even a second one, so the result need not be a valid number.
        QTest::newRow("digits and dot") << CharRule::DigitsAndDot << 0 << "1.2,3e4." << "1.234.";
        QTest::newRow("hex") << CharRule::HexDigits << 0 << "09afAFgG x" << "09afAF";
        QTest::newRow("hex upper") << CharRule::HexDigits << int(kUpperCase) << "0a1f" << "0A1F";
        // Names keep the blank, ! and }, but refuse backslash, tilde, tab and the accented letter.
        QTest::newRow("name") << CharRule::NameChars << 0 << QString::fromUtf8("A b\\c~d!}\té") << "A bcd!}";
        QTest::newRow("digits and A") << CharRule::DigitsAndA << int(kUpperCase) << "1aAbB9 F" << "1AA9";
        QTest::newRow("alphanumeric") << CharRule::Alphanumeric << int(kUpperCase) << QString::fromUtf8("a1 Z-zé_") << "A1ZZ";
        // DTMF keeps 0-9, A-D, * and #. After upper-casing, E, + and F are still refused.
        QTest::newRow("dtmf") << CharRule::DTMFDigits << int(kUpperCase) << "09adAD*#eE+ F" << "09ADAD*#";
    }
    void filterText()
    {
        QFETCH(CharRule, rule);
        QFETCH(int, options);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FilterText(text, options, rule), expected);
    }

    // Each rule, with text typed, pasted, dropped or committed by an input method at the end of
    // what the program set. The program's text stays as set; only what arrives is filtered, and
    // the box's signals never carry a refused character.
    void arrivingText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<CharRule>("rule");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("expected");
        struct Case {
            const char* name;
            CharRule rule;
            int options;
            const char* start;
            const char* arriving;
            const char* expected;
        };
        const Case cases[] = {
            {"digits", CharRule::Digits, 0, "", "1a2.3 é4", "1234"},
            {"digits and dot", CharRule::DigitsAndDot, 0, "", "14a5.5x中", "145.5"},
            {"hex", CharRule::HexDigits, 0, "", "0aGf9z", "0af9"},
            {"hex upper-cased", CharRule::HexDigits, kUpperCase, "", "0aGf9z", "0AF9"},
            {"name", CharRule::NameChars, 0, "", "N\\o r~éh", "No rh"},
            {"dtmf upper-cased", CharRule::DTMFDigits, kUpperCase, "", "1a*e#E+d", "1A*#D"},
            {"ascii only", CharRule::Any, kAsciiOnly, "", "a中b", "ab"},
            {"set text stays, digits", CharRule::Digits, 0, "1.5", "2.7", "1.527"},
            {"set text stays, name", CharRule::NameChars, 0, "a~b", "~c", "a~bc"},
            {"set text stays, upper", CharRule::HexDigits, kUpperCase, "ab", "c", "abC"},
        };
        // Every case runs once per route, forty rows in all.
        for (const char* how : {"typed", "pasted", "dropped", "input method"})
            for (const Case& c : cases)
                QTest::addRow("%s, %s", c.name, how)
                    << QString::fromLatin1(how) << c.rule << c.options << QString::fromUtf8(c.start)
                    << QString::fromUtf8(c.arriving) << QString::fromUtf8(c.expected);
    }
    void arrivingText()
    {
        QFETCH(QString, how);
        QFETCH(CharRule, rule);
        QFETCH(int, options);
        QFETCH(QString, start);
        QFETCH(QString, arriving);
        QFETCH(QString, expected);
        QLineEdit box;
        box.resize(200, 24);
        // kDropClipboardKeys is set in every row, yet the pasted route still works because it
        // calls paste() directly rather than pressing a key.
        InstallTextFilter(&box, kDropClipboardKeys | options, rule);
        // Text set by the program is not filtered: "1.5" stays whole under the digits rule.
        box.setText(start);
        QCOMPARE(box.text(), start);
        QStringList changes;
        connect(&box, &QLineEdit::textChanged, [&](const QString& text) { changes << text; });

        Arrive(&box, how, arriving);
        QCOMPARE(box.text(), expected);
        QVERIFY(!changes.isEmpty());
        // Every emitted text, less the set prefix, must already be filtered. With start "1.5" and
        // arriving "2.7", an emitted "1.52" leaves "2", which passes.
        for (const QString& text : changes) {
            const QString added = text.mid(start.size());
            QCOMPARE(added, FilterText(added, options, rule));
        }
        // Arriving text counts as the user's edit, so the box is marked modified.
        QVERIFY(box.isModified());
    }

    // A map of the box's own is asked for every character, so its rule can change while the box is
    // open; what it maps a character to is what the box gets, however the character arrives.
    void mapOfTheBoxsOwn()
    {
        // Captured by reference, so flipping it between arrivals changes the map's answer without
        // installing the map again.
        bool digitsOnly = true;
        QLineEdit box;
        box.resize(200, 24);
        InstallTextFilter(&box, kAsciiOnly, [&digitsOnly](char16_t c) -> char16_t {
            if (c >= '0' && c <= '9')
                return c;
            // Returning 0 refuses the character; any other value is put in its place.
            return !digitsOnly && c >= 'a' && c <= 'z' ? char16_t(c - 'a' + 'A') : 0;
        });
        for (const char* how : {"typed", "pasted", "dropped", "input method"}) {
            box.clear();
            digitsOnly = true;
            // With digits only, the letter, minus, accented letter and tab all map to 0, leaving
            // "12".
            Arrive(&box, QLatin1String(how), QString::fromUtf8("1a-é\t2"));
            QCOMPARE(box.text(), QStringLiteral("12"));
            digitsOnly = false;
            Arrive(&box, QLatin1String(how), QString::fromUtf8("3b-é\t"));
            // Now b maps to B and is appended, so the box reads "123B".
            QCOMPARE(box.text(), QStringLiteral("123B"));
        }
        // With a map, the map alone decides. Even the digit 9 is refused here, and only y
        // survives, as Y.
        QCOMPARE(FilterText(QStringLiteral("x9y\t"), 0, [](char16_t c) { return c == 'y' ? u'Y' : u'\0'; }),
                 QStringLiteral("Y"));
    }

    // With everything selected, a typed x would normally replace "12". The refused key leaves both
    // the text and the selection as they were.
    void refusedKeyKeepsTheSelectionAndClipboardKeysDoNothing()
    {
        QLineEdit box;
        InstallTextFilter(&box, kDropClipboardKeys | kAsciiOnly, CharRule::Digits);
        box.setText(QStringLiteral("12"));
        box.selectAll();
        QTest::keyClick(&box, 'x');
        QCOMPARE(box.text(), QStringLiteral("12"));
        QCOMPARE(box.selectedText(), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box.text(), QStringLiteral("12"));
        // The clipboard still holds "99", so Ctrl+X cut nothing, and neither paste key inserted
        // anything.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
    }

    // A validator the box had before is still asked, after the filter.
    void earlierValidatorStillDecides()
    {
        QLineEdit box;
        box.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-F]{0,2}")), &box));
        InstallTextFilter(&box, kUpperCase, CharRule::HexDigits);
        // a becomes A and b becomes B before the validator sees them. The minus is refused by the
        // filter, and C is refused by the two-character pattern, giving "AB".
        QTest::keyClicks(&box, QStringLiteral("a-bc"));
        QCOMPARE(box.text(), QStringLiteral("AB"));
    }

    // Typing and pasting stop at the limit; a longer text the program sets stays whole.
    void typingLimitLeavesSetTextWhole()
    {
        QLineEdit box;
        SetTypingLimit(&box, 3);
        InstallTextFilter(&box, kUpperCase, CharRule::HexDigits);
        // The fourth typed character, 2, is refused at the limit of three.
        QTest::keyClicks(&box, QStringLiteral("a1b2"));
        QCOMPARE(box.text(), QStringLiteral("A1B"));
        box.clear();
        box.insert(QStringLiteral("12"));
        box.insert(QStringLiteral("34"));  // pasted past the limit: refused whole
        QCOMPARE(box.text(), QStringLiteral("12"));
        box.setText(QStringLiteral("12345"));
        QCOMPARE(box.text(), QStringLiteral("12345"));
    }

    // Unhooking restores the policy the box had before hooking, here CustomContextMenu, not a
    // fixed default.
    void hookSwallowsTheMenuAndUnhookRestoresIt()
    {
        QLineEdit box;
        box.setContextMenuPolicy(Qt::CustomContextMenu);
        HookTextMenu(&box);
        QCOMPARE(box.contextMenuPolicy(), Qt::PreventContextMenu);
        UnhookTextMenu(&box);
        QCOMPARE(box.contextMenuPolicy(), Qt::CustomContextMenu);
    }
};

QTEST_MAIN(TestTextFilter)
#include "tst_text_filter.moc"
