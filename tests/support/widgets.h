// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/ReportListView.h"

#include <QHeaderView>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tw::testing {

// The widget named `name` below `root`. A missing widget fails the test (GoogleTest reports the exception) instead
// of crashing it.
template <typename T> T& child(const QObject& root, const char* name) {
    T* widget = root.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no widget named ") + name);
    return *widget;
}

// A mouse click on a column header, as the user sorts a list.
inline void clickHeader(ReportListView& view, int column) {
    QHeaderView* header = view.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

// The middle of the row shown at `position`, in the list's viewport.
inline QPoint rowPoint(const ReportListView& view, int position) {
    return view.visualRect(view.listModel().index(position, 0)).center();
}

// A point in the empty area below the last row of a list.
inline QPoint belowTheRows(const ReportListView& view) {
    const int last = view.listModel().rowCount() - 1;
    const QPoint point(10, last < 0 ? 10 : view.visualRect(view.listModel().index(last, 0)).bottom() + 10);
    EXPECT_TRUE(view.viewport()->rect().contains(point)) << "the list is too short for an empty area";
    return point;
}

// A double click as the user makes it: a click, then the second click, which arrives as a double-click event.
inline void doubleClick(ReportListView& view, QPoint point) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
}

// The cells of one column in the order shown.
inline QStringList shownColumn(const ReportListView& view, int column = 0) {
    QStringList cells;
    for (int row = 0; row < view.listModel().rowCount(); ++row)
        cells.append(view.listModel().shownRow(row).value(column));
    return cells;
}

} // namespace tw::testing
