// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tw {

// The four characters that name the kind of a section of the extension block: letters A to Z, a to z and digits.
class SectionTag final {
public:
    // A tag written in the code, such as SectionTag("ALRG").
    consteval explicit SectionTag(const char (&text)[5]) : chars_{text[0], text[1], text[2], text[3]} {
        for (const char c : chars_) {
            if (!isTagCharacter(c))
                throw "a section tag is four letters or digits";
        }
    }

    // The tag the four bytes spell, or none when they are no tag.
    static std::optional<SectionTag> fromBytes(QByteArrayView four);

    QByteArrayView bytes() const { return {chars_.data(), qsizetype(chars_.size())}; }
    QString text() const { return QString::fromLatin1(bytes()); }
    bool operator==(const SectionTag&) const = default;

private:
    constexpr SectionTag() = default;
    static constexpr bool isTagCharacter(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    }

    std::array<char, 4> chars_{};
};

struct ExtensionSection {
    SectionTag tag;
    QByteArray payload;
};

// The sections of the extension block a data set carries, in the order of the file, each tag once. Those of kinds
// this version does not know are kept as read, so that they are written back unchanged.
class ExtensionSections final {
public:
    bool isEmpty() const { return sections_.isEmpty(); }
    const QList<ExtensionSection>& all() const { return sections_; }

    // The payload of the section with this tag, or null when there is none.
    const QByteArray* find(SectionTag tag) const;
    // Sets the payload of the section with this tag; a new section goes after the others.
    void put(SectionTag tag, QByteArray payload);
    // Appends a section whose tag is not there yet, as a reader that checked it does.
    void append(ExtensionSection section) { sections_.append(std::move(section)); }
    // Takes the section with this tag out; the others keep their order.
    void remove(SectionTag tag);
    void clear() { sections_.clear(); }

private:
    QList<ExtensionSection> sections_;
};

} // namespace tw
