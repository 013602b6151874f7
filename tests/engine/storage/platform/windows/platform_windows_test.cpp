// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half of the platform layer, built with MinGW and run under Wine (or on Windows): locks, safe
// replacing, file identity and the German error texts. A tiny test main of its own, since GoogleTest is not built
// for Windows here. "hold LOCKFILE READYFILE" is the second process of the lock tests: it takes the lock, says so
// and waits until it is ended.
#include "engine/storage/platform/console.h"
#include "engine/storage/platform/nativeerror.h"
#include "engine/storage/platform/nativefile.h"
#include "engine/storage/platform/nativelock.h"
#include "engine/storage/platform/nativereplace.h"
#include "engine/storage/platform/windowsfolders.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

namespace tw::native {
namespace {

// Runs the platform functions against real files, locks, processes and devices, and counts what
// holds and what does not. `wmain` runs the test functions one after another; each check goes
// through `expect`, which adds to the two counters below, and their sum decides the exit code. The
// tests that need files make a `TestFolder` of their own, whose destructor empties it for the next
// one. The lock test also starts this same program again through `Holder`, and that second process
// ends up in `holdLock`. The counters are plain integers, so only the main thread may call
// `expect`.
int passed = 0;
int failed = 0;

// The default argument is evaluated where `expect` is called, so `where` holds the caller's line
// without a macro. A failed check does not end the test; the result is returned so that a caller
// can stop, or print more, when later steps depend on it.
bool expect(bool ok, const char* what, const std::source_location where = std::source_location::current()) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED line %u: %s\n", unsigned(where.line()), what);
    }
    return ok;
}

bool exists(const Path& path) {
    // Every failure to read the attributes counts as "not there", not only a missing name. Folders
    // count as existing too.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void writeFile(const Path& path, const std::string& bytes) {
    // Share mode 0 keeps everybody else out while the handle is open, so it has to be closed
    // before a test opens the same path. That happens when `file` goes out of scope at the end of
    // this function. CREATE_ALWAYS empties a file that is already there.
    const File file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    expect(file.valid() && !writeAll(file, bytes.data(), bytes.size()).failed(), "a test file is written");
}

// Reads on from the handle's present position in pieces of at most 4096 bytes and stops at the
// first read that brings no bytes.
std::string readAll(const File& file) {
    std::string bytes;
    char buffer[4096];
    for (ReadResult read = readSome(file, buffer, sizeof buffer); read.count > 0;
         read = readSome(file, buffer, sizeof buffer))
        bytes.append(buffer, read.count);
    return bytes;
}

std::string readFile(const Path& path) {
    const OpenedFile file = openForReading(path);
    // A file that cannot be opened gives a text that no test writes, so a comparison fails visibly
    // instead of taking the file for an empty one.
    return file.file.valid() ? readAll(file.file) : std::string("<missing>");
}

// A folder of the test's own in the system's temporary folder, removed with what it holds.
class TestFolder {
public:
    TestFolder() {
        wchar_t temp[MAX_PATH + 1];
        GetTempPathW(MAX_PATH + 1, temp);
        // The process id keeps two runs at the same time apart. Within one run every `TestFolder`
        // has the same path, so only one may exist at a time.
        path_ = std::wstring(temp) + L"tw-platform-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TestFolder() {
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // The search also reports "." and "..", which DeleteFileW refuses because they are
                // folders. Subfolders would stay behind for the same reason; the tests make only
                // files here.
                const Path name = path_ + L"\\" + entry.cFileName;
                // DeleteFileW refuses a file with the read-only attribute, so the attribute is
                // cleared first.
                SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(name.c_str());
            } while (FindNextFileW(search, &entry));
            // The search has to be closed before the folder is removed, because an open search
            // handle keeps the folder in use. RemoveDirectoryW removes only an empty folder.
            FindClose(search);
        }
        RemoveDirectoryW(path_.c_str());
    }
    // A copy's destructor would remove the folder while the original still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    Path file(const wchar_t* name) const { return path_ + L"\\" + name; }
    const Path& path() const { return path_; }

private:
    Path path_;
};

// A second process that holds the lock at `lockPath` until it is ended.
struct Holder {
    // Filled by `start`. The lock test compares `dwProcessId` with the lock's note, and `kill`
    // needs both handles, so it may be called only after the process was started.
    PROCESS_INFORMATION process{};

    bool start(const Path& lockPath, const Path& readyPath) {
        wchar_t self[MAX_PATH + 1];
        GetModuleFileNameW(nullptr, self, MAX_PATH + 1);
        // The quotes keep paths with spaces in one argument each. The new process then sees four
        // arguments, counting its own name, which is the number `wmain` asks for.
        std::wstring command = L"\"" + std::wstring(self) + L"\" hold \"" + lockPath + L"\" \"" + readyPath + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into the command line it is given, so it gets the string's own
        // buffer and not a literal. FALSE keeps this process's handles from being inherited by the
        // holder.
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        // It says it holds the lock by making the ready file.
        for (int waited = 0; waited < 30000 && !exists(readyPath); waited += 10)
            Sleep(10);
        return exists(readyPath);
    }

    // Ends the holder as a crash would: it lets go of nothing itself.
    void kill() {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess only starts the ending. Waiting on the process makes sure that it is
        // over and its handles are closed before the test looks at the lock file.
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
};

// The body of the second process. The note is written before the ready file, since the parent
// reads the note as soon as the ready file exists. `lock` lives on this stack and stays held
// during the endless sleep, until the parent ends the process.
int holdLock(const Path& lockPath, const Path& readyPath) {
    LockAttempt lock = tryLock(lockPath);
    if (lock.state != LockState::Held)
        return 3;
    writeLockNote(lock.file, std::to_string(processId()) + "\ntellerwerk-cli\n");
    writeFile(readyPath, "ready");
    Sleep(INFINITE);
    return 0;
}

void locksKeepOthersOutAndGoWithTheirHolder() {
    const TestFolder folder;
    const Path lockPath = folder.file(L"d.zat.lock");

    // A lock file nobody holds, left by a power cut with anything in it, is taken over.
    writeFile(lockPath, std::string("\x01\xff\0zz", 5));
    LockAttempt first = tryLock(lockPath);
    expect(first.state == LockState::Held, "a lock file nobody holds is taken over");
    writeLockNote(first.file, "4711\ntellerwerk\n");
    expect(readLockNote(lockPath, 256) == "4711\ntellerwerk\n", "the note replaces what the file held");

    // The second attempt comes from the same process, so the lock has to belong to the handle and
    // not to the process.
    const LockAttempt second = tryLock(lockPath);
    expect(second.state == LockState::HeldByAnother, "a second handle is kept out while the lock is held");
    expect(!second.file.valid() && !second.error.failed(), "being kept out is no failure");
    // The note begins with "4711" and a line break, so a limit of 4 gives exactly the digits.
    expect(readLockNote(lockPath, 4) == "4711", "the note is read up to the size asked for");

    releaseLock(first.file, lockPath);
    expect(!first.file.valid(), "letting go closes the lock's handle");
    expect(!exists(lockPath), "the lock file goes with its lock");
    LockAttempt again = tryLock(lockPath);
    expect(again.state == LockState::Held, "a lock let go is taken again");
    releaseLock(again.file, lockPath);

    // Another process holds it, and ends without letting go.
    Holder holder;
    // Everything below needs a running holder: its process id for the note and its handles for
    // `kill`. Without one the test stops here.
    if (!expect(holder.start(lockPath, folder.file(L"ready")), "the holding process starts and takes the lock"))
        return;
    expect(tryLock(lockPath).state == LockState::HeldByAnother, "another process's lock keeps this one out");
    const std::string note = readLockNote(lockPath, 256);
    expect(note == std::to_string(holder.process.dwProcessId) + "\ntellerwerk-cli\n",
           "the holder's note names its process while it holds the lock");
    holder.kill();
    // The holder was terminated inside its sleep and ran no code for cleaning up, so the file's
    // removal must not depend on the holder's own doing.
    expect(!exists(lockPath), "the lock file goes when its holder ends");
    LockAttempt taken = tryLock(lockPath);
    expect(taken.state == LockState::Held, "the lock of a holder that ended is taken");
    releaseLock(taken.file, lockPath);

    const LockAttempt nowhere = tryLock(folder.file(L"missing\\d.zat.lock"));
    expect(nowhere.state == LockState::NotMade && nowhere.error.kind == ErrorKind::NotFound,
           "a lock in a missing folder is not made, and says why");
}

void replacingPutsTheNewFileInPlaceInOneStep() {
    const TestFolder folder;
    const Path target = folder.file(L"d.zat");
    const Path tempPath = folder.file(L".d.zat.abcdefgh.tmp");
    writeFile(target, "alte Daten");

    Temporary temp = createHeldTemporary(tempPath);
    expect(temp.file.valid() && !temp.error.failed(), "a temporary file is made");
    // The first temporary file still has this name. `tryAnotherName` tells a caller that a new
    // name is enough, as opposed to an error that another name would not cure.
    const Temporary sameName = createHeldTemporary(tempPath);
    expect(!sameName.file.valid() && sameName.tryAnotherName, "a taken name asks for another");
    removeIfUnheld(tempPath);
    expect(exists(tempPath), "a temporary file its writer holds is not removed");

    expect(!writeAll(temp.file, "neue Daten!", 11).failed(), "the bytes go into the temporary file");
    expect(!sync(temp.file).failed(), "the temporary file is flushed to the medium");
    expect(!keepOwnerAndPermissions(temp.file, FileInfo()).failed(), "Windows keeps no owner");

    // A reader that has the old file open for a moment only delays the replacement.
    OpenedFile reader = openForReading(target);
    // The thread closes the reader after 120 ms while the main thread is already inside
    // `replaceFile`, which therefore has to outlast a short refusal. `reader` is captured by
    // reference, so the main thread leaves it alone until the join. The thread itself calls no
    // `expect`.
    std::thread readerLetsGo([&reader] {
        Sleep(120);
        reader.file.close();
    });
    // `temp.file` is still open here: the file gets its new name while its writer holds it, and
    // the handle is closed only after the checks.
    const Error replaced = replaceFile(tempPath, target);
    readerLetsGo.join();
    expect(!replaced.failed(), "the temporary file replaces the target once its reader lets go");
    expect(readFile(target) == "neue Daten!", "the target holds the new bytes");
    expect(!exists(tempPath), "the temporary name is gone");
    syncFolder(folder.path());
    temp.file.close();

    // A program that opened the target without sharing it keeps it from being replaced.
    {
        // Share mode 0 refuses every other opening of the target for as long as this block runs.
        // Unlike the reader above, this handle is not let go while `replaceFile` tries, so the
        // attempt has to end with an error.
        const File exclusive(
            CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        Temporary blocked = createHeldTemporary(tempPath);
        expect(!writeAll(blocked.file, "x", 1).failed(), "a second temporary file is written");
        const Error refused = replaceFile(tempPath, target);
        // Either kind is accepted for the refused replacement, while `checkWritable` below has to
        // report exactly `InUse`.
        expect(refused.kind == ErrorKind::InUse || refused.kind == ErrorKind::AccessDenied,
               "a file another program holds is not replaced, and says why");
        expect(checkWritable(target).kind == ErrorKind::InUse, "a file held unshared is in use");
        blocked.file.close();
        removeFile(tempPath);
    }
    expect(readFile(target) == "neue Daten!", "the refused replacement left the file as it was");

    // A temporary file left by a writer that died is held by nobody and removed.
    writeFile(tempPath, "halb");
    removeIfUnheld(tempPath);
    expect(!exists(tempPath), "a temporary file nobody holds is removed");
    // A second call finds no file under the name and has to put up with that.
    removeIfUnheld(tempPath);

    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
    expect(checkWritable(target).kind == ErrorKind::AccessDenied, "a read-only file is not writable");
    // The attribute is taken back so that the next check sees the same file as a plain one; only
    // the attribute differs between the two results.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    expect(!checkWritable(target).failed(), "a plain file is writable");
}

void appendingWritesAtTheEndAndTruncatingCuts() {
    const TestFolder folder;
    const Path journal = folder.file(L"d.zat.journal");
    {
        // The block closes the first handle, so the opening below finds a file of 2 bytes left by
        // an earlier one.
        const OpenedFile file = openForAppend(journal);
        expect(file.file.valid() && file.info.size == 0, "appending makes a missing file");
        expect(!writeAll(file.file, "ab", 2).failed(), "the first bytes are appended");
    }
    const OpenedFile file = openForAppend(journal);
    expect(file.info.size == 2, "appending opens an existing file with its size");
    // `readFile` opens the journal while the appending handle is still open, so that handle has to
    // let others read.
    expect(!writeAll(file.file, "cd", 2).failed() && readFile(journal) == "abcd", "bytes go after the existing ones");
    // "abcd" is cut to "a". The next byte has to land at offset 1 and give "ax"; a write at the
    // old offset 4 would leave a gap of zero bytes before the "x".
    expect(!truncate(file.file, 1).failed(), "the file is cut");
    expect(!writeAll(file.file, "x", 1).failed() && !sync(file.file).failed(), "appending goes on after the cut");
    expect(readFile(journal) == "ax", "what was cut is replaced by what was appended");
}

void filesAreToldApartByVolumeAndIndex() {
    const TestFolder folder;
    const Path a = folder.file(L"a.zat");
    const Path b = folder.file(L"b.zat");
    const Path link = folder.file(L"a-link.zat");
    writeFile(a, "12345");
    // Both files have the same bytes and therefore the same size, so only their identity can tell
    // them apart.
    writeFile(b, "12345");

    const Result<FileInfo> infoA = pathInfo(a);
    const Result<FileInfo> infoB = pathInfo(b);
    expect(infoA.ok() && infoA.value.kind == FileKind::Regular, "a file is a regular file");
    expect(infoA.value.size == 5 && infoA.value.links == 1, "size and names of a file");
    expect(sameFile(infoA.value, pathInfo(a).value), "a file is the same file each time");
    expect(!sameFile(infoA.value, infoB.value), "two files with the same bytes are two files");
    expect(infoA.value.fileId != 0, "a file has an index");

    expect(CreateHardLinkW(link.c_str(), a.c_str(), nullptr) != 0, "a second name is made");
    const Result<FileInfo> linked = pathInfo(link);
    // `infoA` was taken before the link was made and still counts one name, so `a` is asked again
    // for its new count. `sameFile` has to hold although the two counts differ.
    expect(sameFile(linked.value, infoA.value) && linked.value.links == 2 && pathInfo(a).value.links == 2,
           "a second name names the same file, and both count two names");

    // 2024-03-01 12:30:45.1234567 UTC as the last write, read back as nanoseconds since 1970.
    SYSTEMTIME when{2024, 3, 5, 1, 12, 30, 45, 0};
    FILETIME written{};
    SystemTimeToFileTime(&when, &written);
    // A FILETIME counts steps of 100 ns in two halves, joined here to add to them as one number.
    // 1234567 steps are 0.1234567 s or 123456700 ns, which are the last nine digits of the
    // expected 1709296245123456700.
    ULARGE_INTEGER ticks{{written.dwLowDateTime, written.dwHighDateTime}};
    ticks.QuadPart += 1234567;
    written = {ticks.LowPart, ticks.HighPart};
    {
        // The right to write attributes is enough for SetFileTime. The time is first read through
        // this handle, then by path once the block has closed it.
        const File file(CreateFileW(b.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        expect(SetFileTime(file.handle(), nullptr, nullptr, &written) != 0, "a time of change is set");
        expect(fileInfo(file).value.changedNs == 1709296245123456700, "the time of change by handle, in ns");
    }
    expect(pathInfo(b).value.changedNs == 1709296245123456700, "the time of change by path, in ns since 1970");

    expect(pathInfo(folder.path()).value.kind == FileKind::Folder, "a folder is a folder");
    expect(openForReading(folder.path()).info.kind == FileKind::Folder, "a folder opened is a folder");
    expect(pathInfo(L"NUL").value.kind == FileKind::Other, "the device NUL is not a regular file");
    expect(openForReading(L"NUL").info.kind == FileKind::Other, "reading NUL learns that it is a device");
    const OpenedFile device = openDeviceForWriting(L"NUL");
    expect(device.file.valid() && !writeAll(device.file, "x", 1).failed(), "a device is written into");

    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    expect(CreatePipe(&readEnd, &writeEnd, nullptr, 0) != 0, "a pipe is made");
    const File pipeRead(readEnd);
    const File pipeWrite(writeEnd);
    // A pipe has no path to ask about, so its kind is learned from the handle alone.
    expect(fileInfo(pipeRead).value.kind == FileKind::Other, "a pipe is not a regular file");

    const Result<FileInfo> missing = pathInfo(folder.file(L"fehlt.zat"));
    expect(!missing.ok() && missing.error.kind == ErrorKind::NotFound, "a missing file is not found");
    // Here the folder is missing as well as the file, which Windows reports with another code than
    // a missing file alone; both have to become `NotFound`.
    const OpenedFile unopened = openForReading(folder.file(L"fehlt\\d.zat"));
    expect(!unopened.file.valid() && unopened.error.kind == ErrorKind::NotFound, "a missing folder is not found");
}

void errorsNameTheirReasonInGerman() {
    struct Case {
        long code;
        ErrorKind kind;
        const char* text;
    };
    // Several codes may share a kind: both disk-full codes give `DiskFull`, and a missing file and
    // a missing path both give `NotFound`. Each row also checks that the original code is kept in
    // the error.
    const std::vector<Case> cases = {
        {ERROR_DISK_FULL, ErrorKind::DiskFull, "Auf dem Datenträger ist kein Platz mehr frei."},
        {ERROR_HANDLE_DISK_FULL, ErrorKind::DiskFull, "Auf dem Datenträger ist kein Platz mehr frei."},
        {1295, ErrorKind::QuotaExceeded, "Der zugeteilte Speicherplatz ist aufgebraucht."},
        {ERROR_FILE_TOO_LARGE, ErrorKind::FileTooLarge, "Die Datei wird zu groß."},
        {ERROR_WRITE_PROTECT, ErrorKind::ReadOnlyMedium, "Der Datenträger ist schreibgeschützt."},
        {ERROR_ACCESS_DENIED, ErrorKind::AccessDenied, "Zugriff verweigert."},
        {ERROR_SHARING_VIOLATION, ErrorKind::InUse, "Die Datei ist in einem anderen Programm geöffnet."},
        {ERROR_FILE_NOT_FOUND, ErrorKind::NotFound, "Der Ordner oder die Datei existiert nicht."},
        {ERROR_PATH_NOT_FOUND, ErrorKind::NotFound, "Der Ordner oder die Datei existiert nicht."},
        {ERROR_CRC, ErrorKind::InputOutput, "Ein-/Ausgabefehler des Datenträgers."},
        {ERROR_NOT_ENOUGH_MEMORY, ErrorKind::OutOfMemory, "Nicht genügend Arbeitsspeicher."},
        {ERROR_FILENAME_EXCED_RANGE, ErrorKind::NameTooLong, "Der Name ist zu lang."},
        {ERROR_NO_DATA, ErrorKind::NoReader,
         "Am anderen Ende ist niemand: kein Gerät, oder eine Pipe, die niemand liest."},
        {ERROR_DIRECTORY, ErrorKind::NotAFolder, "Ein Teil des Pfades ist kein Ordner."},
        {ERROR_CANT_RESOLVE_FILENAME, ErrorKind::TooManyLinks, "Der Pfad enthält zu viele symbolische Verknüpfungen."},
    };
    for (const Case& c : cases) {
        const Error error = errorFromCode(c.code);
        const char* text = germanErrorText(error.kind);
        // `text` is checked before strcmp, because `germanErrorText` gives a null pointer for a
        // kind without a text of its own. All rows fail under the same line number, so the code is
        // printed to tell which row it was.
        if (!expect(error.kind == c.kind && error.code == c.code && text && std::strcmp(text, c.text) == 0,
                    "a system error's kind and German text"))
            std::printf("  for code %ld\n", c.code);
    }
    expect(!errorFromCode(ERROR_SUCCESS).failed(), "success is no failure");

    // Any other failure is named by the system's own text.
    const Error other = errorFromCode(ERROR_INVALID_FUNCTION);
    const NativeString message = systemErrorMessage(other.code);
    expect(other.kind == ErrorKind::Other && germanErrorText(other.kind) == nullptr, "other failures have no text");
    // The check for an empty text comes first, since `back()` on an empty string is undefined.
    expect(!message.empty() && message.back() != L'\n' && message.back() != L'\r',
           "the system's text comes without its line break");
    SetLastError(ERROR_DISK_FULL);
    // This has to follow SetLastError directly, as another system call in between could replace
    // the thread's last error.
    expect(lastError().kind == ErrorKind::DiskFull, "the last error is the system's");
}

void theRoamingFolderIsTheUsersOwn() {
    const NativeString roaming = roamingAppDataFolder();
    // Without a backslash at its end, a name can be joined to the folder with exactly one.
    expect(!roaming.empty() && roaming.back() != L'\\', "the roaming application data folder is reported");
    expect(pathInfo(roaming).value.kind == FileKind::Folder, "the roaming folder exists");
    // Both folder names are accepted because Windows profiles are not laid out alike everywhere.
    expect(roaming.find(L"Roaming") != NativeString::npos || roaming.find(L"Application Data") != NativeString::npos,
           "it is the roaming one");
}

void aConsoleShowsUtf8WhileTheProgramRuns() {
    // GetConsoleOutputCP gives 0 when the program has no console, for example with its output
    // redirected by a service. The check inside the block then passes without looking, and the one
    // after it expects 0 again.
    const UINT before = GetConsoleOutputCP();
    {
        const Utf8Console console;
        expect(before == 0 || GetConsoleOutputCP() == CP_UTF8, "a console shows UTF-8");
    }
    expect(GetConsoleOutputCP() == before, "the console's code page comes back");
}

} // namespace
} // namespace tw::native

int wmain(int argc, wchar_t** argv) {
    using namespace tw::native;
    // The holder's branch has to come before the tests, or the second process would run them all
    // and start a holder of its own. Its exit code 3 for a lock not taken differs from the 0 and 1
    // of a test run.
    if (argc == 4 && std::wstring(argv[1]) == L"hold")
        return holdLock(argv[2], argv[3]);
    locksKeepOthersOutAndGoWithTheirHolder();
    replacingPutsTheNewFileInPlaceInOneStep();
    appendingWritesAtTheEndAndTruncatingCuts();
    filesAreToldApartByVolumeAndIndex();
    errorsNameTheirReasonInGerman();
    theRoamingFolderIsTheUsersOwn();
    aConsoleShowsUtf8WhileTheProgramRuns();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
