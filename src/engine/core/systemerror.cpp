/*
 * Turns an errno value into a sentence for the user with one switch: the listed codes get a fixed
 * German text, the rest the C library's wording. The code arrives as a parameter and errno itself
 * is not read here, so it must be picked up before another call overwrites it.
 */
#include "engine/core/systemerror.h"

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
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case ENXIO:
        return QStringLiteral("Am anderen Ende ist niemand: kein Gerät, oder eine Pipe, die niemand liest.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält zu viele symbolische Verknüpfungen.");
    default:
        // The text of strerror comes in the locale's 8-bit encoding, hence this decoding; the
        // QString is a copy that later strerror calls cannot change.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace tw
