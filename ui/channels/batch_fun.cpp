#include "ui/channels/batch_fun.h"

#include "platform/byte_codec.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"

#include <QFile>
#include <QFileInfo>

namespace zv::ui {

BatchFunFlags BatchFunFlag{};

namespace {

// The file's own mode, not what the current user may do (which for the administrator is anything).
constexpr QFileDevice::Permissions kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

}  // namespace

BatchFunFlags DecodeBatchFun(const QByteArray& record)
{
    BatchFunFlags flags{};
    platform::ByteReader in(record);
    for (uint8_t& flag : flags)
        flag = in.U8();  // past the end: 0
    return flags;
}

QByteArray EncodeBatchFun(const BatchFunFlags& flags)
{
    platform::ByteWriter out;
    for (const uint8_t flag : flags)
        out.U8(flag);
    return out.Bytes();
}

void InitBatchFun()
{
    BatchFunFlag.fill(1);
}

QString BatchFunPath()
{
    return platform::ProgramPath(QStringLiteral("BatchFun.ini"));
}

void LoadBatchFun()
{
    const QString path = BatchFunPath();
    // Only a file counts: a folder of that name is as good as no file, and the write then fails.
    if (!QFileInfo(path).isFile()) {
        InitBatchFun();
        WriteBatchFun();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray record = file.read(kBatchItemCount);
    if (file.error() != QFileDevice::NoError)
        return;
    BatchFunFlag = DecodeBatchFun(record);
}

bool WriteBatchFun()
{
    const QString path = BatchFunPath();
    // A file marked read-only stays as it is, also for a user whom the system would let write it.
    if (QFileInfo::exists(path) && !(QFile::permissions(path) & kAnyWrite))
        return false;
    return platform::WriteRecords(path, kBatchItemCount, EncodeBatchFun(BatchFunFlag));
}

int16_t FlagToCheck(uint8_t flag)
{
    return flag != 0 ? 1 : 0;
}

void ResetBatchFun()
{
    BatchFunFlag.fill(0);
}

}  // namespace zv::ui
