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

    // Loads the picture file in the format its extension names (BMP, JPEG, PNG and the other formats the platform
    // reads). Returns the loader's message when the file cannot be loaded; the picture shown before then stays.
    std::optional<QString> loadPicture(const QString& fileName);

    // The size of the picture shown; empty before the first picture.
    QSize pictureSize() const;

private:
    QPushButton* zurueck_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* picture_ = nullptr;
};

} // namespace tw
