#pragma once

class BaseWindow;
class HoldModifyWindow2;

// The modification windows that WindowCenter.showHoldModifyWindow (made once, 600 x 540) and
// WindowCenter.showGuaDanModifyWindow (made once per trade mode, 360 x 620 or 360 x 608) keep for
// the whole run. While a window's change is on its way, those calls keep its record and callbacks
// and only bring it forward.
namespace ModifyWindows {
// The windows once made; null before.
HoldModifyWindow2* holdModifyWindow();
BaseWindow* guaDanModifyWindow(bool newMode);
} // namespace ModifyWindows
