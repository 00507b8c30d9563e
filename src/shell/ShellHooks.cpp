#include "shell/ShellHooks.h"

std::function<bool(int)> ShellHooks::maskGuideNotShow;

void ShellHooks::reset()
{
    maskGuideNotShow = [](int) { return true; };
}

namespace {
// The defaults are in place before main() runs.
const bool kInstalled = (ShellHooks::reset(), true);
} // namespace
