#pragma once
#include <functional>

// Services of screens that the shell's push notices call before those screens exist, each as a
// replaceable function whose default stands in for the screen.
struct ShellHooks final {
    // Whether the coach mark with this number has not been shown yet (true until the guides exist).
    static std::function<bool(int mark)> maskGuideNotShow;

    // Puts every hook back to its default.
    static void reset();
};
