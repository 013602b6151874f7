// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/typeddate.h"

#include "engine/text/datetext.h"
#include "engine/text/dayrange.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace tw {

namespace {

// Reads typed dates in the field order of the locale's short format and describes that format in
// letters. The runs of d, M and y that dateField finds become an order and a pattern in
// dateLayout, and cachedLayout keeps both for each format. A typed text is matched against the
// pattern, its numbers are assigned by the order, and the resulting day is checked against the
// program's range.
const QRegularExpression& dateField() {
    static const QRegularExpression field(QStringLiteral("d+|M+|y+"));
    return field;
}

// The first letters of day, month and year ("dMy") in the order of the locale's short date format, and the pattern
// of a typed date: three numbers between separators, "." or the texts between the fields of that format.
struct DateLayout {
    QString order;
    QRegularExpression pattern;
};

DateLayout dateLayout(const QString& format) {
    DateLayout layout;
    QStringList separators{QStringLiteral(".")};
    qsizetype end = -1;
    for (const QRegularExpressionMatch& match : dateField().globalMatch(format)) {
        // Text before the first field is no separator, so end stays −1 until a field has been
        // found.
        if (end >= 0) {
            const QString between = format.mid(end, match.capturedStart() - end).trimmed();
            if (!between.isEmpty() && !separators.contains(between))
                separators.append(between);
        }
        layout.order += match.captured().front();
        end = match.capturedEnd();
    }
    QStringList escaped;
    // Unescaped, the "." would match any character.
    for (const QString& separator : separators)
        escaped.append(QRegularExpression::escape(separator));
    const QString separator = QStringLiteral("\\s*(?:%1)\\s*").arg(escaped.join(QLatin1Char('|')));
    // Each gap accepts any of the separators, so with M/d/yyyy both 3/5/2024 and 3.5/2024 match.
    layout.pattern.setPattern(QStringLiteral("^\\s*([0-9]+)%1([0-9]+)%1([0-9]+)\\s*$").arg(separator));
    return layout;
}

// The layout of a format, made once: a till's file or a date field reads many dates in one format.
const DateLayout& cachedLayout(const QLocale& locale) {
    // One table per thread needs no lock. A later insert may move the entries, so the returned
    // reference is meant for use before the next call.
    thread_local QHash<QString, DateLayout> layouts;
    const QString format = shortDateFormat(locale);
    auto known = layouts.constFind(format);
    if (known == layouts.cend())
        known = layouts.insert(format, dateLayout(format));
    return *known;
}

} // namespace

std::optional<QDate> typedDate(const QString& text, const QLocale& locale) {
    const DateLayout& layout = cachedLayout(locale);
    // The loop below reads exactly three fields; a format that also names the weekday has four.
    if (layout.order.size() != 3)
        return std::nullopt;
    const QRegularExpressionMatch match = layout.pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    int day = 0;
    int month = 0;
    int year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString digits = match.captured(i + 1);
        // toInt gives 0 for a number too long for an int, but the length checks below refuse such
        // a field.
        const int number = digits.toInt();
        switch (layout.order.at(i).toLatin1()) {
        case 'd':
            if (digits.size() > 2)
                return std::nullopt;
            day = number;
            break;
        case 'M':
            if (digits.size() > 2)
                return std::nullopt;
            month = number;
            break;
        default:
            if (digits.size() != 2 && digits.size() != 4)
                return std::nullopt;
            // 24 becomes 2024; a year of three digits has already been refused.
            year = digits.size() == 2 ? 2000 + number : number;
            break;
        }
    }
    const QDate date(year, month, day);
    // isValid refuses days such as 31 February, which pass the pattern.
    if (!date.isValid() || date < firstDay() || date > lastDay())
        return std::nullopt;
    return date;
}

QString typedDateForm(const QLocale& locale) {
    const QString format = shortDateFormat(locale);
    QString form;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : dateField().globalMatch(format)) {
        form += format.mid(end, match.capturedStart() - end);
        const QChar letter = match.captured().front();
        // The length of a run does not matter: M/d/yyyy gives MM/TT/JJJJ, with the text between
        // the fields copied.
        form += letter == QLatin1Char('d')   ? QStringLiteral("TT")
                : letter == QLatin1Char('M') ? QStringLiteral("MM")
                                             : QStringLiteral("JJJJ");
        end = match.capturedEnd();
    }
    return form + format.mid(end);
}

} // namespace tw
