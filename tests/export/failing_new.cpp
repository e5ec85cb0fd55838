// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into a program under test: every allocation through
// operator new of CORDIC_FAIL_NEW_FROM bytes or more throws std::bad_alloc,
// as when memory has run out.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::size_t failFrom()
{
    static const std::size_t limit = [] {
        const char* text = std::getenv("CORDIC_FAIL_NEW_FROM");
        return text ? static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) : SIZE_MAX;
    }();
    return limit;
}

} // namespace

void* operator new(std::size_t size)
{
    if (size >= failFrom())
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
