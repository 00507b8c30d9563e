#include "quick/AddSimBalanceWindow.h"

#include "shell/WindowCenter.h"

void AddSimBalanceWindow::showWindow() { WindowCenter::recordOpen(QStringLiteral("AddSimBalanceWindow")); }
