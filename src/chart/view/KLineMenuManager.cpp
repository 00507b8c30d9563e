/*
 * Opens a KLineMenu on the host widget through one central showMenu; the shorter forms end there
 * and fill in a row limit of 8, text rows or the first row where the caller gives none. With no
 * host nothing opens and null comes back, so a caller that uses the result must test it.
 */
#include "chart/view/KLineMenuManager.h"

#include "chart/view/KLineMenu.h"
#include "model/LTPublicData.h"

#include <QApplication>

QWidget* KLineMenuManager::host()
{
    auto& hub = LTPublicData::sharedData();
    if (hub.keyWindow) return hub.keyWindow.data();
    if (QWidget* front = hub.frontWinView()) return front;
    // This last choice is itself null when no window of the application is active.
    return QApplication::activeWindow();
}

KLineMenu* KLineMenuManager::showMenu(const QRectF& rect, const QVariantList& datas, uint typ, int selIdx, int maxCount,
                                      Block block)
{
    QWidget* parent = host();
    if (!parent) return nullptr;
    auto* menu = new KLineMenu(parent);
    menu->setTyp(typ);
    menu->setMaxCount(maxCount);
    menu->configCVRect(rect);
    menu->configDatas(datas);
    // The block is in place before show(true), so the first click already finds it.
    menu->selIdxBlock = std::move(block);
    menu->setIdx(std::max(0, selIdx));
    menu->show(true);
    return menu;
}

KLineMenu* KLineMenuManager::showMenu(const QRectF& rect, const QVariantList& datas, uint typ, int selIdx, Block block)
{
    return showMenu(rect, datas, typ, selIdx, 8, std::move(block));
}

KLineMenu* KLineMenuManager::showMenu(const QRectF& rect, const QVariantList& datas, uint typ, Block block)
{
    return showMenu(rect, datas, typ, 0, 8, std::move(block));
}

KLineMenu* KLineMenuManager::showMenu(const QRectF& rect, const QVariantList& datas, int selIdx, Block block)
{
    return showMenu(rect, datas, 0, selIdx, 8, std::move(block));
}

KLineMenu* KLineMenuManager::showMenu(const QRectF& rect, const QVariantList& datas, Block block)
{
    return showMenu(rect, datas, 0, 0, 8, std::move(block));
}

KLineMenu* KLineMenuManager::showIconMenu(const QRectF& rect, const QVariantList& datas, Block block)
{
    return showMenu(rect, datas, 1, 0, 8, std::move(block));
}
