/*
 * Gives a German sentence for an errno value.
 */
#include "core/systemerror.h"

#include <cerrno>
#include <cstring>

namespace tw {

QString systemErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    // Both codes mean a lack of permission, so they share one text.
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert.");
    case ENOENT:
        return QStringLiteral("Der Ordner oder die Datei existiert nicht.");
    case EISDIR:
        return QStringLiteral("Das ist ein Ordner.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers.");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher.");
    default:
        // Codes without a sentence of their own get the C library's text, in the local encoding.
        // It is copied at once, because a later strerror call may overwrite its buffer.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace tw
