#include "text_file_writer.h"

#include "in_out_error.h"

#include <cerrno>
#include <csignal>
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

// write(2) of the whole block. A pipe whose reader has gone must give EPIPE,
// not end the program, so for a pipe SIGPIPE is held back for this thread
// meanwhile; files and character devices never raise it, and they are spared
// the two extra system calls per block.
int writeAll(int fd, const char* data, size_t size, bool pipe)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    if (pipe)
        pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    int error = 0;
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    if (pipe) {
        if (error == EPIPE) {
            const timespec now{0, 0};
            sigtimedwait(&pipeSignal, nullptr, &now);  // drop the signal it raised
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    return error;
}

} // namespace

TextFileWriter::TextFileWriter(const std::string& fileName, LineEnd lineEnd) : lineEnd_(lineEnd)
{
    if (characterCount(fileName) > kMaxNameLength)
        throw EInOutError(3);
    // Non-blocking only for the open itself: a pipe nobody reads fails at once
    // instead of hanging the program.
    fd_ = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                 0666);
    if (fd_ < 0)
        throw EInOutError(windowsErrorCode(errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0 ||
        !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        throw EInOutError(105);
    }
    characterDevice_ = S_ISCHR(info.st_mode);
    pipe_ = S_ISFIFO(info.st_mode);
    const int flags = ::fcntl(fd_, F_GETFL);
    ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

TextFileWriter::~TextFileWriter()
{
    if (fd_ < 0)
        return;
    if (pendingError_ == 0)
        handOver();  // e.g. the sweep ended by something else than the file
    ::close(fd_);
}

void TextFileWriter::handOver()
{
    if (used_ == 0)
        return;
    const int error = writeAll(fd_, buffer_, used_, pipe_);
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
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0 && pendingError_ == 0)
        pendingError_ = windowsErrorCode(errno);
    checkLine();
}

} // namespace cordic
