// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file_writer.h"

#include "in_out_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cordic {
namespace {

size_t characterCount(std::string_view utf8)
{
    size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;  // continuation bytes do not start a character
    return count;
}

int clearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return -1;
    return ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? -1 : 0;
}

// write(2) of the whole block; an errno value, 0 when all of it was taken.
int writeAll(const WriterCalls& calls, int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = calls.write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;  // no progress: asking again would loop for ever
        data += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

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
    if (characterCount(fileName) > kMaxNameLength)
        throw EInOutError(3);
    // Non-blocking only for the open itself: a pipe nobody reads fails at once
    // instead of hanging the program.
    fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                 0666);
    if (fd_ < 0) {
        const int error = errno;
        // Opening a Unix socket fails with ENXIO, as a pipe nobody reads does.
        throw EInOutError(error == ENXIO && isSocket(fileName) ? 105 : windowsErrorCode(error));
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        closeDescriptor();
        throw EInOutError(105);
    }
    characterDevice_ = S_ISCHR(info.st_mode);
    if (calls_.clearNonBlocking(fd_) != 0) {
        const int error = errno;
        closeDescriptor();
        throw EInOutError(windowsErrorCode(error));
    }
    holdBackSignals();
}

TextFileWriter::TextFileWriter(StandardOutput, LineEnd lineEnd, WriterCalls calls)
    : calls_(calls), lineEnd_(lineEnd), fd_(STDOUT_FILENO), ownsDescriptor_(false)
{
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        fd_ = -1;
        throw EInOutError(windowsErrorCode(errno));
    }
    characterDevice_ = S_ISCHR(info.st_mode);
    holdBackSignals();
}

TextFileWriter::~TextFileWriter()
{
    if (fd_ < 0)
        return;
    if (pendingError_ == 0)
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
    if (result != 0 && pendingError_ == 0)
        pendingError_ = windowsErrorCode(error);
}

void TextFileWriter::handOver()
{
    if (used_ == 0)
        return;
    const int error = writeAll(calls_, fd_, buffer_, used_);
    used_ = 0;  // a chunk that failed is not offered again
    if (error != 0 && pendingError_ == 0)
        pendingError_ = windowsErrorCode(error);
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

void TextFileWriter::endLine()
{
    write(lineEnd_ == LineEnd::CrLf ? "\r\n" : "\n");
    if (characterDevice_)
        handOver();
}

void TextFileWriter::checkLine()
{
    if (pendingError_ != 0)
        throw EInOutError(pendingError_);
}

void TextFileWriter::close()
{
    handOver();
    closeDescriptor();
    checkLine();
}

} // namespace cordic
