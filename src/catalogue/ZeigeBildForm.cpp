/*
 * Shows one picture file at its original size in a scrollable dialog. A picture is decoded
 * completely before the label is touched, so a failed load changes nothing on screen.
 */
#include "catalogue/ZeigeBildForm.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tw {

TZeigeBildForm::TZeigeBildForm(QWidget* parent)
    : QDialog(parent), zurueck_(new QPushButton(QStringLiteral("Zurück"), this)), area_(new QScrollArea(this)),
      picture_(new QLabel) {
    setWindowTitle(QStringLiteral("Bild zeigen"));
    setSizeGripEnabled(true);
    zurueck_->setObjectName(QStringLiteral("zurueckButton"));
    area_->setObjectName(QStringLiteral("pictureArea"));
    picture_->setObjectName(QStringLiteral("picture"));
    area_->setBackgroundRole(QPalette::Dark);
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label was created without a parent; the scroll area takes ownership of it here.
    area_->setWidget(picture_);

    auto* strip = new QHBoxLayout;
    strip->addWidget(zurueck_);
    strip->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(area_, 1);
    resize(800, 600);

    connect(zurueck_, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> TZeigeBildForm::loadPicture(const QString& fileName) {
    // The extension names the format; a file whose extension names no format the platform reads is not guessed
    // from its content.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    QImageReader reader(fileName, format);
    reader.setDecideFormatFromContent(false);
    // Qt lists its formats in lower case, which is why the extension was lowered: "Bild.PNG" is
    // looked up as "png". For an unlisted or missing extension detection is switched off, and
    // reading fails with a message.
    reader.setAutoDetectImageFormat(QImageReader::supportedImageFormats().contains(format));
    const QImage image = reader.read();
    if (image.isNull())
        return reader.errorString();
    picture_->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size itself: an image of 1200 by 900 then scrolls in the 800 by 600 window.
    picture_->resize(image.size());
    return std::nullopt;
}

QSize TZeigeBildForm::pictureSize() const {
    return picture_->pixmap().size();
}

} // namespace tw
