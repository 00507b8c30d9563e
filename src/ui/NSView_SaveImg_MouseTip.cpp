/*
 * Shows short texts beside the pointer in one shared label. No pointer to it is kept: callers
 * fetch it by tag from the current front window view, so a change of front window leads to a
 * different label. The show functions measure the text first, then place the label inside the
 * view, set the text and renew the shadow if the width changed.
 */
#include "ui/NSView_SaveImg_MouseTip.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "model/LTPublicData.h"
#include "ui/WQLabel.h"

#include <QDebug>
#include <QMouseEvent>

#include <algorithm>

namespace {
QFont tipFont() { return NSFont_LT::lt_autoFont(14); }

// Measures with tipFont, the font the label is created with, so that width and drawn text agree;
// 16 points are added for the margins.
double tipWidth(const QString& text) { return NSString_LTABStr::wq_labwidthWithFont(text, tipFont(), 300) + 16; }
} // namespace

namespace NSView_SaveImg {

QPointF mousePointWithEvent(const QMouseEvent& event)
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host) return event.scenePosition();
    // Going through global coordinates makes the result independent of which widget received the
    // event.
    return host->mapFromGlobal(event.globalPosition());
}

WQLabel* getCurMouseLab()
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    return host ? qobject_cast<WQLabel*>(viewWithStringTag(host, kMouseLabTag)) : nullptr;
}

WQLabel* getMouseLab()
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host) return nullptr;
    auto* lab = qobject_cast<WQLabel*>(viewWithStringTag(host, kMouseLabTag));
    if (!lab) {
        lab = wq_labF(QRectF(0, 0, 160, 24), tipFont(), DayNightThemeManager::sharedData().Dark_Title(), kTextAlignCenter);
        lab->setParent(host);
        // The pointer hovers the control under the label; the label must not take its place.
        lab->setAttribute(Qt::WA_TransparentForMouseEvents);
        lab->hide();
        setStringTag(lab, kMouseLabTag);
        lt_layerRadius(lab, 2);
        lt_defaultShadow(lab);
    }
    // Done at each fetch, because widgets added to the host since the last one would lie above the
    // label.
    lab->raise();
    setLt_bgColor(lab, DayNightThemeManager::sharedData().Lighter_Alert());
    lab->setTextAlignment(kTextAlignCenter);
    return lab;
}

void showMouseTip(const QString& text, const QPointF& p)
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host) return;
    const double w = tipWidth(text);
    WQLabel* lab = getMouseLab();
    // Has to be read before setFrame, or the comparison below would never see a change.
    const double w0 = lt_w(lab);
    const double FW = host->width(), FH = host->height();
    // In a host 800 wide, a tip 100 wide at x 750 moves to 800 - 100 - 8 = 692.
    const double x = std::min(p.x(), FW - w - 8);
    const double y = std::min(p.y() + 12, FH - 24 - 8);
    setFrame(lab, QRectF(x, y, w, 24));
    lab->setText(text);
    if (w != w0) lt_defaultShadow(lab);
    lab->show();
}

void showMouseTip_leftAlignment(const QString& text, const QPointF& p)
{
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host) return;
    const double w = tipWidth(text);
    const double h = std::max(24.0, NSString_LTABStr::wq_labheightWidth(text, w, tipFont()) + 8);
    WQLabel* lab = getMouseLab();
    // Must follow getMouseLab, which resets the alignment to centre.
    lab->setTextAlignment(kTextAlignLeft);
    const double w0 = lt_w(lab);
    const double FW = host->width(), FH = host->height();
    const double x = std::max(0.0, std::min(p.x(), FW - w - 8));
    // The offset grows with the height: at 24 it is 12, as in showMouseTip. The outer max keeps
    // the start of the text visible when the tip is larger than the host.
    const double y = std::max(0.0, std::min(p.y() + h / 2, FH - h - 8));
    setFrame(lab, QRectF(x, y, w, h));
    lab->setText(text);
    if (w != w0) lt_defaultShadow(lab);
    lab->show();
}

void updateMouseTip(const QString& text)
{
    WQLabel* lab = getMouseLab();
    // A label that getMouseLab has just made is still hidden, so an update without a preceding
    // show stops here.
    if (!lab || lab->isHidden()) return;
    const double w = tipWidth(text);
    if (w != lt_w(lab)) {
        setFrame(lab, QRectF(lt_x(lab), lt_y(lab), w, 24));
        lt_defaultShadow(lab);
    }
    lab->setText(text);
    qDebug().noquote() << "mouse tip" << lab->text() << w;
}

void hideMouseTip()
{
    // Uses getCurMouseLab, since getMouseLab would create a label only to remove it.
    WQLabel* lab = getCurMouseLab();
    if (lab) lt_removeFromSuperview(lab);
}

} // namespace NSView_SaveImg
