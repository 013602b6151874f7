// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tw::testing {

// Runs the program headless with its data folder and runtime folder in a temporary folder that lives as long
// as this object. Made before the application object, which reads the environment.
class HeadlessEnvironment final {
public:
    HeadlessEnvironment() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString runtime = home_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
    }

private:
    QTemporaryDir home_;
};

} // namespace tw::testing
