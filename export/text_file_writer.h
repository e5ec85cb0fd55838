#pragma once
#include <string>
#include <string_view>

namespace cordic {

// A write-only text file with a 128-byte buffer, as the table file is
// written: created or emptied on open, the buffer handed to the system when
// it fills, at every line end when the name is a character device (a
// terminal, /dev/null), and at close. Failures are remembered and reported
// only by open(), checkLine() and close(), as EInOutError with a Windows code.
class TextFileWriter {
public:
    // The table file ends its lines with CR LF, the data files with LF.
    enum class LineEnd { CrLf, Lf };

    static constexpr size_t kBufferSize = 128;
    static constexpr size_t kMaxNameLength = 259;  // characters

    // Opens or fails with EInOutError: 3 for a name over 259 characters, 105
    // for an object that is neither a file, a character device nor a pipe,
    // otherwise the code of the system's error.
    explicit TextFileWriter(const std::string& fileName, LineEnd lineEnd = LineEnd::CrLf);
    // Closes without reporting; the buffered rest is written only when no
    // failure is pending.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(std::string_view bytes);
    void endLine();       // CR LF or LF
    void checkLine();     // throws EInOutError for a failure since the last check
    void close();         // writes the rest, closes, throws on failure

private:
    void handOver();

    int fd_ = -1;
    bool characterDevice_ = false;
    bool pipe_ = false;  // the only kind that can raise SIGPIPE
    LineEnd lineEnd_;
    int pendingError_ = 0;  // Windows code, 0 for none
    size_t used_ = 0;
    char buffer_[kBufferSize];
};

} // namespace cordic
