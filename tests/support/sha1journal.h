// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/storage/journal.h"

#include <QByteArray>

namespace tw::testing {

// A journal as version 1 of its format started it: the header names the working copy by the SHA-1 of its bytes
// (`base.checksum`, 20 bytes or none).
QByteArray sha1JournalHeader(const JournalBase& base);

// The record by which a journal of version 1 announced a rewrite, naming the new working copy by its SHA-1.
QByteArray sha1JournalCompaction(qint64 size, const QByteArray& sha1);

// The SHA-1 of the bytes.
QByteArray sha1(const QByteArray& bytes);

} // namespace tw::testing
