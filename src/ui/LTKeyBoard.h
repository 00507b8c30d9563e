#pragma once

class QKeyEvent;

// The arrow-key tests of the lists' keyboard navigation.
class LTKeyBoard final {
public:
    static bool upKey_fmt(const QKeyEvent* event);
    static bool downKey_fmt(const QKeyEvent* event);

private:
    LTKeyBoard() = delete;
};
