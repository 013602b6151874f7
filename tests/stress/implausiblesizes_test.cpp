// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/blocksource.h"
#include "engine/storage/datafile.h"
#include "stress/allocationcounter.h"
#include "stress/stressdata.h"
#include "support/files.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tw::stress {
namespace {

// A data file of a few hundred kilobytes whose count or text length near the start claims 2^31 − 1 entries or
// characters is rejected before anything of that size is allocated: loading it allocates the block that the file
// is read in and the records that the plausible counts before the damage make room for, less than twice the file.
TEST(ImplausibleSizes, HugeCountOrTextLengthIsRejectedWithLittleMemory) {
    Datenbestand daten;
    fillDataSetA(daten);
    const QByteArray whole = serializeDatenbestand(daten);
    const struct {
        const char* what;
        qsizetype at;
    } cases[] = {{"ingredient count", 0}, {"length of the first ingredient's name", 4}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        QByteArray file = whole;
        qToLittleEndian(std::numeric_limits<std::int32_t>::max(), file.data() + c.at);
        const QString path = dir.filePath(QStringLiteral("gross.zat"));
        testing::writeFile(path, file);

        Datenbestand target;
        FileResult result;
        const Allocations allocated = allocationsOf([&] { result = LoadOptionsFile(target, path); });
        EXPECT_EQ(result.status, FileResult::Status::Damaged) << c.what;
        ASSERT_GT(file.size(), FileBlocks::defaultBlockBytes);
        EXPECT_GE(allocated.bytes, std::size_t(FileBlocks::defaultBlockBytes))
            << c.what << ": the counter misses the block the file is read in";
        EXPECT_LE(allocated.bytes, std::size_t(FileBlocks::defaultBlockBytes + 2 * file.size())) << c.what;
    }
}

} // namespace
} // namespace tw::stress
