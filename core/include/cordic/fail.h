// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only a programming error or exhausted memory can cause: an exception
// where the build has them; without them (the WebAssembly build) the end of
// the module, since nothing could catch it there.

#include <cstdlib>
#include <utility>

namespace cordic::detail {

template <typename Error, typename... Arguments>
[[noreturn]] void fail(Arguments&&... arguments)
{
#if defined(__cpp_exceptions)
    throw Error(std::forward<Arguments>(arguments)...);
#else
    ((void)arguments, ...);
    std::abort();
#endif
}

} // namespace cordic::detail
