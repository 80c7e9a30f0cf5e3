/*
 * Prepares the Firebird environment, creates the Qt application object, then runs all registered
 * tests.
 */
#include "data/FirebirdEnvironment.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    zolt::data::FirebirdEnvironment::prepare();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
