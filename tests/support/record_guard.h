#pragma once
#include <QByteArray>
#include <QString>

namespace zv::test {

// The shared records as bytes: RadioData and every slot of CHData in their data-file layout, and
// each field of EMGData. Two snapshots are equal exactly when nothing in those records changed.
QByteArray RecordBytes();

// Takes a snapshot when made; Changed() names the first record whose bytes differ since then, or
// gives an empty text. A dialog's hidden load must leave it empty:
//     RecordGuard guard;
//     { FrmOption form; }
//     QCOMPARE(guard.Changed(), QString());
class RecordGuard {
public:
    RecordGuard();
    QString Changed() const;

private:
    QByteArray m_radioData, m_channels, m_emg;
};

}  // namespace zv::test
