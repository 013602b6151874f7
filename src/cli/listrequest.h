// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"
#include "engine/model/datenbestand.h"
#include "engine/tables/listtitles.h"
#include "engine/tables/texttable.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw::cli {

// The lists of the window that the tool writes: the three main lists and the evaluation table.

// A name a command accepts for a list, and the list options that apply to it.
struct ListChoice {
    QString name;
    ListKind kind;
    QStringList options;
};

// "ingredients", "recipes", "sales" and "evaluation" with their options.
const QList<ListChoice>& windowLists();

// The options that shape a list: filter, day, evaluation range and key figure, sorting.
QList<OptionSpec> listOptionSpecs();

// Fails unless every option given is one of `allowed`; `target` names what the options were given for.
void expectOnlyOptions(const ParsedArguments& arguments, const QStringList& allowed, const QString& target);

// The list named by the first positional argument among `choices`, with the values of its options as the window's
// controls would hold them. Every option given must belong to that list or to `commandOptions`.
struct ListRequest {
    ListChoice choice;
    int filter = 0;
    QDate day;
    int figure = 0;
    bool simulate = false;
    QDate start;
    QDate ende;
};
ListRequest listRequest(const ParsedArguments& arguments, const QList<ListChoice>& choices,
                        const QStringList& commandOptions);

// The list's table and the order in which the window shows its rows ("--sort", "--reverse").
struct ShownList {
    TextTable table;
    QList<int> order;

    // The table with its rows in the order shown.
    TextTable inShownOrder() const;
};
ShownList shownList(const ListRequest& request, const ParsedArguments& arguments, const Datenbestand& daten,
                    const QLocale& locale);

} // namespace tw::cli
