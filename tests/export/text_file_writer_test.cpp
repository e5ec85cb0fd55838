// SPDX-License-Identifier: GPL-3.0-or-later
#include "in_out_error.h"
#include "sweep_probe.h"
#include "tafel.h"
#include "temp_folder.h"
#include "text_file_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <pthread.h>
#include <pty.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace cordic;

namespace {

constexpr size_t kFileSize = 490215;
constexpr size_t kFirstBlock = 30 + 360 * 68;  // bytes up to the header of n = 6

// The code of the EInOutError the action throws, 0 if none.
int failureCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return e.code();
    }
    return 0;
}

// The cause of the EInOutError the action throws, "none" if none.
std::string failureCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return e.cause();
    }
    return "none";
}

// Writes the table, recording n at each block; gives the failure code.
int writeTable(const std::string& name, std::vector<int>* counts = nullptr)
{
    SweepProbe probe;
    const int code = failureCode([&] { TafelSchreiben(name, &probe); });
    if (counts)
        *counts = probe.counts;
    return code;
}

// Runs `child` in a forked process (for limits and users that must not leak
// into this one) and gives its result.
int inChildProcess(const std::function<int()>& child)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InOutError, Messages)
{
    struct Row {
        int code;
        const char* message;
    };
    const Row rows[] = {
        {2, "Die angegebene Datei wurde nicht gefunden"},
        {3, "Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang"},
        {4, "Zu viele geöffnete Dateien"},
        {5, "Dateizugriff verweigert"},
        {105, "E/A-Fehler 105"},
        {112, "E/A-Fehler 112"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(EInOutError(row.code).what(), row.message);
}

TEST(InOutError, WindowsCodesForSystemErrors)
{
    struct Row {
        int errnoValue;
        int code;
    };
    const Row rows[] = {
        {ENOENT, 3}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4},  {ENFILE, 4},
        {EACCES, 5}, {EPERM, 5},   {EROFS, 5},        {EISDIR, 5},  {ETXTBSY, 32},
        {ENOSPC, 112}, {EDQUOT, 112}, {EPIPE, 109},   {EFBIG, 223}, {ENXIO, 233},
        {EIO, 29},   {EINVAL, 123}, {ELOOP, 1921},    {EBADF, 6},   {EXDEV, 31},
    };
    for (const Row& row : rows)
        EXPECT_EQ(windowsErrorCode(row.errnoValue), row.code) << "errno " << row.errnoValue;
}

TEST(InOutError, SystemFailuresCarryTheirCauseBesideTheWindowsMessage)
{
    // The window shows what(), as always; the cause is the tools' plain words.
    const EInOutError full = systemFailure(ENOSPC);
    EXPECT_EQ(full.code(), 112);
    EXPECT_STREQ(full.what(), "E/A-Fehler 112");
    EXPECT_EQ(full.cause(), "Der Datenträger ist voll");
    const EInOutError missing = systemFailure(ENOENT);
    EXPECT_STREQ(missing.what(), "Ungültiger Dateiname - der Ordner existiert nicht oder der Name ist zu lang");
    EXPECT_EQ(missing.cause(), "Der Ordner existiert nicht");
    // An error without a row: the general failure, no words to add.
    const EInOutError other = systemFailure(EXDEV);
    EXPECT_EQ(other.code(), 31);
    EXPECT_EQ(other.cause(), "");
}

TEST(TextFileWriter, FailuresOnOpen)
{
    TempFolder folder;
    // Parts the system would take, but over 259 characters in all.
    const std::string longFolder = folder.file(std::string(200, 'd'));
    std::filesystem::create_directory(longFolder);
    const std::string longName = longFolder + "/" + std::string(100, 'x');
    struct Row {
        const char* what;
        std::string name;
        int code;
        const char* cause;  // what the tools say besides the code
    };
    const Row rows[] = {
        {"a missing folder", folder.file("missing/tafel"), 3, "Der Ordner existiert nicht"},
        {"a folder", folder.path().string(), 5, "Der Name ist ein Ordner"},
        {"a name over 259 characters", longName, 3, "Der Name ist länger als 259 Zeichen"},
        {"an empty name", "", 3, "Der Name ist leer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<int> counts;
        EXPECT_EQ(writeTable(row.name, &counts), row.code);
        EXPECT_TRUE(counts.empty()) << "the open comes before the first block";
        EXPECT_EQ(failureCause([&] { TextFileWriter file(row.name); }), row.cause);
    }
    EXPECT_FALSE(std::filesystem::exists(longName));
}

TEST(TextFileWriter, BlockDeviceIsNoFile)
{
    // A loop device over a file of zeros: a name that is neither a file, a
    // character device nor a pipe. Needs root and loop devices.
    TempFolder folder;
    const std::string backing = folder.file("disk");
    writeFile(backing, std::string(65536, '\0'));
    std::string device;
    if (FILE* losetup = popen(("losetup --find --show '" + backing + "' 2>/dev/null").c_str(), "r")) {
        char line[256] = {};
        if (fgets(line, sizeof line, losetup))
            device = std::string(line, strcspn(line, "\n"));
        pclose(losetup);
    }
    if (device.empty())
        GTEST_SKIP() << "no loop device to be had here";
    EXPECT_EQ(writeTable(device), 105);
    // Detaching is tidying up; a failure leaves only a loop device behind.
    [[maybe_unused]] const int detached = std::system(("losetup -d '" + device + "'").c_str());
    EXPECT_EQ(readFile(backing), std::string(65536, '\0'));
}

TEST(TextFileWriter, NameLengthLimitCountsCharacters)
{
    TempFolder folder;
    const std::string base = folder.file("");
    // 259 characters in all is allowed, 260 is not; "ä" is one character.
    const auto nameOf = [&](size_t length) {
        std::string name = base + "ä";
        while (name.size() - 1 < length)  // one byte more than characters
            name += 'n';
        return name;
    };
    EXPECT_EQ(failureCode([&] { TextFileWriter(nameOf(259)).close(); }), 0);
    EXPECT_EQ(failureCode([&] { TextFileWriter(nameOf(260)).close(); }), 3);
}

TEST(TextFileWriter, ReplacesALongerFileWithNoRest)
{
    TempFolder folder;
    const std::string name = folder.file("tafel");
    writeFile(name, std::string(2 * kFileSize, 'x'));
    EXPECT_EQ(writeTable(name), 0);
    const std::string bytes = readFile(name);
    EXPECT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(bytes.find('x'), std::string::npos);
}

TEST(TextFileWriter, NewFileHasNormalPermissions)
{
    TempFolder folder;
    const std::string name = folder.file("tafel");
    const mode_t previous = umask(022);
    EXPECT_EQ(failureCode([&] { TextFileWriter(name).close(); }), 0);
    umask(previous);
    EXPECT_EQ(std::filesystem::status(name).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

TEST(TextFileWriter, ReadOnlyFileIsAccessDeniedAndKeepsItsContent)
{
    TempFolder folder;
    const std::string name = folder.file("read-only");
    writeFile(name, "old content");
    chmod(name.c_str(), 0444);
    chmod(folder.path().c_str(), 0755);
    // As an ordinary user: root may write anything.
    const int code = inChildProcess([&] {
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0)
            return 99;
        return writeTable(name);
    });
    EXPECT_EQ(code, 5);
    EXPECT_EQ(readFile(name), "old content");
}

TEST(TextFileWriter, TooManyOpenFiles)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' own checks need free descriptors (they probe memory
    // through a pipe), so they misreport once every descriptor is taken.
    GTEST_SKIP() << "needs every descriptor taken, which the sanitizers cannot run with";
#endif
    TempFolder folder;
    const std::string name = folder.file("tafel");
    const int code = inChildProcess([&] {
        // Use up every descriptor but none for the file.
        rlimit limit{16, 16};
        setrlimit(RLIMIT_NOFILE, &limit);
        while (open("/dev/null", O_RDONLY) >= 0) {
        }
        return writeTable(name);
    });
    EXPECT_EQ(code, 4);
}

TEST(TextFileWriter, FullDiskIsReportedAtTheLineAndEndsTheSweep)
{
    // /dev/full is a character device: each line is handed over at its end,
    // so the very first line fails, in the block of n = 5.
    std::vector<int> counts;
    EXPECT_EQ(writeTable("/dev/full", &counts), 112);
    EXPECT_EQ(counts, std::vector<int>{5});
}

TEST(TextFileWriter, FullDiskMidSweepKeepsWhatWasAccepted)
{
    // A 32 KiB file system fills up in the block of n = 6. Needs root.
    TempFolder folder;
    const std::string disk = folder.file("disk");
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=32k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const std::string name = disk + "/tafel";
    std::vector<int> counts;
    EXPECT_EQ(writeTable(name, &counts), 112);
    EXPECT_EQ(counts.back(), 6);
    const std::string kept = readFile(name);
    umount(disk.c_str());
    TempFolder reference;
    ASSERT_EQ(writeTable(reference.file("tafel")), 0);
    EXPECT_EQ(kept.size(), 32768u);
    EXPECT_EQ(kept, readFile(reference.file("tafel")).substr(0, kept.size()));
}

TEST(TextFileWriter, FileSizeLimitMidSweepKeepsWhatWasAccepted)
{
    TempFolder folder;
    const std::string name = folder.file("tafel");
    constexpr rlim_t kLimit = 30000;  // in the second block
    // SIGXFSZ keeps its default action, which would end the process: the
    // writer holds it back, so the limit is a failure of the file.
    const int code = inChildProcess([&] {
        rlimit limit{kLimit, kLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<int> counts;
        const int failure = writeTable(name, &counts);
        return failure == 223 && counts.back() == 6 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // Every accepted byte is the start of the real table.
    TempFolder reference;
    ASSERT_EQ(writeTable(reference.file("tafel")), 0);
    const std::string kept = readFile(name);
    EXPECT_EQ(kept.size(), kLimit);
    EXPECT_EQ(kept, readFile(reference.file("tafel")).substr(0, kLimit));
}

TEST(TextFileWriter, RegularFileGetsWholeChunksOnly)
{
    TempFolder folder;
    const std::string name = folder.file("tafel");
    std::vector<size_t> sizes;
    SweepProbe probe([&](int) { sizes.push_back(std::filesystem::file_size(name)); });
    TafelSchreiben(name, &probe);
    EXPECT_EQ(sizes[0], 0u);
    EXPECT_EQ(sizes[1], kFirstBlock / 128 * 128);
    EXPECT_EQ(std::filesystem::file_size(name), kFileSize);
}

// Collects what arrives at the reading end of a pipe or terminal.
class Collector {
public:
    explicit Collector(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~Collector()
    {
        if (thread_.joinable())
            thread_.join();
        close(fd_);
    }
    // Waits for the end of the input and gives all that arrived.
    std::string finish()
    {
        thread_.join();
        return bytes_;
    }
    // Waits until `size` bytes arrived or a second passed; gives the count.
    size_t waitFor(size_t size) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (received_ < size && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // nothing more may come
        return received_;
    }

private:
    void run()
    {
        char chunk[4096];
        ssize_t got;
        while ((got = read(fd_, chunk, sizeof chunk)) > 0) {
            bytes_.append(chunk, static_cast<size_t>(got));
            received_ += static_cast<size_t>(got);
        }
    }
    int fd_;
    std::string bytes_;
    std::atomic<size_t> received_{0};
    std::thread thread_;
};

TEST(TextFileWriter, CharacterDeviceGetsEveryLineAtItsEnd)
{
    int master = -1, slave = -1;
    char slaveName[256];
    ASSERT_EQ(openpty(&master, &slave, slaveName, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    size_t atSecondBlock = 0;
    {
        Collector terminal(master);
        SweepProbe probe([&](int n) {
            if (n == 6)
                atSecondBlock = terminal.waitFor(kFirstBlock);
        });
        const int code = failureCode([&] { TafelSchreiben(slaveName, &probe); });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(terminal.waitFor(kFileSize), kFileSize);
        close(slave);  // the reader sees the end
    }
    EXPECT_EQ(atSecondBlock, kFirstBlock);
    EXPECT_EQ(writeTable("/dev/null"), 0);
}

TEST(TextFileWriter, PipeIsWrittenInChunks)
{
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Nobody reading: fails at once instead of waiting for a reader.
    EXPECT_EQ(writeTable(fifo), 233);

    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    // A writer of our own keeps the reader from seeing the end before the
    // table's writer has opened the pipe.
    const int keepOpen = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(keepOpen, 0);
    size_t atSecondBlock = 0;
    std::string received;
    {
        Collector pipe(reader);
        SweepProbe probe([&](int n) {
            if (n == 6)
                atSecondBlock = pipe.waitFor(kFirstBlock / 128 * 128);
        });
        EXPECT_EQ(failureCode([&] { TafelSchreiben(fifo, &probe); }), 0);
        close(keepOpen);  // now the collector's read ends
        received = pipe.finish();
    }
    EXPECT_EQ(atSecondBlock, kFirstBlock / 128 * 128);
    EXPECT_EQ(received.size(), kFileSize);
}

TEST(TextFileWriter, PipeWhoseReaderLeavesIsABrokenPipe)
{
    TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    SweepProbe probe([&](int n) {
        if (n == 6)
            close(reader);
    });
    const int code = failureCode([&] { TafelSchreiben(fifo, &probe); });
    EXPECT_EQ(code, 109);  // and the program is still here: no SIGPIPE
    // The signal the write raised is dropped and the mask is as before.
    sigset_t pending, mask;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_FALSE(sigismember(&mask, SIGPIPE));
}

TEST(TextFileWriter, SignalsAreHeldBackOncePerFile)
{
    // SIGPIPE and SIGXFSZ stay blocked from the open to the close, not chunk
    // by chunk, and the mask is as before afterwards; a signal the caller
    // had blocked already stays blocked.
    struct Row {
        const char* what;
        bool blockedBefore;
    };
    for (const Row row : {Row{"nothing blocked before", false}, Row{"SIGPIPE blocked before", true}}) {
        SCOPED_TRACE(row.what);
        sigset_t pipeSignal, mask;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(row.blockedBefore ? SIG_BLOCK : SIG_UNBLOCK, &pipeSignal, nullptr);
        TempFolder folder;
        std::vector<bool> heldAtBlock;
        SweepProbe probe([&](int) {
            pthread_sigmask(SIG_BLOCK, nullptr, &mask);
            heldAtBlock.push_back(sigismember(&mask, SIGPIPE) && sigismember(&mask, SIGXFSZ));
        });
        TafelSchreiben(folder.file("tafel"), &probe);
        EXPECT_EQ(heldAtBlock, std::vector<bool>(20, true));
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        EXPECT_EQ(sigismember(&mask, SIGPIPE) == 1, row.blockedBefore);
        EXPECT_FALSE(sigismember(&mask, SIGXFSZ));
        pthread_sigmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    }
}

TEST(TextFileWriter, SocketIsNoFile)
{
    TempFolder folder;
    const std::string name = folder.file("socket");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(name.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    EXPECT_EQ(writeTable(name), 105);
    close(listener);
}

TEST(TextFileWriter, SecondWriterOfAFileFailsAtOnceAndLeavesTheFirstOnesFile)
{
    TempFolder folder;
    const std::string name = folder.file("tafel");
    TextFileWriter first(name, TextFileWriter::LineEnd::Lf);
    first.write(std::string(300, 'a'));  // more than a chunk, handed over
    // Another writer, and the window's sweep, give up before emptying it.
    EXPECT_EQ(failureCode([&] { TextFileWriter second(name); }), 32);
    EXPECT_EQ(failureCause([&] { TextFileWriter second(name); }),
              "Ein anderes Programm schreibt gerade in diese Datei");
    std::vector<int> counts;
    EXPECT_EQ(writeTable(name, &counts), 32);
    EXPECT_TRUE(counts.empty());
    first.write("b");
    first.endLine();
    first.close();
    EXPECT_EQ(readFile(name), std::string(300, 'a') + "b\n");
    // Released at the close.
    EXPECT_EQ(writeTable(name), 0);
    EXPECT_EQ(std::filesystem::file_size(name), kFileSize);
}

TEST(TextFileWriter, DevicesAndPipesAreNotLocked)
{
    // Shared by nature: two writers of /dev/null at once are no conflict.
    TextFileWriter first("/dev/null");
    EXPECT_EQ(writeTable("/dev/null"), 0);
    first.close();
}

// Stand-ins for the system calls that misbehave.
ssize_t writeNothing(int, const void*, size_t) { return 0; }
int failWithIoError(int)
{
    errno = EIO;
    return -1;
}

TEST(TextFileWriter, MisbehavingSystemCalls)
{
    TempFolder folder;
    struct Row {
        const char* what;
        WriterCalls calls;
        int code;
        bool created;  // the open got so far
    };
    const WriterCalls real = systemWriterCalls();
    const Row rows[] = {
        {"a write that takes nothing fails instead of looping", {writeNothing, real.clearNonBlocking}, 29, true},
        {"a failed fcntl fails the open", {real.write, failWithIoError}, 29, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = folder.file(row.what);
        int lines = 0;
        const int code = failureCode([&] {
            TextFileWriter file(name, TextFileWriter::LineEnd::CrLf, row.calls);
            for (; lines < 10; ++lines) {  // more than one chunk
                file.write(std::string(100, 'x'));
                file.endLine();
                file.checkLine();
            }
            file.close();
        });
        EXPECT_EQ(code, row.code);
        EXPECT_LT(lines, 10);
        EXPECT_EQ(std::filesystem::exists(name), row.created);
    }
}

TEST(TextFileWriter, StandardOutputStaysOpen)
{
    // In a child, with standard output a file: the table arrives, and the
    // descriptor is still usable after the close.
    TempFolder folder;
    const std::string name = folder.file("ausgabe");
    const int code = inChildProcess([&] {
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0)
            return 98;
        TafelSchreiben(TextFileWriter::StandardOutput{});
        return ::write(STDOUT_FILENO, "!", 1) == 1 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    TempFolder reference;
    ASSERT_EQ(writeTable(reference.file("tafel")), 0);
    EXPECT_EQ(readFile(name), readFile(reference.file("tafel")) + "!");
}

} // namespace
