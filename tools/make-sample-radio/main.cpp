// Writes the sample radio memory (16384 bytes in address order) into the file given as the only
// argument: the simulated radio of scripts/run starts from it.
#include "tools/make-sample-radio/sample_radio.h"

#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    QString error;
    const std::optional<zv::link::Image> image = zv::tools::SampleRadioImage(&error);
    if (!image) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(error));
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(image->data()), qint64(image->size())) != qint64(image->size())
        || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
