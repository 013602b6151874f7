// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/sectionkinds.h"

#include "engine/storage/allergensection.h"
#include "engine/storage/archivesection.h"
#include "engine/storage/baserecipesection.h"
#include "engine/storage/vathistorysection.h"

#include <algorithm>

namespace tw {

// Matches a section's tag against a list of kinds whose checks come from the features' own codecs;
// a tag that is not listed gives null.
const SectionKind* SectionKinds::find(SectionTag tag) const {
    const auto found = std::find_if(kinds_.begin(), kinds_.end(), [tag](const SectionKind& k) { return k.tag == tag; });
    return found == kinds_.end() ? nullptr : &*found;
}

const SectionKinds& knownSections() {
    // Built on the first call and kept, so pointers that `find` returns from it stay valid.
    static const SectionKinds known(
        {archiveSection().kind(), vatHistorySection().kind(), baseRecipeSection().kind(), allergenSection().kind()});
    return known;
}

} // namespace tw
