#include "ui/WQColorView.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTTrackingArea.h"

#include <QGraphicsOpacityEffect>

using namespace NSView_SaveImg;

WQColorView::WQColorView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const auto& t = DayNightThemeManager::sharedData();
    enable = true;
    norBGCor = t.Dark_BG();
    selBGCor = t.Dark_BG();
    curCor = QColor(Qt::transparent);
    selBorderCor = t.Blue_Title();
    setBackground(t.isDay() ? t.Dark_BG() : t.Field_BG());
    const double w = frame.width(), h = frame.height();
    corBg = lineF(QRectF(12, 6, w - 42, h - 12), curCor);
    corBg->setParent(this);
    m_fill = curCor;
    lt_layerRadius(corBg, 2, curCor);
    arrowIcon = new LTBaseIV(this);
    arrowIcon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    arrowIcon->setImage(Resources::image(QStringLiteral("DL_Down_Black"), 2.0));
    setFrame(arrowIcon, QRectF(w - 24, (h - 12) / 2, 12, 12));
    tapBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { tapView(); });
    tapBtn->setParent(this);
    setFrame(tapBtn, QRectF(0, 0, w, h));
}

void WQColorView::applyBox() { lt_layerRadius(this, 3, m_borderC, m_borderW, m_bg); }

void WQColorView::setBackground(const QColor& c)
{
    m_bg = c;
    applyBox();
}

void WQColorView::setCurCor(const QColor& color)
{
    curCor = color;
    if (!color.isValid()) return;
    m_fill = color;
    lt_layerRadius(corBg, 2, color);
}

void WQColorView::setEnable(bool on)
{
    enable = on;
    m_opacity = on ? 1.0 : 0.3;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(corBg->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(corBg);
        corBg->setGraphicsEffect(effect);
    }
    effect->setOpacity(m_opacity);
}

void WQColorView::setIsSelect(bool select)
{
    isSelect = select;
    m_borderC = selBorderCor;
    m_borderW = select ? 1 : 0;
    setBackground(select ? selBGCor : norBGCor);
}

void WQColorView::tapView()
{
    if (!enable) return;
    setIsSelect(true);
    if (tapAction) tapAction(aTag(this));
}

void WQColorView::setArrowImage()
{
    const auto& t = DayNightThemeManager::sharedData();
    QImage image = Resources::image(QStringLiteral("DL_Down_Black"), 2.0);
    if (!t.isDay()) image = NSImage_LT::lt_changeColor(image, t.Dark_Title());
    arrowIcon->setImage(image);
}

void WQColorView::corBGDrawLineConfig()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double w = lt_w(this), h = lt_h(this);
    setFrame(corBg, QRectF(6, 3, w - 30, h - 6));
    setLt_x(arrowIcon, w - 6 - lt_w(arrowIcon));
    setArrowImage();
    selBorderCor = QColor(Qt::transparent);
    norBGCor = t.isDay() ? t.Light1_BG() : t.Lighter_BG();
    selBGCor = t.Dark_BG();
    if (isSelect) m_borderC = selBorderCor;
    setBackground(isSelect ? selBGCor : norBGCor);
    lt_addTrackingArea();
}

void WQColorView::corBGIntroduceConfig()
{
    const auto& t = DayNightThemeManager::sharedData();
    setArrowImage();
    norBGCor = t.isDay() ? t.Dark_BG() : t.Field_BG();
    selBGCor = norBGCor;
    setBackground(norBGCor);
    lt_addTrackingArea();
}

void WQColorView::lt_addTrackingArea()
{
    auto* area = new LTTrackingArea(this, QRectF(1, 0, lt_w(this) - 2, lt_h(this)),
                                    LTTrackingArea::MouseEnteredAndExited | LTTrackingArea::ActiveInKeyWindow);
    area->entered = [this](const QMouseEvent&) { mouseEntered(); };
    area->exited = [this](const QMouseEvent&) { mouseExited(); };
}

void WQColorView::mouseEntered() { setBackground(DayNightThemeManager::sharedData().Dark_BG()); }

void WQColorView::mouseExited() { setBackground(isSelect ? selBGCor : norBGCor); }
