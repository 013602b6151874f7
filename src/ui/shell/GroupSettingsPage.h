#pragma once

#include "engine/model/gruppentabelle.h"
#include "ui/kit/PageContext.h"

#include <QLocale>
#include <QTabWidget>

#include <array>

class QGridLayout;
class QLineEdit;

namespace tw {

class DecimalField;

// The forty recipe groups on two tabs, "Speisen-Gruppen" and "Getränke-Gruppen", twenty rows each: a name, a
// VAT rate and a target cost-of-goods ratio per group. Every change goes straight into the group table through
// `change`, and the lists that show groups follow at once.
class GroupSettingsPage final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupSettingsPage)

public:
    GroupSettingsPage(const Gruppentabelle& gruppen, std::function<void(const PageContext::Operation&)> change,
                      const QLocale& locale, QWidget* parent = nullptr);

    // Shows the group table again, after it was replaced as a whole (a data file was read).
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
    void addRow(QGridLayout* grid, int nr, int row, int column);
    void typed(const PageContext::Operation& operation);

    const Gruppentabelle& gruppen_;
    std::function<void(const PageContext::Operation&)> change_;
    QLocale locale_;
    std::array<Row, Gruppentabelle::anzahl> rows_;
    bool typing_ = false;
};

} // namespace tw
