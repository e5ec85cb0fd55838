// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a constant German message that can reach the command-line tools for
// their message catalogue (scripts/update-po collects every N_ and tr() of
// core/, export/ and cli/); the tools translate it where they show it. The
// window keeps these texts German.
#define N_(german) german
