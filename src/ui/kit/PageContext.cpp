// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/PageContext.h"

#include "engine/storage/filereading.h"
#include "engine/storage/programfiles.h"
#include "ui/kit/ReportListView.h"

#include <exception>
#include <new>
#include <utility>

namespace tw {

// Runs the commands of a page so that an exception ends in a message box instead of leaving the
// event handler, and checks files before they are read or written. Wrappers made by command() and
// runCommandsOf() lead back to run(). They hold a pointer to this context, which must therefore
// stay in place as long as they can be called.
void PageContext::run(const std::function<void()>& command) const {
    // A record array that runs out of memory abandons its operation and says so once, in a box without a title.
    const MemoryErrorScope memoryErrors([this](const QString& message) { dialogs.error(window, {}, message); });
    QString failure;
    try {
        command();
        return;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler has to come before the general
        // one.
        failure = memoryErrorMessage();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    // Reached only after a caught exception, since success returns inside the try block.
    showError(failure);
}

void PageContext::showError(const QString& message, QWidget* parent) const {
    dialogs.error(parent ? parent : window, QStringLiteral("Tellerwerk"), message);
}

std::optional<QByteArray> PageContext::readInput(const QString& path) const {
    FileBytes file = readRegularFile(path);
    // A file that could not be opened gets a fixed text in an untitled box; other failures show
    // the reader's own message.
    if (file.result.status == FileResult::Status::NotOpened) {
        dialogs.message(window, Dialogs::Icon::Error, {}, QStringLiteral("Konnte die Datei nicht öffnen."));
        return std::nullopt;
    }
    if (!file.result.ok()) {
        showError(file.result.message);
        return std::nullopt;
    }
    return std::move(file.bytes);
}

bool PageContext::refusesOutput(const QString& path) const {
    const QString refusal = outputRefusal(path, dataFile());
    if (refusal.isEmpty())
        return false;
    showError(refusal);
    return true;
}

void PageContext::runCommandsOf(ReportListView& list) const {
    list.setCommandRunner([this](const std::function<void()>& command) { run(command); });
}

std::function<void()> PageContext::command(std::function<void()> command) const {
    return [this, command = std::move(command)] { run(command); };
}

} // namespace tw
