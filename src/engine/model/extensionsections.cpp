// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model/extensionsections.h"

#include <algorithm>

namespace tw {

// Turns raw bytes into checked tags and keeps payloads in a list searched by tag from the front.
std::optional<SectionTag> SectionTag::fromBytes(QByteArrayView four) {
    if (four.size() != 4 || !std::all_of(four.begin(), four.end(), isTagCharacter))
        return std::nullopt;
    SectionTag tag;
    std::copy(four.begin(), four.end(), tag.chars_.begin());
    return tag;
}

const QByteArray* ExtensionSections::find(SectionTag tag) const {
    const auto found =
        std::find_if(sections_.begin(), sections_.end(), [tag](const ExtensionSection& s) { return s.tag == tag; });
    // This points into the list's own element, so a later put, append or remove can leave it
    // dangling.
    return found == sections_.end() ? nullptr : &found->payload;
}

void ExtensionSections::put(SectionTag tag, QByteArray payload) {
    const auto found =
        std::find_if(sections_.begin(), sections_.end(), [tag](const ExtensionSection& s) { return s.tag == tag; });
    // A known tag keeps its place and only its payload is replaced, which keeps tags unique and
    // the order stable.
    if (found == sections_.end())
        sections_.append({tag, std::move(payload)});
    else
        found->payload = std::move(payload);
}

void ExtensionSections::remove(SectionTag tag) {
    sections_.removeIf([tag](const ExtensionSection& s) { return s.tag == tag; });
}

} // namespace tw
