/*
 * Exercises the static helpers of GenerationForm without a window: the month combo items and how
 * each item maps to a month code and a Period, how picking an entity fills the unit, the
 * consolidation flag and the warning, and how a status line's file becomes a program launch. Each
 * test walks a table of cases and streams the case's key into the failure message, so a failing
 * row can be told apart.
 */
#include "sagres/GenerationForm.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using zolt::sagres::GenerationForm;
using zolt::sagres::Period;

TEST(GenerationForm, MonthListAndThePeriodOfEachItem)
{
    const QStringList items = GenerationForm::monthItems();
    // Fifteen items: twelve months, a separator at index 12, then periods 13 and 14, so item 13 is
    // month "13" and not "14".
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(items.first(), QStringLiteral("01 - Janeiro"));
    EXPECT_EQ(items.at(2), QStringLiteral("03 - Março"));
    EXPECT_EQ(items.at(11), QStringLiteral("12 - Dezembro"));
    EXPECT_EQ(items.at(13), QStringLiteral("13 - Movimento 13"));
    EXPECT_EQ(items.last(), QStringLiteral("14 - Movimento 14"));

    const struct
    {
        int item;
        const char *month;
        int number;
    } cases[] = {{0, "01", 1}, {1, "02", 2}, {13, "13", 13}, {14, "14", 14}};
    for (const auto &c : cases) {
        const QString item = items.at(c.item);
        EXPECT_EQ(GenerationForm::monthOf(item), QLatin1String(c.month)) << c.item;
        EXPECT_EQ(GenerationForm::periodOf(item, 2016), Period::of(c.number, 2016)) << c.item;
    }
    // The separator line is no month: it changes nothing and a run with it asks for a month.
    EXPECT_TRUE(items.at(12).startsWith(QStringLiteral("====")));
    EXPECT_TRUE(GenerationForm::monthOf(items.at(12)).isEmpty());
    EXPECT_FALSE(GenerationForm::periodOf(items.at(12), 2016).has_value());
}

TEST(GenerationForm, EntityPickerFillsUnitAndConsolidation)
{
    const struct
    {
        const char *code, *type, *unit;
        bool consolidated, warn;
    } cases[] = {
        {"201034", "1", "201034", true, false},    // the city hall exports its managing unit
        {"201035", " 2 ", "201035", false, false}, // the chamber only itself
        {"", "1", "999", true, true},              // not related: the unit typed stays, warning
        {"", "3", "999", false, true},
    };
    for (const auto &c : cases) {
        // The picker gets entity code 7, its name, the related unit code, the entity type as
        // stored (here even " 2 "), and "999" as the unit already typed.
        const auto inputs = GenerationForm::entityChosen(
            7, QStringLiteral("FUNDO MUNICIPAL"), QLatin1String(c.code), QLatin1String(c.type),
            QStringLiteral("999"));
        EXPECT_EQ(inputs.entity, QStringLiteral("7"));
        EXPECT_EQ(inputs.name, QStringLiteral("FUNDO MUNICIPAL"));
        // An empty related unit keeps the typed "999" and raises the warning; only type "1" marks
        // the run consolidated, whether or not a unit was found.
        EXPECT_EQ(inputs.unit, QLatin1String(c.unit)) << c.code;
        EXPECT_EQ(inputs.consolidated, c.consolidated) << c.type;
        EXPECT_EQ(inputs.warnNoUnit, c.warn) << c.code;
    }
    // The warning uses "\r" as its line break, like the other dialog texts in this suite.
    EXPECT_TRUE(GenerationForm::noUnitWarningText().startsWith(
        QStringLiteral("Antes de Gerar os Arquivos Certifique-se que os Relacionamentos da "
                       "\"Unidade Gestora\"\rEstão")));
}

TEST(GenerationForm, StatusLineOpensItsFileInTheConfiguredEditor)
{
    zolt::test::TempDir dir;
    const QString base = dir.filePath(QStringLiteral("saída mensal"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/1")));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/13")));
    const QString document = base + QStringLiteral("/1/CadastrosAuxiliares.xml");
    for (const QString &path : {document, base + QStringLiteral("/13/CadastrosAuxiliares.xml")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An executable script whose path contains a space, so the launch must keep the program path
    // as one piece.
    const QString editor = dir.filePath(QStringLiteral("editor de texto"));
    {
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // A plain file with no execute permission, used for the "not a program" case.
    const QString plainFile = dir.filePath(QStringLiteral("not-a-program"));
    {
        QFile f(plainFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString file = QStringLiteral("CadastrosAuxiliares.xml");

    // Month "01" resolves to folder "1" under the base, so the leading zero is dropped.
    const auto launch = GenerationForm::statusFileLaunch(base, QStringLiteral("01"), file, editor);
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->program, editor);
    // The file is one argument, spaces and all: no shell ever splits it.
    EXPECT_EQ(launch->arguments, QStringList{document});
    // A base ending in "/" gives the same file path, with no doubled separator.
    const auto closing = GenerationForm::statusFileLaunch(base + QStringLiteral("/"),
                                                          QStringLiteral("13"), file, editor);
    ASSERT_TRUE(closing.has_value());
    EXPECT_EQ(closing->arguments, QStringList{base + QStringLiteral("/13/") + file});

    const struct
    {
        const char *month;
        QString file, editor;
    } nothing[] = {
        {"01", QString(), editor},                             // a line that wrote nothing
        {"02", file, editor},                                  // no such file
        {"01", file, QString()},                               // no editor configured
        {"01", file, dir.filePath(QStringLiteral("missing"))}, // editor not installed
        {"01", file, plainFile},                               // not a program
    };
    // Each of these must yield an empty optional, meaning nothing is launched, rather than a
    // launch that would fail.
    for (const auto &c : nothing) {
        EXPECT_FALSE(
            GenerationForm::statusFileLaunch(base, QLatin1String(c.month), c.file, c.editor))
            << c.month << ' ' << c.file.toStdString() << ' ' << c.editor.toStdString();
    }
}
