# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the help text of tellerwerk-cli into its man page. The help text's layout carries the structure: the first
# line is the call, then the description, then "Befehle:" with each command at two spaces' indent, its description at
# six and its options ("--...") at six with their wrapped text further in; an option at two spaces' indent belongs
# to the tool as a whole, and unindented text after the commands is a closing note.
# Variables: version (the program's version).

function escape(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    return text
}

function textLine(text) {
    text = escape(text)
    if (text ~ /^[.']/)
        text = "\\&" text
    print text
}

# "--locale NAME" as the option words in bold and their values in roman.
function optionTag(text,    words, count, i, tag, word, comma) {
    count = split(text, words, " ")
    tag = ""
    for (i = 1; i <= count; i++) {
        word = words[i]
        comma = ""
        if (word ~ /,$/) {
            comma = ","
            word = substr(word, 1, length(word) - 1)
        }
        word = escape(word)
        if (word ~ /^\\-/)
            word = "\\fB" word "\\fR"
        tag = tag (i > 1 ? " " : "") word comma
    }
    return tag
}

function closeOptions() {
    if (inOptions)
        print ".RE"
    inOptions = 0
}

function stripIndent(text) {
    sub(/^ +/, "", text)
    return text
}

NR == 1 {
    sub(/^[^:]*: */, "")
    program = $1
    synopsis = $0
    sub(/^[^ ]+ */, "", synopsis)
    next
}

!inCommands && /^Befehle:$/ {
    print ".\\\" -*- coding: UTF-8 -*-"
    printf ".TH %s 1 \"\" \"Tellerwerk %s\" \"Tellerwerk\"\n", toupper(escape(program)), version
    print ".SH NAME"
    printf "%s \\- %s\n", escape(program), escape(description)
    print ".SH ÜBERSICHT"
    printf ".B %s\n", escape(program)
    textLine(synopsis)
    print ".SH BESCHREIBUNG"
    textLine(description)
    print ".SH BEFEHLE"
    inCommands = 1
    next
}

!inCommands {
    if (NF > 0)
        description = description (description == "" ? "" : " ") $0
    next
}

/^$/ { next }

/^  [^ -]/ {
    closeOptions()
    print ".TP"
    name = stripIndent($0)
    sub(/ .*/, "", name)
    arguments = stripIndent($0)
    sub(/^[^ ]+ */, "", arguments)
    printf "\\fB%s\\fR %s\n", escape(name), escape(arguments)
    next
}

# One option: its tag ("--pdf AUSGABE.pdf") as the paragraph's head, the text after two blanks as its body.
function optionEntry(line,    entry, tag) {
    print ".TP"
    entry = stripIndent(line)
    tag = entry
    sub(/  .*/, "", tag)
    sub(/^[^ ]+( [^ ]+)*  +/, "", entry)
    print optionTag(tag)
    textLine(entry)
}

/^  -/ {
    closeOptions()
    if (!inToolOptions)
        print ".SH OPTIONEN"
    inToolOptions = 1
    optionEntry($0)
    next
}

/^      -/ {
    if (!inOptions)
        print ".RS"
    inOptions = 1
    optionEntry($0)
    next
}

/^ / {
    textLine(stripIndent($0))
    next
}

{
    closeOptions()
    if (!inNotes)
        print ".SH HINWEISE"
    inNotes = 1
    textLine($0)
}

END { closeOptions() }
