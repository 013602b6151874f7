// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/model/extensionsections.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tw {

// A kind of section this program knows: its tag, its name in messages, and the check its payload must pass when a
// file is read. A file whose section of a known kind fails the check is damaged.
struct SectionKind {
    SectionTag tag;
    QString name;
    // Why the payload is no valid section of this kind; the empty text when it is one.
    std::function<QString(QByteArrayView payload)> check;
};

// The kinds of section a reader knows; every other section is kept as it was read.
class SectionKinds final {
public:
    SectionKinds() = default;
    explicit SectionKinds(QList<SectionKind> kinds) : kinds_(std::move(kinds)) {}

    const SectionKind* find(SectionTag tag) const;

private:
    QList<SectionKind> kinds_;
};

// The kinds of section this version knows. A feature with data beyond the groups adds the kind of its codec here.
const SectionKinds& knownSections();

// What a payload holds: the value, or why it holds none.
template <typename Value> struct ParsedSection {
    std::optional<Value> value;
    QString reason;
};

// How a feature keeps a value of its own in a section: the section's tag and name, and the value read from its
// payload and written into one.
template <typename Value> struct SectionCodec {
    SectionTag tag;
    QString name;
    std::function<ParsedSection<Value>(QByteArrayView payload)> parse;
    std::function<QByteArray(const Value& value)> write;

    // The kind the readers know the section by.
    SectionKind kind() const {
        return {tag, name, [parse = parse](QByteArrayView payload) { return parse(payload).reason; }};
    }
    // The value the sections hold, or none when they have no valid section of this kind.
    std::optional<Value> read(const ExtensionSections& sections) const {
        const QByteArray* payload = sections.find(tag);
        return payload ? parse(*payload).value : std::nullopt;
    }
    void store(ExtensionSections& sections, const Value& value) const { sections.put(tag, write(value)); }
};

} // namespace tw
