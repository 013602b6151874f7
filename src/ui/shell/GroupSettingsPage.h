// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/gruppentabelle.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/PageContext.h"

#include <QLocale>
#include <QTabWidget>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace tw {

class DecimalField;

// The forty recipe groups on two tabs, "Speisen-Gruppen" and "Getränke-Gruppen", twenty rows each: a name, a
// VAT rate and a target cost-of-goods ratio per group. Every change goes straight into the group table through
// `change`, and the lists that show groups follow at once. A typed rate holds from today on. Beside the tabs,
// "Steuersätze ab 2026" sets the rates of 2026 after a question, and a hint points to it while every food group
// still has the standard rate.
class GroupSettingsPage final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupSettingsPage)

public:
    GroupSettingsPage(const Gruppentabelle& gruppen, std::function<void(const PageContext::Operation&)> change,
                      const QLocale& locale, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the group table again, after it was replaced as a whole (a data file was read) or changed by a command.
    void showGruppen();
    // True while a field's change goes through `change`: the field shows what was typed.
    bool typing() const { return typing_; }

    QLineEdit* nameField(int nr) const { return rows_.at(nr).name; }
    DecimalField* mwstField(int nr) const { return rows_.at(nr).mwst; }
    DecimalField* weField(int nr) const { return rows_.at(nr).we; }

private:
    struct Row {
        QLineEdit* name = nullptr;
        DecimalField* mwst = nullptr;
        DecimalField* we = nullptr;
    };

    QWidget* createTab(int firstGroup);
    QWidget* createRatesOf2026();
    void addRow(QGridLayout* grid, int nr, int row, int column);
    void typed(const PageContext::Operation& operation);
    void showHint();
    void Steuersaetze2026BtnClick();

    const Gruppentabelle& gruppen_;
    std::function<void(const PageContext::Operation&)> change_;
    QLocale locale_;
    Dialogs& dialogs_;
    QLabel* hint_ = nullptr;
    std::array<Row, Gruppentabelle::anzahl> rows_;
    bool typing_ = false;
};

} // namespace tw
