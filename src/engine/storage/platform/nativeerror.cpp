// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/platform/nativeerror.h"

namespace tw::native {

// Maps an error kind to a fixed German sentence, or to null where the kind alone says too little
// and the system's text for the code has to serve. The sentences are string literals, so the
// pointer stays valid for the whole run and must not be freed.
const char* germanErrorText(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::DiskFull:
        return "Auf dem Datenträger ist kein Platz mehr frei.";
    case ErrorKind::QuotaExceeded:
        return "Der zugeteilte Speicherplatz ist aufgebraucht.";
    case ErrorKind::FileTooLarge:
        return "Die Datei wird zu groß.";
    case ErrorKind::ReadOnlyMedium:
        return "Der Datenträger ist schreibgeschützt.";
    case ErrorKind::AccessDenied:
        return "Zugriff verweigert.";
    case ErrorKind::InUse:
        return "Die Datei ist in einem anderen Programm geöffnet.";
    case ErrorKind::NotFound:
        return "Der Ordner oder die Datei existiert nicht.";
    case ErrorKind::IsFolder:
        return "Das ist ein Ordner.";
    case ErrorKind::InputOutput:
        return "Ein-/Ausgabefehler des Datenträgers.";
    case ErrorKind::OutOfMemory:
        return "Nicht genügend Arbeitsspeicher.";
    case ErrorKind::NameTooLong:
        return "Der Name ist zu lang.";
    case ErrorKind::NoReader:
        return "Am anderen Ende ist niemand: kein Gerät, oder eine Pipe, die niemand liest.";
    case ErrorKind::NotAFolder:
        return "Ein Teil des Pfades ist kein Ordner.";
    case ErrorKind::TooManyLinks:
        return "Der Pfad enthält zu viele symbolische Verknüpfungen.";
    case ErrorKind::IsLink:
        return "Das ist eine symbolische Verknüpfung.";
    // Listed by name instead of under a default, so that a compiler's switch warning can point out
    // a new kind that has no text yet. Both leave the switch and reach the null return.
    case ErrorKind::None:
    case ErrorKind::Other:
        break;
    }
    return nullptr;
}

} // namespace tw::native
