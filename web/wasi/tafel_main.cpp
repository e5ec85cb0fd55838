// SPDX-License-Identifier: GPL-3.0-or-later
// cordic-tafel for WASI: the table file, written as the page builds it, to
// the file named (or "-" for standard output); for the byte comparison with
// the native tool under node's WASI. No options: the native tool has them.

#include "tafel_durchlauf.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: cordic-tafel.wasm FILE|-\n", stderr);
        return 2;
    }
    const bool standardOutput = std::strcmp(argv[1], "-") == 0;
    std::FILE* file = standardOutput ? stdout : std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    class Schreiber : public cordic::TafelBeobachter {
    public:
        explicit Schreiber(std::FILE* f) : file_(f) {}
        void block(int n) override { put(cordic::TafelKopfText(n)); }
        void zeile(const cordic::Tafelzeile& z) override { put(cordic::TafelZeilenText(z)); }

    private:
        void put(std::string line)
        {
            line += "\r\n";
            std::fwrite(line.data(), 1, line.size(), file_);
        }
        std::FILE* file_;
    } schreiber(file);
    cordic::TafelBeobachter* const beobachter[] = {&schreiber};
    cordic::TafelDurchlauf(beobachter);
    const bool ok = std::fflush(file) == 0 && !std::ferror(file);
    if (!standardOutput)
        std::fclose(file);
    return ok ? 0 : 1;
}
