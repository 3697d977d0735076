// Writes the sample radio memory (16384 bytes in address order) into the file given as the only
// argument: the simulated radio of scripts/run starts from it.
#include "tools/make-sample-radio/sample_radio.h"
#include "tools/radio-sim/radio_memory.h"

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
    // The image is the radio's memory as the simulated radio keeps it, and is written as it does.
    if (!zv::sim::SaveMemory(QString::fromLocal8Bit(argv[1]), *image, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(error));
        return 1;
    }
    return 0;
}
