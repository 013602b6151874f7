// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/filereading.h"

#include "engine/model/dynaarray.h"
#include "engine/storage/regularfile.h"

#include <QDir>

#include <new>

namespace tw {

FileBytes readRegularFile(const QString& path, qint64 maxBytes) {
    RegularFile file(path, maxBytes);
    if (!file.opened().ok())
        return {file.opened(), {}};

    FileBytes read;
    try {
        read.bytes.resize(file.size());
    } catch (const std::bad_alloc&) {
        return {{FileResult::Status::OutOfMemory, QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                                                      .arg(QDir::toNativeSeparators(path), memoryErrorMessage())},
                {}};
    }
    // A file that shrank meanwhile ends where its bytes end; one that grew is read as it was measured.
    qsizetype done = 0;
    while (done < read.bytes.size()) {
        const qint64 n = file.read(read.bytes.data() + done, read.bytes.size() - done);
        if (n < 0)
            return {{FileResult::Status::Failed, file.readError()}, {}};
        if (n == 0)
            break;
        done += n;
    }
    read.bytes.truncate(done);
    return read;
}

} // namespace tw
