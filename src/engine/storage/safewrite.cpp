// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/safewrite.h"

#include "engine/storage/fileidentity.h"
#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativereplace.h"
#include "engine/storage/platform/nativetext.h"
#include "engine/storage/systemerror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace tw {

namespace {

FileResult cannotWrite(const QString& fname, const native::Error& error) {
    return {FileResult::Status::Failed, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                                            .arg(QDir::toNativeSeparators(fname), systemErrorText(error))};
}

// Writes what the source hands out and keeps the first failure; the pieces after it are dropped.
native::Error writeAll(const native::File& file, const ByteSource& source) {
    native::Error error;
    source([&](QByteArrayView piece) {
        if (!error.failed() && !piece.isEmpty())
            error = native::writeAll(file, piece.data(), std::size_t(piece.size()));
    });
    return error;
}

// Temporary files are named ".NAME.XXXXXXXX.tmp" beside the file NAME they replace. Where that would be longer
// than a name may be, NAME is replaced by sixteen hexadecimal digits of a hash of it.
constexpr qsizetype randomLength = 8;
const QLatin1String tempSuffix(".tmp");

QString tempPrefix(const QString& base) {
    constexpr std::size_t added = 2 + randomLength + 4;
    if (nativePath(base).size() + added <= native::longestFileName)
        return QLatin1Char('.') + base + QLatin1Char('.');
    const QByteArray hash = QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QLatin1Char('.') + QString::fromLatin1(hash) + QLatin1Char('.');
}

bool isTempName(const QString& name, const QString& base) {
    const QString prefix = tempPrefix(base);
    return name.size() == prefix.size() + randomLength + tempSuffix.size() && name.startsWith(prefix) &&
           name.endsWith(tempSuffix);
}

// A writer holds its temporary file until it is renamed; one that nobody holds was left by a writer that died,
// and is removed.
void removeStaleTemporaries(const QDir& folder, const QString& base) {
    // Every entry is looked at: a name filter would read brackets in the file's own name as a pattern.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isTempName(name, base))
            native::removeIfUnheld(nativePath(folder.filePath(name)));
    }
}

// A new temporary file, held by its writer; `file` is not valid and `error` says why when it could not be made.
struct Temporary {
    native::Path path;
    native::File file;
    native::Error error;
};

Temporary createTemporary(const QDir& folder, const QString& base) {
    constexpr int attempts = 16;
    static const QLatin1String letters("abcdefghijklmnopqrstuvwxyz0123456789");
    native::Error taken;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QString name = tempPrefix(base);
        for (qsizetype i = 0; i < randomLength; ++i)
            name += letters.at(QRandomGenerator::global()->bounded(static_cast<int>(letters.size())));
        name += tempSuffix;
        native::Path path = nativePath(folder.filePath(name));
        native::Temporary created = native::createHeldTemporary(path);
        if (created.file.valid())
            return {std::move(path), std::move(created.file), {}};
        if (!created.tryAnotherName)
            return {{}, {}, created.error};
        taken = created.error;
    }
    return {{}, {}, taken};
}

// Devices, pipes and terminals take the bytes as they come.
FileResult writeIntoDevice(const QString& fname, const ByteSource& bytes, const std::function<QString()>& beforeWrite) {
    const native::OpenedFile device = native::openDeviceForWriting(nativePath(fname));
    if (!device.file.valid())
        return cannotWrite(fname, device.error);
    if (const QString refused = beforeWrite ? beforeWrite() : QString(); !refused.isEmpty())
        return {FileResult::Status::Failed, refused};
    if (const native::Error error = writeAll(device.file, bytes); error.failed())
        return cannotWrite(fname, error);
    return {};
}

} // namespace

FileResult writeFileSafely(const QString& fname, const QByteArray& bytes) {
    return writeFileSafely(fname, [&bytes](const ByteSink& sink) { sink(bytes); });
}

FileResult writeFileSafely(const QString& fname, const ByteSource& bytes,
                           const std::function<QString()>& beforeReplace) {
    const native::Result<native::FileInfo> existing = native::pathInfo(nativePath(fname));
    const bool exists = existing.ok();
    if (exists && existing.value.kind == native::FileKind::Folder)
        return cannotWrite(fname, {native::ErrorKind::IsFolder, 0});
    if (exists && existing.value.kind != native::FileKind::Regular)
        return writeIntoDevice(fname, bytes, beforeReplace);
    // A file the user made read-only stays as it is.
    if (exists) {
        if (const native::Error error = native::checkWritable(nativePath(fname)); error.failed())
            return cannotWrite(fname, error);
    }
    // Replacing a file that has further names would leave those names with the old file: two files from one.
    if (exists && existing.value.links > 1)
        return {FileResult::Status::Failed,
                QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Sie hat weitere Namen (feste "
                               "Verknüpfungen), die beim Ersetzen eine eigene, alte Datei behielten. Speichern Sie "
                               "unter einem anderen Namen.")
                    .arg(QDir::toNativeSeparators(fname))};

    // A symbolic link stays and the file it names is replaced.
    const QFileInfo target(resolvedFilePath(fname));
    const QDir folder = target.absoluteDir();
    // Nothing after the rename may fail: a write reported as failed must not have replaced the file.
    const native::Path targetPath = nativePath(target.absoluteFilePath());
    const native::Path folderPath = nativePath(folder.absolutePath());
    removeStaleTemporaries(folder, target.fileName());
    const Temporary temp = createTemporary(folder, target.fileName());
    if (!temp.file.valid())
        return cannotWrite(fname, temp.error);
    native::Error error;
    // Memory running out while the bytes are made leaves no temporary file behind.
    try {
        if (exists)
            error = native::keepOwnerAndPermissions(temp.file, existing.value);
        if (!error.failed())
            error = writeAll(temp.file, bytes);
        if (!error.failed())
            error = native::sync(temp.file);
        if (!error.failed() && beforeReplace) {
            if (const QString refused = beforeReplace(); !refused.isEmpty()) {
                native::removeFile(temp.path);
                return {FileResult::Status::Failed, refused};
            }
        }
    } catch (...) {
        native::removeFile(temp.path);
        throw;
    }
    if (!error.failed())
        error = native::replaceFile(temp.path, targetPath);
    if (error.failed()) {
        native::removeFile(temp.path);
        return cannotWrite(fname, error);
    }
    native::syncFolder(folderPath);
    return {};
}

} // namespace tw
