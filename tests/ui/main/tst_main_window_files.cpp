// The file commands of the main window: the save question before New, forced initialisation, Open
// and a radio read; Save with its overwrite question; Save As and the title.

#include "core/data_compare.h"
#include "core/data_file_pair.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"
#include "support/size_limited_child.h"

#include <QDir>
#include <QFileInfo>

using namespace zv;
using test::MainFixture;
using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Each slot builds its own MainFixture and drives the window through its menu and toolbar
// handlers. Message boxes are answered by a ScriptedMsgBox, and file dialogs are replaced through
// w.fileDialogs, so no test waits on a real dialog.
class TestMainWindowFiles : public QObject {
    Q_OBJECT

private slots:
    // Each command × each way of answering the save question. The command goes on only when
    // the data were unchanged, the answer was No, or Yes saved them.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        // Four commands times six answers give 24 rows, named like "open, cancel".
        for (const char* command : {"new", "force init", "open", "read"}) {
            const QString c = QLatin1String(command);
            // Only the answers that stop before the data are dealt with, Cancel and the two
            // failing Yes cases, have goesOn false.
            for (const auto& [answer, goesOn] : {std::pair{"unmodified", true}, {"yes", true}, {"no", true},
                                                 {"cancel", false}, {"yes, save fails", false},
                                                 {"yes, overwrite cancelled", false}})
                QTest::addRow("%s, %s", command, answer) << c << QString::fromLatin1(answer) << goesOn;
        }
    }
    void saveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        // Titled data make Save meet the overwrite question instead of a Save As dialog, which
        // saveOfUntitledDataAsksForAName shows happens for untitled data.
        const QString path = f.SaveAsTitled();
        // In the "unmodified" rows nothing changes, so no save question is expected at all.
        if (answer != QLatin1String("unmodified"))
            f.ModifyData();
        // The overwrite question is still scripted for this row before the failure, so the save
        // reaches the write and fails there.
        if (answer == QLatin1String("yes, save fails"))
            core::DataFileName = f.home.file(QStringLiteral("gone/a.dat"));  // a folder that is not there

        // Open words its save question differently from New, forced initialisation and Read, so
        // the expected text depends on the command.
        const bool open = command == QLatin1String("open");
        const QString question = open ? QStringLiteral("File has been modify,save it now?")
                                      : QStringLiteral("The data has been changed. Save it now?");
        test::ScriptedMsgBox boxes;
        // Every Yes row answers Yes and then meets the overwrite question naming the file. Only
        // the "overwrite cancelled" row answers Cancel there.
        if (answer == QLatin1String("yes") || answer.startsWith(QLatin1String("yes,")))
            boxes.expect(question, vbYes)
                .expect(QStringLiteral("\"a.dat\"file will be Overwrite,Continue?"),
                        answer == QLatin1String("yes, overwrite cancelled") ? vbCancel : vbOK);
        else if (answer == QLatin1String("no"))
            boxes.expect(question, vbNo);
        else if (answer == QLatin1String("cancel"))
            boxes.expect(question, vbCancel);
        // The error box is expected after the overwrite question and is given no reply.
        if (answer == QLatin1String("yes, save fails"))
            boxes.expect(QStringLiteral("file error."));

        int openDialogs = 0;
        // Counts how often Open shows its dialog and returns nullopt, as if the user cancelled, so
        // Open stops right after the dialog.
        w.fileDialogs.GetOpenFileName = [&](const QString& filter) -> std::optional<QString> {
            ++openDialogs;
            // QCOMPARE returns from the enclosing function on failure, so it sits in a void lambda
            // rather than in this lambda, which returns an optional.
            [&] { QCOMPARE(filter, QStringLiteral("Data File (*.dat)")); }();
            return std::nullopt;
        };
        if (command == QLatin1String("new")) {
            // When the save question lets New go on, New asks a second question. Answering Cancel
            // there ends the command without clearing.
            if (goesOn)
                boxes.expect(QStringLiteral("All data will be cleared."), vbCancel);
            w.mnuFileNew_Click();
        } else if (command == QLatin1String("force init")) {
            w.MnuSetInit_Click();
            // ForceInit must be 0 afterwards in every row, whether the command went on or not.
            QCOMPARE(core::ForceInit, int16_t(0));
        } else if (open) {
            w.mnuFileOpen_Click();
            // The open dialog appears once exactly when the save question let Open go on.
            QCOMPARE(openDialogs, goesOn ? 1 : 0);
        } else {
            if (goesOn)
                boxes.expect(QStringLiteral("Read data from radio."), vbCancel);
            w.mnuProRead_Click();
            QCOMPARE(f.port.opens, goesOn ? 1 : 0);
            QVERIFY(!f.port.IsOpen());
            QCOMPARE(link::CommMode, int32_t(link::kModeIdle));
            QCOMPARE(f.progressShown, 0);
        }

        // The save question itself: warning icon, Yes/No/Cancel.
        if (!boxes.shown().isEmpty() && answer != QLatin1String("unmodified")) {
            QCOMPARE(boxes.shown().first().text, question);
            QCOMPARE(boxes.shown().first().buttons, int(platform::vbYesNoCancel));
            QCOMPARE(boxes.shown().first().icon, int(platform::vbExclamation));
        }
        if (answer.startsWith(QLatin1String("yes"))) {
            // Index 1 is the second box, the overwrite question that follows the Yes answer.
            const auto overwrite = boxes.shown().at(1);
            QCOMPARE(overwrite.text, QStringLiteral("\"a.dat\"file will be Overwrite,Continue?"));
            QCOMPARE(overwrite.icon, int(platform::vbQuestion));
        }
        if (answer == QLatin1String("yes"))  // the changed data (the default channel and channel 5) were saved
            QCOMPARE(core::ReadDataFilePair(path)->data.CHCount, int16_t(2));
        // Forced initialisation makes new data exactly when it goes on.
        if (command == QLatin1String("force init"))
            QCOMPARE(core::DataFileName == QLatin1String("new.dat"), goesOn);
        // When a command stops, the change must survive so that the next command asks again.
        if (!goesOn && answer != QLatin1String("unmodified"))
            QVERIFY(core::IsDataModified());
    }

    // Closing the window asks the save question about changed data; Cancel keeps it open.
    void closingAsksAboutChangedData_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("unmodified") << "unmodified" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("no") << "no" << true;
        // Cancel on either the save question or the overwrite question keeps the window open.
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("yes, overwrite cancelled") << "yes, overwrite cancelled" << false;
    }
    void closingAsksAboutChangedData()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        w.show();
        f.SaveAsTitled();
        test::ScriptedMsgBox boxes;
        if (answer != QLatin1String("unmodified")) {
            f.ModifyData();
            // Maps the answer to a reply for the save question: "no" gives No, "cancel" gives
            // Cancel, and both Yes rows give Yes.
            const int reply = answer == QLatin1String("no") ? vbNo : answer == QLatin1String("cancel") ? vbCancel : vbYes;
            boxes.expect(QStringLiteral("The data has been changed. Save it now?"), reply);
        }
        if (answer.startsWith(QLatin1String("yes")))
            boxes.expect(QStringLiteral("file will be Overwrite"), answer == QLatin1String("yes") ? vbOK : vbCancel);
        // close() reports whether the window accepted the close.
        QCOMPARE(w.close(), closes);
        QCOMPARE(w.isVisible(), !closes);
        // Setting.ini exists afterwards exactly when the close went on, so a cancelled close
        // writes no settings.
        QCOMPARE(QFileInfo::exists(f.home.file(QStringLiteral("Setting.ini"))), closes);
        if (answer == QLatin1String("yes"))
            QVERIFY(!core::IsDataModified());
    }

    void newAfterClearAllMakesNewData()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        f.SaveAsTitled();
        test::ScriptedMsgBox boxes;
        // The data are unmodified after SaveAsTitled, so only the clearing question appears. OK
        // clears the data and makes them untitled.
        boxes.expect(QStringLiteral("All data will be cleared."), vbOK);
        w.mnuFileNew_Click();
        QCOMPARE(core::DataFileName, QStringLiteral("new.dat"));
        QVERIFY(core::IsUntitled);
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("[File:new.dat]")));
    }

    void saveOfUntitledDataAsksForAName()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        f.ModifyData();
        QString preset, filter;
        // Records what the Save dialog was given and returns "mine", a name without an extension.
        w.fileDialogs.GetSaveFileName = [&](const QString& filterGiven, const QString& presetGiven) {
            filter = filterGiven;
            preset = presetGiven;
            return std::optional<QString>(f.home.file(QStringLiteral("mine")));
        };
        // The script lists no boxes, since saving untitled data under a fresh name asks no
        // overwrite question.
        test::ScriptedMsgBox boxes;  // no overwrite question
        w.mnuFileSave_Click();
        QCOMPARE(preset, QStringLiteral("new.dat"));
        QCOMPARE(filter, QStringLiteral("Data File (*.dat)"));
        // A name typed without an extension gets ".dat", and its channel file ".fre".
        const QString saved = f.home.file(QStringLiteral("mine.dat"));
        QCOMPARE(core::DataFileName, saved);
        QVERIFY(QFileInfo::exists(f.home.file(QStringLiteral("mine.fre"))));
        QVERIFY(!core::IsDataModified());
        QVERIFY(!core::IsUntitled);
        // The title is the program's fixed prefix followed by "[File:" and the full saved path.
        QCOMPARE(w.windowTitle(), QStringLiteral("SELVOK[RV915:Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)][File:") +
                                      saved + QLatin1Char(']'));
    }

    void saveAsNamesTheTitleOrKeepsIt_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("saved") << false;
        QTest::newRow("cancelled") << true;
    }
    void saveAsNamesTheTitleOrKeepsIt()
    {
        QFETCH(bool, cancelled);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        const QString first = f.SaveAsTitled(QStringLiteral("first.dat"));
        w.ReShowListByData();
        const QString second = f.home.file(QStringLiteral("second.dat"));
        // Save As presets the dialog with the current full path. A nullopt return stands for a
        // cancelled dialog.
        w.fileDialogs.GetSaveFileName = [&](const QString&, const QString& preset) {
            [&] { QCOMPARE(preset, first); }();
            return cancelled ? std::nullopt : std::optional<QString>(second);
        };
        w.mnuFileSaveAs_Click();
        const QString now = cancelled ? first : second;
        QCOMPARE(core::DataFileName, now);
        QVERIFY(w.windowTitle().endsWith(QLatin1Char(':') + now + QLatin1Char(']')));
        // A cancelled Save As writes nothing and leaves the name and title as they were.
        QCOMPARE(QFileInfo::exists(second), !cancelled);
    }

    // Save As over an earlier pair on a disk that fills up: "file error.", both files byte for byte
    // as they were, nothing else left beside them, the name as it was and the data still modified,
    // so that closing asks again; the program goes on. The disk fills up in a child whose files may
    // grow to 4096 bytes, and, for the administrator, as a small filesystem that is full.
    void saveAsOnAFullDiskKeepsTheEarlierPair_data()
    {
        QTest::addColumn<bool>("fullFilesystem");
        QTest::newRow("files limited to 4096 bytes") << false;
        QTest::newRow("a full filesystem") << true;
    }
    void saveAsOnAFullDiskKeepsTheEarlierPair()
    {
        QFETCH(bool, fullFilesystem);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        QString folder = f.home.path();
        std::optional<test::SmallFilesystem> disk;
        // The full-filesystem row needs a SmallFilesystem mounted at "disk". If it cannot be set
        // up, why is filled and the row is skipped.
        if (fullFilesystem) {
            folder = f.home.file(QStringLiteral("disk"));
            QString why;
            disk.emplace(folder, &why);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
        }
        // A missing file reads as "<missing>", so a deleted file can never compare equal to the
        // bytes saved earlier.
        auto bytesOf = [&](const QString& name) {
            QFile file(folder + QLatin1Char('/') + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        // SaveAsTitled is given a path relative to the fixture's home, which leads into the disk
        // folder when there is one.
        const QString earlier = f.SaveAsTitled(QDir(f.home.path()).relativeFilePath(folder + QStringLiteral("/x.dat")));
        const QByteArray dataBytes = bytesOf(QStringLiteral("x.dat"));
        const QByteArray channelBytes = bytesOf(QStringLiteral("x.fre"));
        QStringList entries{"x.dat", "x.fre"};
        if (disk) {
            // Filling the disk adds a "filler" file. It is prepended because entryList returns
            // names in order, and "filler" sorts before "x.dat".
            QVERIFY(disk->Fill());
            entries.prepend(QStringLiteral("filler"));
        }
        // Fresh modified data named "new.dat" are what Save As then tries to write over the
        // earlier pair.
        core::NewData();
        f.ModifyData();
        w.fileDialogs.GetSaveFileName = [&](const QString&, const QString&) { return std::optional<QString>(earlier); };

        // The save runs in a child limited to 4096-byte files, or unlimited on the full
        // filesystem. The child returns the box texts, then "modified" or "saved", then the data
        // name, joined by '|'. An empty optional means the child did not end normally.
        const std::optional<QByteArray> report = test::RunInChild(disk ? test::kNoSizeLimit : 4096, [&] {
            QStringList shown;
            // Every box is answered OK and recorded, so the report shows each box the save raised.
            platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest& box) {
                shown << box.text;
                return int(vbOK);
            });
            w.mnuFileSaveAs_Click();
            shown << (core::IsDataModified() ? QStringLiteral("modified") : QStringLiteral("saved")) << core::DataFileName;
            return shown.join(QLatin1Char('|')).toUtf8();
        });
        // Exactly one box, "file error.", appears, and the data stay modified under "new.dat".
        QCOMPARE(report.value_or("the child did not end normally"), QByteArray("file error.|modified|new.dat"));
        QCOMPARE(bytesOf(QStringLiteral("x.dat")), dataBytes);
        QCOMPARE(bytesOf(QStringLiteral("x.fre")), channelBytes);
        // Hidden files are listed too, so any file left beside the pair would fail the comparison.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);
    }

    void saveOfTitledDataAsksBeforeOverwriting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(vbOK);
        QTest::newRow("cancel") << int(vbCancel);
    }
    void saveOfTitledDataAsksBeforeOverwriting()
    {
        QFETCH(int, answer);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        f.SaveAsTitled(QStringLiteral("b.dat"));
        f.ModifyData();
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("\"b.dat\"file will be Overwrite,Continue?"), answer);
        // The toolbar Save button meets the same overwrite question as the menu. Only OK clears
        // the modification.
        w.tbToolBar_ButtonClick(QStringLiteral("TSaveFile"));
        QCOMPARE(core::IsDataModified(), answer != vbOK);
    }

    void openLoadsTheChosenFile()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        // Modifying before saving puts channel 5 into with-channel.dat. NewData then removes it,
        // so its return proves the file was loaded.
        f.ModifyData();
        const QString path = f.SaveAsTitled(QStringLiteral("with-channel.dat"));
        core::NewData();
        QVERIFY(!core::IsCHExist(5));
        w.fileDialogs.GetOpenFileName = [&](const QString&) { return std::optional<QString>(path); };
        w.tbToolBar_ButtonClick(QStringLiteral("TOpenFile"));
        QVERIFY(core::IsCHExist(5));
        QCOMPARE(core::DataFileName, path);
        QVERIFY(w.windowTitle().endsWith(QLatin1Char(':') + path + QLatin1Char(']')));
    }

    void openOfABrokenFileChangesNothing()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        // A five-byte file is too short to load. Open reports "file error." and keeps the
        // "new.dat" name.
        f.home.writeFile(QStringLiteral("broken.dat"), "short");
        w.fileDialogs.GetOpenFileName = [&](const QString&) {
            return std::optional<QString>(f.home.file(QStringLiteral("broken.dat")));
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("file error."));
        w.mnuFileOpen_Click();
        QCOMPARE(core::DataFileName, QStringLiteral("new.dat"));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowFiles)
#include "tst_main_window_files.moc"
