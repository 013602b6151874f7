// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"
#include "support/testdata.h"
#include "ui/shell/TellerwerkApplication.h"

#include <QLocale>

#include <gtest/gtest.h>

// Runs the window's tests headless, with the data folder and the runtime folder in temporary folders and the
// German locale, as the program's users have it.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    QLocale::setDefault(tw::testing::german());
    tw::TellerwerkApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
