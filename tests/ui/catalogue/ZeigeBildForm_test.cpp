// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZeigeBildForm.h"

#include "support/forms.h"
#include "support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tw::testing {
namespace {

// A picture of a plate, so a look at the viewer shows where it stands.
QImage teller(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the fill has to come before any painting.
    image.fill(QColor(250, 240, 220));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(120, 90, 60), 6));
    // The inset of 20 pixels keeps the whole 6-pixel outline inside the image; a 120 × 90 picture
    // gets an ellipse of 80 × 50.
    painter.drawEllipse(QRect(QPoint(), size).adjusted(20, 20, -20, -20));
    return image;
}

// Each test gets its own folder and form. The folder is declared first, so the form is destroyed
// before the folder and its files are removed.
class ZeigeBildFormTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // QImage picks the file format from the extension, so a test chooses the encoder by naming the
    // file.
    QString write(const char* name, const QImage& image) const {
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }
    // Stores the bytes unchanged whatever the extension says, so a test can pair a name with
    // contents that do not fit it. The file object closes on return, which flushes the data before
    // the form opens the path.
    QString writeBytes(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QTemporaryDir folder;
    TZeigeBildForm form;
};

TEST_F(ZeigeBildFormTest, ShowsPicturesAtTheirOwnSize) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"suppe.png", {300, 200}}, {"kuchen.bmp", {120, 90}}, {"salat.JPG", {640, 480}}};
    // One form loads all three, so each picture must replace the one before, shrinking to 120 × 90
    // and then growing to 640 × 480. The upper-case JPG shows that the case of the extension does
    // not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form.loadPicture(write(c.name, teller(c.size))), std::nullopt);
        EXPECT_EQ(form.pictureSize(), c.size);
        EXPECT_EQ(child<QLabel>(form, "picture").size(), c.size);
    }
}

TEST_F(ZeigeBildFormTest, ReportsTheLoadersMessageAndKeepsThePictureShown) {
    ASSERT_EQ(form.loadPicture(write("suppe.png", teller({300, 200}))), std::nullopt);
    QFile png(path("suppe.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // These valid PNG bytes go into suppe.txt below, so that case can fail only because of its
    // extension, while kaputt.png has a good extension and unreadable contents.
    const QByteArray pngBytes = png.readAll();
    const struct {
        const char* what;
        QString fileName;
        const char* message; // the loader's own, in the program's language
    } cases[] = {
        {"empty name", QString(), "Dieser Typ von Bilddaten wird nicht unterstützt"},
        {"missing file", path("fehlt.png"), "Datei nicht gefunden"},
        {"bad bytes", writeBytes("kaputt.png", "kein Bild"), "Die Bilddaten konnten nicht gelesen werden"},
        {"unsupported extension", writeBytes("suppe.txt", pngBytes), "Dieser Typ von Bilddaten wird nicht unterstützt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(form.loadPicture(c.fileName), QString::fromUtf8(c.message));
        // Nothing is reloaded between the cases, so each failure must leave the first picture
        // standing for the next one.
        EXPECT_EQ(form.pictureSize(), QSize(300, 200));
    }
}

// Whatever is not a regular picture of a sensible size is refused before it is read or decoded, so the viewer
// neither waits on a pipe nor spends seconds and gigabytes on a huge file.
TEST_F(ZeigeBildFormTest, RefusesPipesFoldersAndPicturesTooLargeToShow) {
    ASSERT_EQ(form.loadPicture(write("suppe.png", teller({300, 200}))), std::nullopt);
    const QString pipe = path("warten.png");
    // Nothing opens the pipe for writing, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("ordner.png")));
    const QString huge = path("riesig.png");
    QFile sparse(huge);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // One byte over the limit: 67108864 + 1 gives the 67108865 in the expected message. Setting
    // the length avoids writing that much data.
    ASSERT_TRUE(sparse.resize(TZeigeBildForm::maxPictureBytes + 1));
    sparse.close();
    // A portable pixmap whose header claims 10000 × 10000 pixels.
    const QString manyPixels = writeBytes("poster.ppm", "P6\n10000 10000\n255\n");

    const struct {
        const char* what;
        QString fileName;
        QString message;
    } cases[] = {
        {"pipe", pipe, QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird nicht gelesen.").arg(pipe)},
        {"folder", path("ordner.png"),
         QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.").arg(path("ordner.png"))},
        {"too many bytes", huge,
         QStringLiteral("Die Datei „%1“ ist mit 67108865 Bytes zu groß; gelesen werden Dateien bis 67108864 Bytes.")
             .arg(huge)},
        {"too many pixels", manyPixels,
         QStringLiteral("Das Bild „%1“ ist mit 10000 × 10000 Bildpunkten zu groß; gezeigt werden Bilder bis 64 "
                        "Millionen Bildpunkte.")
             .arg(manyPixels)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(form.loadPicture(c.fileName), c.message);
        EXPECT_EQ(form.pictureSize(), QSize(300, 200));
    }
}

TEST_F(ZeigeBildFormTest, ZurueckClosesTheViewer) {
    // Smaller than the 700 × 520 picture loaded next, so the area has to scroll.
    form.resize(500, 400);
    ASSERT_EQ(form.loadPicture(write("platte.png", teller({700, 520}))), std::nullopt);
    form.open();
    // Applies the layout now instead of on a later event, so the positions and scroll ranges
    // checked below are final.
    form.layout()->activate();
    auto& area = child<QScrollArea>(form, "pictureArea");
    EXPECT_EQ(area.widget()->pos(), QPoint(0, 0)) << "the picture stands in the top left corner";
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0) << "a picture wider than the area scrolls";
    QApplication::processEvents(); // shows the scroll bars for the picture

    saveScreenshot(form, QStringLiteral("dialog-bild-zeigen.png"));

    child<QPushButton>(form, "zurueckButton").click();

    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace tw::testing
