/*
 * Builds a small card of fixed height with a rotating icon and two text lines, and keeps it in the
 * middle of its parent. The constructor builds the children and leaves the view hidden; setDict()
 * or setMsg() fills the text, show() starts the rotation and fits the width, and hide() ends the
 * rotation and takes the view out of its parent. The icon's size is measured first, since the
 * label positions and the card width are derived from it.
 */
#include "ui/LTLoadingView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "ui/LTBaseIV.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <QEvent>

using namespace NSView_SaveImg;

namespace {
const QString kHideKey = QStringLiteral("hide");
}

LTLoadingView::LTLoadingView(QWidget* parent) : LTBaseView(parent)
{
    createView();
    if (parent) parent->installEventFilter(this);
}

bool LTLoadingView::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden card needs no move here, because show() centres it again. The event is passed on,
    // so the host still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) centreOnHost();
    return LTBaseView::eventFilter(watched, event);
}

void LTLoadingView::centreOnHost()
{
    // With an icon 33 wide the card is 33 + 24 + 225 + 12 = 294, so in a host of 800 by 600 it
    // lands at x 253, y 271.5. Without a host it sits at the origin.
    const double w = cardWidth();
    QWidget* host = parentWidget();
    const QRectF f = host ? QRectF((host->width() - w) / 2, (host->height() - def_vh) / 2, w, def_vh) : QRectF(0, 0, w, def_vh);
    setFrame(this, f);
}

void LTLoadingView::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    // Qualified because this class's own hide() would also remove the view from its parent.
    QWidget::hide();
    setFrame(this, QRectF(0, 0, def_vw, def_vh));
    lt_defaultShadow(this);
    continerView = LTSubBase::subBase(t.White_MainBG3());
    continerView->setParent(this);
    setFrame(continerView, QRectF(0, 0, def_vw, def_vh));
    lt_layerRadius(continerView, 3, t.White_MainBG3());
    const QSizeF size = Resources::imageSize(QStringLiteral("loading"));
    // Half the pixel size, matching the scale of 2 the image is loaded with below; must be set
    // before the labels are placed.
    imgW = size.width() * 0.5;
    imgH = size.height() * 0.5;
    IV = new LTBaseIV(continerView);
    IV->setImage(Resources::image(QStringLiteral("loading"), 2.0));
    IV->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    setFrame(IV, QRectF(12, (def_vh - imgH) / 2, imgW, imgH));
    lt_layerRadius(IV, imgW / 2);
    titLab = wq_labF(QRectF(imgW + 24, 12, labW, 27), NSFont_LT::lt_autoBoldFontSize(16), t.Dark_Title());
    titLab->setParent(continerView);
    msgLab = wq_labF(QRectF(imgW + 24, 39, labW, 14), NSFont_LT::lt_autoFont(16), t.Dark_Title());
    msgLab->setParent(continerView);
    layoutLines();
}

void LTLoadingView::layoutLines()
{
    // What the card's constraints gave: two 15-point lines 3 apart, 12 from the edges.
    const double x = imgW + 24;
    titLab->minH = labH;
    msgLab->minH = labH;
    setFrame(titLab, QRectF(x, 12, labW, labH));
    // A message on its own takes the middle of the card: (57 - 15) / 2 = 21 from the top.
    if (m_onlyMsg) setFrame(msgLab, QRectF(x, (def_vh - labH) / 2, labW, labH));
    else setFrame(msgLab, QRectF(x, 12 + labH + 3, labW, labH));
}

void LTLoadingView::setDict(const QVariantMap& d)
{
    dict = d;
    const QString title = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("title"));
    const QString message = NSDictionary_SafeObject::stringFoKey(d, QStringLiteral("msg"));
    titLab->setText(title);
    if (NSDictionary_SafeObject::boolFoKey(d, QStringLiteral("isCredit"))) {
        // The added space keeps the icon off the last letter of the message.
        msgLab->setAttributedStringValue(NSString_LTABStr::ABStrWithImg(message + QLatin1Char(' '), QStringLiteral("OV_Icon0"),
                                                                        QRectF(0, -2, 12, 12), true));
    } else {
        msgLab->setText(message);
    }
    layoutLines();
    updateLoadingY();
}

void LTLoadingView::setMsg(const QString& text)
{
    msg = text;
    msgLab->setText(text);
    layoutLines();
    updateLoadingY();
}

void LTLoadingView::updateLoadingY() { setLt_y(IV, (lt_h(continerView) - imgH) / 2); }

void LTLoadingView::showLoadingOnlyMsg()
{
    titLab->QWidget::hide();
    // Nothing here sets the flag back, so later setDict() and setMsg() calls keep the message in
    // the middle.
    m_onlyMsg = true;
    layoutLines();
}

void LTLoadingView::show()
{
    QWidget::show();
    raise();
    Scheduler::shared().cancelPrevious(this, kHideKey);
    if (IV) LT_startRotationAnimation(IV);
    centreOnHost();
    // The container was created at the default width, so it must follow the width centreOnHost()
    // has just given the card.
    setFrame(continerView, QRectF(0, 0, cardWidth(), def_vh));
    updateLoadingY();
}

void LTLoadingView::hide()
{
    if (IV) {
        // The icon is deleted later, from the event loop, so it is hidden and its animation ended
        // now. Clearing the pointer makes a second hide() skip this block.
        IV->QWidget::hide();
        LT_endAnimation(IV);
        IV->deleteLater();
        IV = nullptr;
    }
    Scheduler::shared().cancelPrevious(this, kHideKey);
    QWidget::hide();
    if (parentWidget()) lt_removeFromSuperview(this);
}
