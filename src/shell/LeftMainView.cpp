#include "shell/LeftMainView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/ShellPlaceholderView.h"

#include <QPainter>

LeftMainView::LeftMainView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("LeftMainView"));
    m_productView = new ShellPlaceholderView(QStringLiteral("ProductView"), QRectF(0, 0, kWidth, 0), this);
    m_productView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LeftMainView::setShowing(bool showing)
{
    m_showing = showing;
    m_productView->setShowing(showing);
}

void LeftMainView::configSubsFrame() { NSView_SaveImg::setFrame(m_productView, QRectF(0, 0, kWidth, height())); }

void LeftMainView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG()); }

void LeftMainView::mousePressEvent(QMouseEvent*)
{
    auto& hub = LTPublicData::sharedData();
    if (hub.showProductIdx == 2) {
        hub.mouseLastClick = 102;
    } else if (hub.showProductIdx == 1) {
        hub.mouseLastClick = 118;
    } else {
        hub.mouseLastClick = 101;
    }
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}
