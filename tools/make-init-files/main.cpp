// Writes the band init files of every band code into the folder given as the only argument.
#include "band_init_maker.h"

#include "core/band.h"

#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const zv::core::BandEntry& band : zv::core::BandTable) {
        if (!zv::tools::WriteBandInitFile(folder, band.code)) {
            std::fprintf(stderr, "cannot write the init file of band %d into %s\n", band.code, argv[1]);
            return 1;
        }
    }
    return 0;
}
