// The windows that the order forms open through the window centre.
#include "shell/WindowCenter.h"

#include "shell/VoucherChooser.h"
#include "wallet/WalletChooseWindow.h"

std::unique_ptr<VoucherChooser> WindowCenter::newWalletChooseWindow()
{
    return std::make_unique<WalletChooseWindow>(QRectF(0, 0, 276, 342));
}
