// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AboutBox.h"
#include "ui/shell/ToolbarIcons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace tw {
namespace {

// Checks which icons the running application shows: its window icon, which the about box shares,
// and the toolbar pictures, which come from the desktop's icon theme or from the program itself.
// The two toolbar tests walk one table of icon functions and theme names, first under a temporary
// theme that has the names, then under one that has none. Qt's theme settings belong to the whole
// process, so the theme object has to outlive the icon calls, and its destructor puts the settings
// back.
TEST(DesktopIconsTest, TheApplicationIconComesInEverySizeAndMarksTheDialogsToo) {
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;

    // Copies of a QIcon share their cache key, so equal keys mean the same icon, not one that
    // merely looks alike.
    const TAboutBox about;
    EXPECT_EQ(about.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// An icon theme of its own in a temporary folder, holding the icons named, and made the only theme Qt searches for
// as long as it lives.
class IconTheme {
public:
    // The settings in force are read in the initializer list, before the body replaces them.
    explicit IconTheme(const QStringList& iconNames)
        : searchPaths_(QIcon::themeSearchPaths()), themeName_(QIcon::themeName()) {
        QDir themes(folder_.path());
        themes.mkpath(QStringLiteral("probe/32x32/actions"));
        QFile index(themes.filePath(QStringLiteral("probe/index.theme")));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        // Qt looks for icons in the folders that the index lists, so the name under Directories
        // must match the path made above.
        index.write("[Icon Theme]\nName=Probe\nDirectories=32x32/actions\n\n"
                    "[32x32/actions]\nSize=32\nType=Fixed\n");
        index.close();
        QPixmap picture(32, 32);
        picture.fill(Qt::red);
        for (const QString& name : iconNames)
            EXPECT_TRUE(picture.save(themes.filePath(QStringLiteral("probe/32x32/actions/%1.png").arg(name))));
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(QStringLiteral("probe"));
    }
    // The body runs before folder_ is destroyed, so Qt has its old paths back when the folder is
    // removed.
    ~IconTheme() {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(themeName_);
    }
    Q_DISABLE_COPY_MOVE(IconTheme)

private:
    QTemporaryDir folder_;
    QStringList searchPaths_;
    QString themeName_;
};

// Function pointers rather than icons: an icon built here would exist before the application and
// the test's theme.
const std::pair<QIcon (*)(), QString> toolbarIcons[] = {
    {&toolbaricons::neu, QStringLiteral("document-new")},
    {&toolbaricons::oeffnen, QStringLiteral("document-open")},
    {&toolbaricons::speichern, QStringLiteral("document-save")},
    {&toolbaricons::speichernUnter, QStringLiteral("document-save-as")},
    {&toolbaricons::drucken, QStringLiteral("document-print")},
};

TEST(DesktopIconsTest, TheToolbarShowsTheThemesIconsWhereItHasThem) {
    QStringList names;
    for (const auto& [icon, name] : toolbarIcons)
        names.append(name);
    const IconTheme theme(names);
    for (const auto& [icon, name] : toolbarIcons)
        EXPECT_EQ(icon().name(), name);
}

TEST(DesktopIconsTest, TheToolbarShowsOurOwnPicturesWhereTheThemeHasNone) {
    // The theme exists but holds no picture, so each lookup by name fails.
    const IconTheme theme({});
    for (const auto& [icon, name] : toolbarIcons) {
        const QIcon shown = icon();
        EXPECT_TRUE(shown.name().isEmpty()) << name.toStdString();
        EXPECT_FALSE(shown.pixmap(32, 32).isNull()) << name.toStdString();
    }
}

} // namespace
} // namespace tw
