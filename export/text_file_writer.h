// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <csignal>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace cordic {

// The system calls of the writer that tests need to see misbehave; the
// defaults are the system's.
struct WriterCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*clearNonBlocking)(int fd);  // 0, or -1 with errno set
};
WriterCalls systemWriterCalls();

// A write-only text file with a 128-byte buffer, as the table file is
// written: created or emptied on open, the buffer handed to the system when
// it fills, at every line end when the name is a character device (a
// terminal, /dev/null), and at close. Failures are remembered and reported
// only by open(), checkLine() and close(), as EInOutError with a Windows code.
//
// A named disk file is locked (flock, advisory) from the open to the close,
// and emptied only once the lock is held: a second writer of the same file,
// in this program or another, fails at once with code 32 and leaves the
// first one's file alone. Readers are not kept out. Where the file system
// has no locks, the file is written without one.
//
// A descriptor in non-blocking mode (a standard output shared with others) is
// waited for when it is full, as a blocking one would be.
//
// While the file is open, SIGPIPE and SIGXFSZ are held back for the calling
// thread, so that a pipe whose reader went away and a file-size limit
// (ulimit -f) are failures of the file (codes 109 and 223), not the end of the
// program; such a signal raised by the writes is dropped at the close.
class TextFileWriter {
public:
    // The table file ends its lines with CR LF, the data files with LF.
    enum class LineEnd { CrLf, Lf };

    static constexpr size_t kBufferSize = 128;
    static constexpr size_t kMaxNameLength = 259;  // characters

    // Opens or fails with EInOutError: 3 for an empty name or one over 259
    // characters, 32 for a file another writer holds, 105 for an object
    // that is neither a file, a character device nor a pipe (a socket, a
    // block device), otherwise the code of the system's error.
    explicit TextFileWriter(const std::string& fileName, LineEnd lineEnd = LineEnd::CrLf,
                            WriterCalls calls = systemWriterCalls());

    // Writes to the process's standard output, whatever it is; closing the
    // writer leaves the descriptor open.
    struct StandardOutput {};
    explicit TextFileWriter(StandardOutput, LineEnd lineEnd = LineEnd::CrLf,
                            WriterCalls calls = systemWriterCalls());

    // Closes without reporting; the buffered rest is written only when no
    // failure is pending.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(std::string_view bytes);
    // A whole block (a picture's bytes): handed to the system at once,
    // after what is buffered; failures as for write().
    void writeWhole(std::string_view bytes);
    void endLine();       // CR LF or LF
    void checkLine();     // throws EInOutError for a failure since the last check
    void close();         // writes the rest, closes, throws on failure

private:
    void holdBackSignals();
    void releaseSignals();
    void handOver();
    void closeDescriptor();

    WriterCalls calls_;
    LineEnd lineEnd_;
    int fd_ = -1;
    bool ownsDescriptor_ = true;
    bool characterDevice_ = false;
    bool signalsHeld_ = false;
    sigset_t heldSignals_{};     // the ones this writer blocked
    sigset_t previousMask_{};
    int pendingErrno_ = 0;  // the first failure since the open, 0 for none
    size_t used_ = 0;
    char buffer_[kBufferSize];
};

} // namespace cordic
