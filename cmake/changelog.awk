# SPDX-License-Identifier: GPL-3.0-or-later
# Turns docs/CHANGELOG.md into a Debian changelog: each "## VERSION – YYYY-MM-DD" heading an entry, each "- " item
# (with its indented continuation lines) a "  * " item wrapped at 79 columns. The first entry takes the package's
# version and the time given (the last commit's), since it is the build being packaged.
# Variables: package, version (of this build), time (seconds since 1970, for the first entry), maintainer.
function flush_item(    words, n, i, line) {
    if (item == "")
        return
    gsub(/`/, "", item)
    n = split(item, words, " ")
    line = "  *"
    for (i = 1; i <= n; i++) {
        if (length(line) + 1 + length(words[i]) > 79) {
            print line
            line = "   "
        }
        line = line " " words[i]
    }
    print line
    item = ""
}
function close_entry() {
    flush_item()
    if (entries > 0)
        printf "\n -- %s  %s\n", maintainer, entry_date
}
/^## / {
    close_entry()
    if (entries > 0)
        print ""
    heading = substr($0, 4)
    entry_version = heading
    sub(/ .*/, "", entry_version)
    if (entries == 0) {
        entry_version = version
        moment = "@" time
    } else {
        moment = heading
        sub(/^[^ ]+ – /, "", moment)
        moment = moment " 12:00"
    }
    command = "LC_ALL=C date -R -u -d '" moment "'"
    command | getline entry_date
    close(command)
    printf "%s (%s) unstable; urgency=medium\n\n", package, entry_version
    entries++
    next
}
entries == 0 { next }
/^- / { flush_item(); item = substr($0, 3); next }
/^  +[^ ]/ && item != "" { text = $0; sub(/^ +/, "", text); item = item " " text; next }
/^$/ { flush_item(); next }
END { close_entry() }
