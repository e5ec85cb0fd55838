// SPDX-License-Identifier: GPL-3.0-or-later
#include "in_out_error.h"

#include <cerrno>

namespace cordic {

EInOutError::EInOutError(int code) : std::runtime_error(inOutMessage(code)), code_(code) {}

std::string inOutMessage(int code)
{
    switch (code) {
    case 2: return "Die angegebene Datei wurde nicht gefunden";
    case 3: return "Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang";
    case 4: return "Zu viele geöffnete Dateien";
    case 5: return "Dateizugriff verweigert";
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

// errno           Windows code                     typical cause here
// ENOENT, ENOTDIR 3   ERROR_PATH_NOT_FOUND         a folder of the name is missing
// ENAMETOOLONG    3   ERROR_PATH_NOT_FOUND         a part of the name is too long
// EMFILE, ENFILE  4   ERROR_TOO_MANY_OPEN_FILES
// EACCES, EPERM   5   ERROR_ACCESS_DENIED          no right to write, read-only file
// EROFS, EISDIR   5   ERROR_ACCESS_DENIED          read-only file system, a folder
// ETXTBSY         32  ERROR_SHARING_VIOLATION      a running program's file
// EIO             29  ERROR_WRITE_FAULT
// EPIPE           109 ERROR_BROKEN_PIPE            the reader of a pipe went away
// ENOSPC, EDQUOT  112 ERROR_DISK_FULL
// EINVAL, EILSEQ  123 ERROR_INVALID_NAME
// EBUSY           170 ERROR_BUSY
// EFBIG           223 ERROR_FILE_TOO_LARGE         the file size limit is reached
// ENXIO           233 ERROR_PIPE_NOT_CONNECTED     a pipe nobody reads, a device not there
// ELOOP           1921 ERROR_CANT_RESOLVE_FILENAME
// anything else   31  ERROR_GEN_FAILURE
int windowsErrorCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    case ETXTBSY: return 32;
    case EIO: return 29;
    case EPIPE: return 109;
    case ENOSPC:
    case EDQUOT: return 112;
    case EINVAL:
    case EILSEQ: return 123;
    case EBUSY: return 170;
    case EFBIG: return 223;
    case ENXIO: return 233;
    case ELOOP: return 1921;
    default: return 31;
    }
}

} // namespace cordic
