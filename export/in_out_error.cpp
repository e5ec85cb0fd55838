// SPDX-License-Identifier: GPL-3.0-or-later
#include "in_out_error.h"

#include "cordic/translatable.h"

#include <cerrno>
#include <utility>

namespace cordic {

// Turns the errno of a failed system call into an exception that carries a Windows error code, a
// message and, where known, a cause. systemFailure() looks the value up in kSystemErrors and
// passes code and cause to this constructor, which gets the text of what() from inOutMessage().
// Code and cause are kept apart from the message because several errno values share one code. The
// functions never read errno themselves, so callers must save it before another call changes it.
EInOutError::EInOutError(int code, std::string cause)
    : std::runtime_error(inOutMessage(code)), code_(code), cause_(std::move(cause))
{
}

const char* namedInOutMessage(int code)
{
    switch (code) {
    // No row of kSystemErrors yields 2, as ENOENT maps to 3; this text shows only for an error
    // built with code 2 directly.
    case 2: return N_("Die angegebene Datei wurde nicht gefunden");
    case 3: return N_("Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang");
    case 4: return N_("Zu viele geöffnete Dateien");
    case 5: return N_("Dateizugriff verweigert");
    default: return nullptr;
    }
}

std::string inOutMessage(int code)
{
    const char* named = namedInOutMessage(code);
    // Code 112 has no message of its own and becomes "E/A-Fehler 112".
    return named ? named : "E/A-Fehler " + std::to_string(code);
}

namespace {

struct SystemError {
    int errnoValue;
    // Not unique: EACCES, EPERM, EROFS and EISDIR all give 5, and only the cause tells them apart.
    int code;           // Windows system error code
    const char* cause;  // in plain words
};

// errno, the Windows code that stands for it, and what it means here.
constexpr SystemError kSystemErrors[] = {
    {ENOENT, 3, N_("Der Ordner existiert nicht")},                      // ERROR_PATH_NOT_FOUND
    {ENOTDIR, 3, N_("Ein Teil des Pfades ist kein Ordner")},
    {ENAMETOOLONG, 3, N_("Ein Teil des Namens ist für das Dateisystem zu lang")},
    {EBADF, 6, N_("Die Ausgabe ist nicht geöffnet")},                    // ERROR_INVALID_HANDLE
    {EMFILE, 4, N_("Zu viele geöffnete Dateien")},                       // ERROR_TOO_MANY_OPEN_FILES
    {ENFILE, 4, N_("Zu viele geöffnete Dateien im System")},
    {EACCES, 5, N_("Keine Berechtigung")},                               // ERROR_ACCESS_DENIED
    {EPERM, 5, N_("Nicht erlaubt")},
    {EROFS, 5, N_("Das Dateisystem ist nur lesbar")},
    {EISDIR, 5, N_("Der Name ist ein Ordner")},
    {ETXTBSY, 32, N_("Die Datei ist ein laufendes Programm")},           // ERROR_SHARING_VIOLATION
    {EIO, 29, N_("Das Gerät meldet einen Schreibfehler")},               // ERROR_WRITE_FAULT
    {EPIPE, 109, N_("Der Leser der Pipe ist fort")},                     // ERROR_BROKEN_PIPE
    {ENOSPC, 112, N_("Der Datenträger ist voll")},                       // ERROR_DISK_FULL
    {EDQUOT, 112, N_("Das Speicherkontingent ist erschöpft")},
    {EINVAL, 123, N_("Der Name ist hier nicht erlaubt")},                // ERROR_INVALID_NAME
    {EILSEQ, 123, N_("Der Name ist hier nicht erlaubt")},
    {EBUSY, 170, N_("Das Gerät ist belegt")},                            // ERROR_BUSY
    {EFBIG, 223, N_("Die Grenze der Dateigröße ist erreicht")},          // ERROR_FILE_TOO_LARGE
    {ENXIO, 233, N_("Niemand liest aus der Pipe, oder das Gerät fehlt")}, // ERROR_PIPE_NOT_CONNECTED
    {ELOOP, 1921, N_("Zu viele symbolische Verknüpfungen")},             // ERROR_CANT_RESOLVE_FILENAME
};
constexpr int kGeneralFailure = 31;  // ERROR_GEN_FAILURE: anything else

// Returns the first match, so an errno value should have one row only; the pointer refers to the
// constant table and stays valid.
const SystemError* find(int errnoValue)
{
    for (const SystemError& row : kSystemErrors)
        if (row.errnoValue == errnoValue)
            return &row;
    return nullptr;
}

} // namespace

int windowsErrorCode(int errnoValue)
{
    const SystemError* row = find(errnoValue);
    return row ? row->code : kGeneralFailure;
}

EInOutError systemFailure(int errnoValue)
{
    const SystemError* row = find(errnoValue);
    // An errno value without a row gives code 31 and leaves cause() empty.
    return row ? EInOutError(row->code, row->cause) : EInOutError(kGeneralFailure);
}

} // namespace cordic
