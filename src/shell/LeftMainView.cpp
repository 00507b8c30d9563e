/*
 * Hosts the product list in a column of fixed width and paints the background behind it. Resizing
 * runs through configSubsFrame(), which gives the list the column's full height. A press on the
 * column records in LTPublicData which list was clicked last and then posts NFCK_HideChooseAction,
 * whichever list is shown.
 */
#include "shell/LeftMainView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductView.h"

#include <QDebug>
#include <QPainter>

LeftMainView::LeftMainView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("LeftMainView"));
    m_productView = new ProductView(this);
    // The height stays 0 until the first resize calls configSubsFrame().
    NSView_SaveImg::setFrame(m_productView, QRectF(0, 0, kWidth, 0));
}

void LeftMainView::setShowing(bool showing)
{
    m_showing = showing;
    m_productView->setShowing(showing);
}

void LeftMainView::configSubsFrame() { NSView_SaveImg::setFrame(m_productView, QRectF(0, 0, kWidth, height())); }

void LeftMainView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG()); }

// Reached only by presses that the product list did not accept itself.
void LeftMainView::mousePressEvent(QMouseEvent*)
{
    auto& hub = LTPublicData::sharedData();
    if (hub.showProductIdx == 2) {
        hub.mouseLastClick = 102;
        qInfo() << "MouseLastClick_Products";
    } else if (hub.showProductIdx == 1) {
        if (!hub.holds.isEmpty()) TrackManager::track(QStringLiteral("1_54_5"));
        hub.mouseLastClick = 118;
        qInfo() << "MouseLastClick_HoldProduct";
    } else {
        hub.mouseLastClick = 101;
        qInfo() << "MouseLastClick_Favourites";
    }
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}
