// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/csv/csvexport.h"

#include "engine/csv/formulaguard.h"
#include "engine/storage/safewrite.h"

namespace tw {

namespace {

// Builds the whole CSV text in memory before anything is written. csvText sends the captions and
// then the chosen rows through zeile, which guards each cell before feld quotes it, so an added
// apostrophe stands inside the quotes. Since feld writes line breaks as escapes, each row stays on
// one physical line. writeCsvFile passes the finished bytes on and returns the outcome of the
// write.
QString feld(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"'))
            quoted += QStringLiteral("\"\"");
        else if (ch == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else if (ch == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else
            quoted += ch;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

// One line of the columns' fields; cells missing from a short row are written empty. Captions are texts.
QString zeile(const QStringList& zellen, const QList<TableColumn>& spalten, bool captions) {
    QStringList felder;
    felder.reserve(spalten.size());
    // The columns set the number of fields, so cells beyond the last column are left out.
    for (qsizetype i = 0; i < spalten.size(); ++i)
        felder << feld(guardedCell(zellen.value(i), captions ? ColumnKind::Text : spalten[i].kind));
    return felder.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray csvText(const TextTable& table, const QList<int>& order) {
    QStringList captions;
    for (const TableColumn& column : table.columns)
        captions << column.caption;
    QString text = zeile(captions, table.columns, true);
    // Rows not named in the order are left out, one named twice is written twice, and an index
    // outside the table is skipped.
    for (const int i : order) {
        if (i >= 0 && i < table.rows.size())
            text += zeile(table.rows[i], table.columns, false);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

FileResult writeCsvFile(const QString& fname, const TextTable& table, const QList<int>& order) {
    return writeFileSafely(fname, csvText(table, order));
}

} // namespace tw
