// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <functional>

namespace tw {

// Takes the bytes of a file piece by piece, in order.
using ByteSink = std::function<void(QByteArrayView)>;

// Hands the whole of a file's bytes to a sink, piece by piece.
using ByteSource = std::function<void(const ByteSink&)>;

} // namespace tw
