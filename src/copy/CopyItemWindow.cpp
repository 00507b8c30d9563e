#include "copy/CopyItemWindow.h"

CopyItemWindow* CopyItemWindow::getCopyItemWindow() { return nullptr; }

void CopyItemWindow::showWindow(const std::shared_ptr<CopyMo>&) {}

void CopyItemWindow::updateWindow(const std::shared_ptr<CopyMo>&) {}

void CopyItemWindow::shutWindow() {}
