// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Runs the tests headless with the data folder in a temporary folder of its own.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
