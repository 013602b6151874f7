/*
 * Loads pictures into one TZeigeBildForm per test and checks what the viewer then shows. The
 * fixture writes its sample files into a temporary folder and hands their paths to loadPicture,
 * which gives nullopt on success and otherwise the message to report. The tests read the result
 * back through pictureSize and the named child widgets. The scrolling test needs the form opened
 * and laid out before it asks for positions and scroll ranges.
 */
#include "catalogue/ZeigeBildForm.h"

#include "support/forms.h"
#include "support/widgets.h"

#include <QApplication>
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

namespace tw::testing {
namespace {

// A picture of a plate, so a look at the viewer shows where it stands.
QImage teller(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 240, 220));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(120, 90, 60), 6));
    // The inset of 20 keeps the 6 wide outline inside the picture: at 120 x 90 the ellipse fills
    // 80 x 50.
    painter.drawEllipse(QRect(QPoint(), size).adjusted(20, 20, -20, -20));
    return image;
}

class ZeigeBildFormTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // QImage::save picks the format from the file name's extension, so the name decides what kind
    // of file the viewer gets.
    QString write(const char* name, const QImage& image) const {
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }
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
    // The same form loads the pictures in turn, so the label has to shrink from 300 x 200 to 120 x
    // 90 and then grow to 640 x 480.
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
    // These are the bytes of a readable PNG. Stored as suppe.txt they show that the extension
    // alone is enough for a refusal.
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
        EXPECT_EQ(form.pictureSize(), QSize(300, 200));
    }
}

TEST_F(ZeigeBildFormTest, ZurueckClosesTheViewer) {
    form.resize(500, 400);
    ASSERT_EQ(form.loadPicture(write("platte.png", teller({700, 520}))), std::nullopt);
    form.open();
    // Runs the layout at once; the scroll area gets its final size, and with it the scroll range,
    // without waiting for events.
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
