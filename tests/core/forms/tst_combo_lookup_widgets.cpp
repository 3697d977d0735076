// The list lookups over a combo box: they read the items and never move the selection.
#include "core/forms/combo_lookup_widgets.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace zv::core;

class TstComboLookupWidgets : public QObject {
    Q_OBJECT

private slots:
    void emptyAndMissingBoxesGiveTheFallbacks()
    {
        QComboBox empty;
        // An empty box and a null pointer must give the same fallbacks, so each lookup runs once
        // for each.
        for (const QComboBox* box : {static_cast<const QComboBox*>(&empty), static_cast<const QComboBox*>(nullptr)}) {
            QCOMPARE(FindComboText(box, QStringLiteral("a")), QString());
            QCOMPARE(GetComboText(box, 0), QString());
            QCOMPARE(GetComboItem(0, box, 0), QString());
            // The caller's fallback comes back only when there are no items: here 7, as int16_t.
            QCOMPARE(GetComboIndex(box, QStringLiteral("a"), 7), int16_t(7));
        }
        // A null box must be ignored without a crash.
        AddComboItemOnce(nullptr, QStringLiteral("a"));  // nothing to add to
    }

    void lookupsReadTheItems()
    {
        QComboBox box;
        box.addItems({QStringLiteral("12.5K"), QStringLiteral("25K"), QStringLiteral("20K")});
        QCOMPARE(FindComboText(&box, QStringLiteral("25K")), QStringLiteral("25K"));
        // With no exact match the first item, "12.5K", comes back, as it does for index 5 past the
        // three items.
        QCOMPARE(FindComboText(&box, QStringLiteral("25k")), QStringLiteral("12.5K"));  // case counts
        QCOMPARE(GetComboText(&box, 5), QStringLiteral("12.5K"));
        // A first argument of -1 still gives the item at index 2, "20K".
        QCOMPARE(GetComboItem(-1, &box, 2), QStringLiteral("20K"));
        QCOMPARE(GetComboIndex(&box, QStringLiteral("20K"), 9), int16_t(2));
        // A missing text gives index 0, not the fallback 9, because the box has items; compare the
        // empty box above.
        QCOMPARE(GetComboIndex(&box, QStringLiteral("30K"), 9), int16_t(0));
    }

    void addingKeepsTheSelectionAndRunsNoHandler_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        // QComboBox makes the first item added to an empty box current, so this row checks that
        // the add keeps the index at -1.
        QTest::newRow("empty box stays without selection") << QStringList() << -1;
        QTest::newRow("no selection") << QStringList{QStringLiteral("a")} << -1;
        QTest::newRow("second item selected") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 1;
    }
    void addingKeepsTheSelectionAndRunsNoHandler()
    {
        QFETCH(QStringList, items);
        QFETCH(int, current);
        QComboBox box;
        box.addItems(items);
        box.setCurrentIndex(current);
        // The spy starts after the setup, so it counts only changes caused by the adds below.
        QSignalSpy changes(&box, &QComboBox::currentIndexChanged);

        AddComboItemOnce(&box, QStringLiteral("new"));
        AddComboItemOnce(&box, QStringLiteral("new"));  // an equal item is not added twice

        // Exactly one item is added, at the end, whatever the box held before.
        QCOMPARE(box.count(), items.size() + 1);
        QCOMPARE(box.itemText(box.count() - 1), QStringLiteral("new"));
        QCOMPARE(box.currentIndex(), current);
        QCOMPARE(changes.count(), 0);
    }
};

QTEST_MAIN(TstComboLookupWidgets)
#include "tst_combo_lookup_widgets.moc"
