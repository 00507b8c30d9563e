/*
 * Keeps one web view filling the panel; setUrl loads pages into it, and clear replaces the view
 * itself instead of navigating away.
 */
#include "wallet/WaitAmountPersonalView.h"

#include "foundation/NSView_SaveImg.h"
#include "web/BaseWebView.h"

WaitAmountPersonalView::WaitAmountPersonalView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    NSView_SaveImg::lt_layerRadius(this, 3, QColor(0x2B, 0x4D, 0xF7));
    makeWeb();
}

void WaitAmountPersonalView::makeWeb()
{
    web = new BaseWebView(QRectF(rect()), this);
    web->mode = 1;
    web->cachePolicy = 1;
    web->show();
}

void WaitAmountPersonalView::setUrl(const QString& address)
{
    url = address;
    if (!address.isEmpty()) web->setUrl(address);
}

void WaitAmountPersonalView::clear()
{
    url.clear();
    // Hidden first, because deleteLater leaves the old view alive until control returns to the
    // event loop.
    web->hide();
    web->deleteLater();
    makeWeb();
}

void WaitAmountPersonalView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    if (web) web->setGeometry(rect());
}
