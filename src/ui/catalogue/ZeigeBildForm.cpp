// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalogue/ZeigeBildForm.h"

#include "engine/storage/filereading.h"
#include "ui/kit/Mnemonics.h"
#include "ui/kit/ScreenFit.h"

#include <QBuffer>
#include <QDir>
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
    area_->setWidget(picture_);

    auto* strip = new QHBoxLayout;
    strip->addWidget(zurueck_);
    strip->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(area_, 1);
    resizeWithinScreen(*this, QSize(800, 600));

    connect(zurueck_, &QPushButton::clicked, this, &QDialog::accept);
    assignMnemonics(*this);
}

std::optional<QString> TZeigeBildForm::loadPicture(const QString& fileName) {
    // The extension names the format; a file whose extension names no format the platform reads is not guessed
    // from its content.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!QImageReader::supportedImageFormats().contains(format))
        return QImageReader::tr("Unsupported image format");
    // Read through the program's reader, which refuses pipes, devices and files above the limit without blocking;
    // the picture is then decoded from memory.
    FileBytes file = readRegularFile(fileName, maxPictureBytes);
    if (file.result.status == FileResult::Status::NotOpened)
        return QFileInfo::exists(fileName) ? QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden.")
                                                 .arg(QDir::toNativeSeparators(fileName))
                                           : QImageReader::tr("File not found");
    if (!file.result.ok())
        return file.result.message;

    QBuffer buffer(&file.bytes);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // The header alone gives the size, so a picture too large to show is refused before it is decoded.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPicturePixels)
        return QStringLiteral("Das Bild „%1“ ist mit %2 × %3 Bildpunkten zu groß; gezeigt werden Bilder bis %4 "
                              "Millionen Bildpunkte.")
            .arg(QDir::toNativeSeparators(fileName))
            .arg(size.width())
            .arg(size.height())
            .arg(maxPicturePixels / 1'000'000);
    const QImage image = reader.read();
    if (image.isNull())
        return reader.errorString();
    picture_->setPixmap(QPixmap::fromImage(image));
    picture_->resize(image.size());
    return std::nullopt;
}

QSize TZeigeBildForm::pictureSize() const {
    return picture_->pixmap().size();
}

} // namespace tw
