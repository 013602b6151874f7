// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tw {

// "Bild zeigen": a recipe's picture at its own size in the top left corner of a scrollable area, below a strip with
// the button "Zurück". The picture stays until the next one is loaded.
class TZeigeBildForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TZeigeBildForm)

public:
    explicit TZeigeBildForm(QWidget* parent = nullptr);

    // The largest picture file shown, and the most pixels a shown picture may have: at four bytes a pixel, these
    // fit into the 256 MB that Qt's reader allocates for one picture at most.
    static constexpr qint64 maxPictureBytes = qint64(64) << 20;
    static constexpr qint64 maxPicturePixels = 64'000'000;

    // Loads the picture file in the format its extension names (BMP, JPEG, PNG and the other formats the platform
    // reads). Only a regular file is read, and one larger than the limits is refused before it is decoded. Returns
    // the message when the file cannot be loaded; the picture shown before then stays.
    std::optional<QString> loadPicture(const QString& fileName);

    // The size of the picture shown; empty before the first picture.
    QSize pictureSize() const;

private:
    QPushButton* zurueck_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* picture_ = nullptr;
};

} // namespace tw
