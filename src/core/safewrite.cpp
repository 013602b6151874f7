#include "core/safewrite.h"

#include <QDir>
#include <QSaveFile>

namespace tw {

FileResult writeFileSafely(const QString& fname, const QByteArray& bytes) {
    const auto cannotWrite = [&fname](const QString& reason) {
        return FileResult{FileResult::Status::Failed,
                          QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                              .arg(QDir::toNativeSeparators(fname), reason)};
    };
    QSaveFile file(fname);
    // Unbuffered, so that a failing write is seen here and not lost in a buffer that commit() flushes without
    // looking; a short write is repeated to learn the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(file.errorString());
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return cannotWrite(reason);
        }
        written += n;
    }
    if (!file.commit())
        return cannotWrite(file.errorString());
    return {};
}

} // namespace tw
