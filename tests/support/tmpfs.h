// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

namespace tw::testing {

// A small file system of its own (tmpfs), full after a few kilobytes or read-only, for writes that fail as they
// do on a real medium. Mounting needs root; `mounted()` is false elsewhere and the test skips that case.
class SmallFileSystem final {
public:
    explicit SmallFileSystem(const char* size = "16k") {
        if (::geteuid() == 0 && folder_.isValid())
            mounted_ = ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", 0,
                               (QStringLiteral("size=") + QLatin1String(size)).toLatin1().constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // From now on nothing on it can be changed.
    bool makeReadOnly() const {
        return ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace tw::testing
