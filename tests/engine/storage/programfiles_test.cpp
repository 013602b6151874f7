// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/programfiles.h"

#include "engine/storage/datafolder.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tw {
namespace {

using testing::writeFile;

// Checks which output targets `outputRefusal` turns down so that an export cannot overwrite the
// program's own files. `SetUp` points XDG_DATA_HOME into a temporary folder before it asks for the
// working copy's path, so the user's real data stays untouched, and then makes the working copy
// with its side files and a data file with its lock. The tests add links or remove files and
// compare the answer with the sentence `refusal` builds; an empty answer means the target may be
// written. `TearDown` puts the variable back.
class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("share")).toLocal8Bit());
        workingCopy = workingCopyPath(true);
        // The empty suffix makes the working copy itself.
        for (const char* suffix : {"", ".journal", ".herkunft", ".lock"})
            writeFile(workingCopy + QString::fromLatin1(suffix), "x");
        dataFile = at("betrieb.zat");
        writeFile(dataFile, "x");
        writeFile(dataFile + QStringLiteral(".lock"), "x");
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previousHome); }

    QString at(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QString refusal(const QString& target, const char* what) {
        // Both values go into one `arg` call, so a "%2" inside a file name is not taken for a
        // placeholder.
        return QStringLiteral("Die Ausgabe „%1“ ist %2 und wird nicht überschrieben.")
            .arg(target, QString::fromUtf8(what));
    }

    QTemporaryDir dir;
    QByteArray previousHome;
    QString workingCopy;
    QString dataFile;
};

TEST_F(ProgramFiles, EachOfThemIsRefusedByNameAndThroughLinks) {
    const QString journal = workingCopy + QStringLiteral(".journal");
    ASSERT_TRUE(QFile::link(journal, at("liste.csv")));
    // A hard link has no target that could be followed, so "druck.pdf" can be recognised only by
    // being the same file as the note.
    ASSERT_EQ(::link(QFile::encodeName(workingCopy + QStringLiteral(".herkunft")).constData(),
                     QFile::encodeName(at("druck.pdf")).constData()),
              0);
    ASSERT_TRUE(QFile::link(GetProgramDir(false), at("ordner")));
    writeFile(at("andere.csv"), "x");

    // The data file's ".journal" is free, because only the working copy has a journal. Through a
    // link the message still quotes the name the user gave, not the file behind it.
    const struct {
        QString target;
        const char* what; // empty when the target may be written
    } cases[] = {
        {workingCopy, "die Arbeitskopie"},
        {journal, "das Journal der Arbeitskopie"},
        {workingCopy + QStringLiteral(".herkunft"), "die Herkunftsnotiz der Arbeitskopie"},
        {workingCopy + QStringLiteral(".lock"), "die Sperrdatei der Arbeitskopie"},
        {dataFile, "die Datendatei selbst"},
        {dataFile + QStringLiteral(".lock"), "die Sperrdatei der Datendatei"},
        {at("liste.csv"), "das Journal der Arbeitskopie"},
        {at("druck.pdf"), "die Herkunftsnotiz der Arbeitskopie"},
        {at("ordner/zutaten.dat"), "die Arbeitskopie"},
        {at("andere.csv"), ""},
        {at("neu.csv"), ""},
        {dataFile + QStringLiteral(".journal"), ""},
    };
    for (const auto& c : cases) {
        const QString expected = *c.what ? refusal(c.target, c.what) : QString();
        EXPECT_EQ(outputRefusal(c.target, dataFile), expected) << c.target.toStdString();
    }
    // The same path is refused in the table above; without an open data file nothing speaks
    // against it.
    EXPECT_TRUE(outputRefusal(dataFile, {}).isEmpty()) << "no data file open";
}

// A journal or lock not made yet is refused all the same, also by a name through a linked folder.
TEST_F(ProgramFiles, FilesNotMadeYetAreComparedByTheirFolderAndName) {
    // With the files gone there is no identity to compare, which leaves the folder and the name.
    ASSERT_TRUE(QFile::remove(workingCopy + QStringLiteral(".journal")));
    ASSERT_TRUE(QFile::remove(dataFile + QStringLiteral(".lock")));
    ASSERT_TRUE(QFile::link(GetProgramDir(false), at("ordner")));
    const QString throughLink = at("ordner/zutaten.dat.journal");
    EXPECT_EQ(outputRefusal(throughLink, dataFile), refusal(throughLink, "das Journal der Arbeitskopie"));
    // This link points to a file that does not exist. Writing through it would create the lock
    // file, so it is refused like the lock's own name.
    ASSERT_TRUE(QFile::link(dataFile + QStringLiteral(".lock"), at("sperre.csv")));
    EXPECT_EQ(outputRefusal(at("sperre.csv"), dataFile), refusal(at("sperre.csv"), "die Sperrdatei der Datendatei"));
}

// The lock of a data file named through a link lies beside the file the link names.
TEST_F(ProgramFiles, TheLockOfALinkedDataFileIsBesideTheFileItNames) {
    const QString link = at("verweis.zat");
    ASSERT_TRUE(QFile::link(dataFile, link));
    EXPECT_EQ(outputRefusal(dataFile + QStringLiteral(".lock"), link),
              refusal(dataFile + QStringLiteral(".lock"), "die Sperrdatei der Datendatei"));
    // The link's own name with ".lock" is not the lock in use: "verweis.zat" leads to
    // "betrieb.zat", whose lock is "betrieb.zat.lock".
    EXPECT_TRUE(outputRefusal(link + QStringLiteral(".lock"), link).isEmpty());
    EXPECT_EQ(outputRefusal(dataFile, link), refusal(dataFile, "die Datendatei selbst"));
}

} // namespace
} // namespace tw
