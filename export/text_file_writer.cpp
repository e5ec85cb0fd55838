// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file_writer.h"

#include "in_out_error.h"
#include "cordic/translatable.h"
#include "cordic/zahlentext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cordic {
namespace {

int clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return -1;
    return ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? -1 : 0;
}

// write(2) of the whole block; an errno value, 0 when all of it was taken.
// A full non-blocking descriptor is waited for until it takes more.
int writeAll(const WriterCalls& calls, int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = calls.write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd writable{fd, POLLOUT, 0};
                if (::poll(&writable, 1, -1) < 0 && errno != EINTR)
                    return errno;
                continue;  // a reader that left shows in the next write
            }
            return errno;
        }
        if (written == 0)
            return EIO;  // no progress: asking again would loop for ever
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

constexpr const char* kNoFile = N_("Der Name ist weder eine Datei noch ein Gerät noch eine Pipe");

bool isSocket(const std::string& fileName)
{
    struct stat info {};
    return ::stat(fileName.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

WriterCalls systemWriterCalls() { return WriterCalls{::write, clearNonBlocking}; }

TextFileWriter::TextFileWriter(const std::string& fileName, LineEnd lineEnd, WriterCalls calls)
    : calls_(calls), lineEnd_(lineEnd)
{
    if (fileName.empty())
        throw EInOutError(3, N_("Der Name ist leer"));
    if (Utf8Zeichen(fileName) > kMaxNameLength)
        throw EInOutError(3, N_("Der Name ist länger als 259 Zeichen"));  // a constant, for the catalogue
    static_assert(kMaxNameLength == 259, "the message above names the limit");
    // Non-blocking only for the open itself: a pipe nobody reads fails at once
    // instead of hanging the program. Not emptied yet: another writer may
    // hold the file.
    fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        const int error = errno;
        // Opening a Unix socket fails with ENXIO, as a pipe nobody reads does.
        if (error == ENXIO && isSocket(fileName))
            throw EInOutError(105, kNoFile);
        throw systemFailure(error);
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        closeDescriptor();
        throw EInOutError(105, kNoFile);
    }
    characterDevice_ = S_ISCHR(info.st_mode);
    if (S_ISREG(info.st_mode)) {
        // Devices and pipes are shared by nature: only disk files are locked.
        // Any failure but a lock held elsewhere means a file system without
        // locks.
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            closeDescriptor();
            throw EInOutError(32, N_("Ein anderes Programm schreibt gerade in diese Datei"));
        }
        if (::ftruncate(fd_, 0) != 0) {
            const int error = errno;
            closeDescriptor();
            throw systemFailure(error);
        }
    }
    if (calls_.clearNonBlocking(fd_) != 0) {
        const int error = errno;
        closeDescriptor();
        throw systemFailure(error);
    }
    holdBackSignals();
}

TextFileWriter::TextFileWriter(StandardOutput, LineEnd lineEnd, WriterCalls calls)
    : calls_(calls), lineEnd_(lineEnd), fd_(STDOUT_FILENO), ownsDescriptor_(false)
{
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        fd_ = -1;
        throw systemFailure(error);
    }
    characterDevice_ = S_ISCHR(info.st_mode);
    holdBackSignals();
}

TextFileWriter::~TextFileWriter()
{
    if (fd_ < 0)
        return;
    if (pendingErrno_ == 0)
        handOver();  // e.g. the sweep ended by something else than the file
    closeDescriptor();
}

void TextFileWriter::holdBackSignals()
{
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGPIPE);
    sigaddset(&both, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &both, &previousMask_);
    // Only what was not blocked before is this writer's to drop later.
    sigemptyset(&heldSignals_);
    for (int signal : {SIGPIPE, SIGXFSZ})
        if (!sigismember(&previousMask_, signal))
            sigaddset(&heldSignals_, signal);
    signalsHeld_ = true;
}

void TextFileWriter::releaseSignals()
{
    if (!signalsHeld_)
        return;
    signalsHeld_ = false;
    // Drop what the writes raised: the failure is reported as a code.
    const timespec now{0, 0};
    while (sigtimedwait(&heldSignals_, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void TextFileWriter::closeDescriptor()
{
    const int result = ownsDescriptor_ ? ::close(fd_) : 0;
    const int error = errno;
    fd_ = -1;
    releaseSignals();
    if (result != 0 && pendingErrno_ == 0)
        pendingErrno_ = error;
}

void TextFileWriter::handOver()
{
    if (used_ == 0)
        return;
    const int error = writeAll(calls_, fd_, buffer_, used_);
    used_ = 0;  // a chunk that failed is not offered again
    if (error != 0 && pendingErrno_ == 0)
        pendingErrno_ = error;
}

void TextFileWriter::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const size_t part = std::min(bytes.size(), kBufferSize - used_);
        std::memcpy(buffer_ + used_, bytes.data(), part);
        used_ += part;
        bytes.remove_prefix(part);
        if (used_ == kBufferSize)
            handOver();
    }
}

void TextFileWriter::writeWhole(std::string_view bytes)
{
    // What is buffered goes first, then the block as it is: a picture is
    // handed over in one piece, not in the table's small chunks.
    handOver();
    if (bytes.empty() || pendingErrno_ != 0)
        return;
    const int error = writeAll(calls_, fd_, bytes.data(), bytes.size());
    if (error != 0)
        pendingErrno_ = error;
}

void TextFileWriter::endLine()
{
    write(lineEnd_ == LineEnd::CrLf ? "\r\n" : "\n");
    if (characterDevice_)
        handOver();
}

void TextFileWriter::checkLine()
{
    if (pendingErrno_ != 0)
        throw systemFailure(pendingErrno_);
}

void TextFileWriter::close()
{
    handOver();
    closeDescriptor();
    checkLine();
}

} // namespace cordic
