// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QWidget>

#include <optional>

namespace tw {
namespace {

// The position of the character a caption's "&" marks; "&&" is a literal ampersand.
std::optional<qsizetype> mnemonicAt(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i + 1;
        ++i;
    }
    return std::nullopt;
}

// The first position of a free character: word starts first, then the rest.
std::optional<qsizetype> freePosition(const QString& caption, const QSet<QChar>& taken) {
    const auto isFree = [&](qsizetype i) {
        return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower());
    };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (wordStart && isFree(i))
            return i;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (isFree(i))
            return i;
    }
    return std::nullopt;
}

} // namespace

QStringList withMnemonics(const QStringList& captions, const QStringList& reserved) {
    QSet<QChar> taken;
    for (const QString& caption : reserved + captions) {
        if (const std::optional<qsizetype> at = mnemonicAt(caption))
            taken.insert(caption[*at].toLower());
    }
    QStringList result;
    for (QString caption : captions) {
        if (!mnemonicAt(caption) && !caption.contains(QLatin1Char('&'))) {
            if (const std::optional<qsizetype> at = freePosition(caption, taken)) {
                taken.insert(caption[*at].toLower());
                caption.insert(*at, QLatin1Char('&'));
            }
        }
        result << caption;
    }
    return result;
}

void assignMnemonics(QWidget& scope, const QStringList& reserved) {
    // Dialogs owned by the scope are windows of their own with letters of their own.
    const auto inScope = [&scope](const QWidget* widget) { return widget->window() == scope.window(); };
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : scope.findChildren<QAbstractButton*>()) {
        if (inScope(button) && !qobject_cast<QToolButton*>(button))
            buttons << button;
    }
    QList<QLabel*> labels;
    for (QLabel* label : scope.findChildren<QLabel*>()) {
        if (inScope(label) && label->buddy())
            labels << label;
    }
    // The fields' labels choose first: a button that runs out of letters is still one Tab away or has its key.
    QStringList captions;
    for (const QLabel* label : labels)
        captions << label->text();
    for (const QAbstractButton* button : buttons)
        captions << button->text();
    const QStringList marked = withMnemonics(captions, reserved);
    for (qsizetype i = 0; i < labels.size(); ++i)
        labels[i]->setText(marked[i]);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(marked[labels.size() + i]);
}

QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace tw
