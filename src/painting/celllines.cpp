// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/celllines.h"

namespace tw {
namespace {

// The characters of a text, a surrogate pair kept together as one.
QStringList characters(const QString& text) {
    QStringList result;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        result << text.mid(i, length);
        i += length - 1;
    }
    return result;
}

// Fills the lines of one cell word by word.
class LineBreaker final {
public:
    LineBreaker(PrintFont font, int width, const MeasureText& measure)
        : font_(font), width_(width), measure_(measure) {}

    void addWord(const QString& word) {
        if (started_ && fits(line_ + QLatin1Char(' ') + word)) {
            line_ += QLatin1Char(' ') + word;
            return;
        }
        finishLine();
        started_ = true;
        if (fits(word)) {
            line_ = word;
            return;
        }
        // A word wider than the column breaks where the next character would pass the width.
        for (const QString& character : characters(word)) {
            if (!line_.isEmpty() && !fits(line_ + character))
                finishLine();
            line_ += character;
        }
    }

    QStringList lines() {
        finishLine();
        return lines_;
    }

private:
    bool fits(const QString& text) const { return measure_(font_, text).width() <= width_; }

    void finishLine() {
        if (!line_.isEmpty())
            lines_ << line_;
        line_.clear();
    }

    PrintFont font_;
    int width_;
    const MeasureText& measure_;
    QStringList lines_;
    QString line_;
    bool started_ = false; // a line has begun, if only with blanks
};

} // namespace

QStringList cellLines(PrintFont font, const QString& text, int width, const MeasureText& measure) {
    LineBreaker breaker(font, width, measure);
    for (const QString& word : text.split(QLatin1Char(' ')))
        breaker.addWord(word);
    return breaker.lines();
}

} // namespace tw
