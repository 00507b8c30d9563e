#include "ui/NAlertWindow.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

namespace {

// The height a label's text needs at the width, at most `maxLines` lines.
double neededHeight(const QString& text, double width, const QFont& font, int maxLines)
{
    if (text.isEmpty()) return 0;
    const double lines = std::ceil(QFontMetricsF(font).lineSpacing() * maxLines);
    return std::min(std::ceil(NSString_LTABStr::lt_boundingH(text, width, font)), lines);
}

} // namespace

NAlertWindow::NAlertWindow(const QRectF& contentRect) : ServerAlertWindow(contentRect)
{
    msgLab = wq_labF(QRectF(cvx, 24, cvw, 0), NSFont_LT::baseFontAuto(16, QFont::Normal), textColour(), kTextAlignCenter);
    msgLab->minH = 0;
    msgLab->setParent(continerView);
}

void NAlertWindow::configTitleAndMessage()
{
    empty_tit = NSString_LTABStr::lt_emptyString(tit);
    empty_msg = NSString_LTABStr::lt_emptyString(msgABStr ? msgABStr->string() : msg);
    titLab->setTextColor(textColour());
    msgLab->setTextColor(textColour());
}

void NAlertWindow::configMO()
{
    configTitleAndMessage();
    sureBtn->setTitle(btnTit);
    // Title, message and button from the top, each as tall as its text; the window follows the button.
    const double titleH = empty_tit ? 0 : neededHeight(tit, cvw, titLab->font(), kMaxMessageLines);
    titLab->setText(empty_tit ? QString() : tit);
    setFrame(titLab, QRectF(cvx, 24, cvw, titleH));
    titLab->setVisible(!empty_tit);
    const double msgTop = empty_tit ? lt_y(titLab) : lt_yh(titLab) + 12;
    double msgH = 0;
    if (empty_msg) {
        msgLab->setText(QString());
    } else if (msgABStr) {
        const double lines = std::ceil(QFontMetricsF(msgLab->font()).lineSpacing() * kMaxMessageLines);
        msgH = std::min(std::ceil(msgABStr->boundingSize(QSizeF(cvw, 1.0e7)).height()) + 2, lines);
        msgLab->setAttributedStringValue(*msgABStr);
    } else {
        msgH = neededHeight(msg, cvw, msgLab->font(), kMaxMessageLines);
        msgLab->setText(msg);
    }
    setFrame(msgLab, QRectF(cvx, msgTop, cvw, msgH));
    msgLab->setVisible(!empty_msg);
    const double above = empty_msg ? lt_yh(titLab) : lt_yh(msgLab);
    setFrame(sureBtn, QRectF(cvx, above + 24, cvw, 30));
    changeWindowH(lt_yh(sureBtn) + 30 + 24, vw);
}

NAlertWindow* NAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                       Callback shut)
{
    if (NAlertWindow* shown = getTipWindow()) shown->msgABStr.reset();
    return alert(getTipWindow(), title, message, btnTitle, std::move(btn), std::move(shut));
}

NAlertWindow* NAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                       Callback shut, const QString& tag)
{
    if (NAlertWindow* shown = getTipWindow(tag)) shown->msgABStr.reset();
    return alert(getTipWindow(tag), title, message, btnTitle, std::move(btn), std::move(shut), &tag);
}

NAlertWindow* NAlertWindow::alertTitle(const QString& title, const LTAttributedString& message, const QString& btnTitle,
                                       Callback btn, Callback shut, const QString& tag)
{
    NAlertWindow* w = getTipWindow(tag);
    if (!w) w = new NAlertWindow(QRectF(0, 0, 330, 282));
    w->stringTag = tag;
    w->msgABStr = message;
    w->present(title, message.string(), btnTitle, std::move(btn), std::move(shut));
    return w;
}

NAlertWindow* NAlertWindow::getTipWindow() { return qobject_cast<NAlertWindow*>(shownWithClass("NAlertWindow")); }

NAlertWindow* NAlertWindow::getTipWindow(const QString& tag) { return qobject_cast<NAlertWindow*>(shownWithTag(tag)); }

void NAlertWindow::shutWindow()
{
    if (NAlertWindow* w = getTipWindow()) w->hideAction();
}

void NAlertWindow::shutWindow(const QString& tag)
{
    if (NAlertWindow* w = getTipWindow(tag)) w->hideAction();
}
