#pragma once

// The demo account's top-up window. Until the quick trading mode lands, showing it is recorded by
// the window centre.
class AddSimBalanceWindow final {
public:
    static void showWindow();

private:
    AddSimBalanceWindow() = delete;
};
