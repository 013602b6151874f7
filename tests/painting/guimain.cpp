// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Runs the painting tests headless: fonts and PDF writers need a GUI application, made after the environment.
int main(int argc, char** argv) {
    const tw::testing::HeadlessEnvironment headless;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
