#include "web/ZMWebTab.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "web/TabTitleSizes.h"

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
// The title's inset from the tab's left edge; a tab without a close button keeps it before its right edge too.
constexpr double kTitleInset = 15;
} // namespace

ZMWebTab::ZMWebTab(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), h = frame.height();
    bgIV = new LTBaseIV(this);
    bgIV->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    setFrame(bgIV, QRectF(0, 0, w, h));
    shutBtn = new LTPushButton(this);
    shutBtn->setImagePosition(LTPushButton::ImageOnly);
    setFrame(shutBtn, QRectF(w - h - 8, 0, h, h));
    shutBtn->hide();
    btn = new LTPushButton(this);
    btn->setImagePosition(LTPushButton::NoImage);
    btn->setAlignment(kTextAlignLeft);
    btn->setFont(NSFont_LT::lt_autoFont(16));
    layoutTitle();
    vLine = new QWidget(this);
    setFrame(vLine, QRectF(w - 1, 5, 1, std::max(0.0, h - 10)));
    vLine->hide();
    QPointer<ZMWebTab> self(this);
    btn->setAction([self](QWidget*) { if (self && self->clickBlock) self->clickBlock(self->aTag); });
    shutBtn->setAction([self](QWidget*) { if (self && self->shutBlock) self->shutBlock(self->aTag); });
    changeThemeColor();
    setSelItem(false);
}

void ZMWebTab::layoutTitle()
{
    // The title reaches the close button; a tab without one gives its title that room too, up to a
    // 4-point gap before the separator, so a fixed tab's longer title keeps a readable size.
    const double w = width(), h = height();
    const double right = m_canShowShut ? w - h - 8 : w - 5;
    setFrame(btn, QRectF(kTitleInset, 0, std::max(0.0, right - kTitleInset), h));
}

void ZMWebTab::setTit(const QString& tit)
{
    m_tit = tit;
    applyTitleFont();
    btn->setTitle(tit);
}

double ZMWebTab::titleRoom() const
{
    // The button reaches nearer the right edge to take clicks there; the drawn title stops at the inset.
    return m_canShowShut ? btn->width() : std::max(0.0, width() - 2 * kTitleInset);
}

int ZMWebTab::fittedTitleSize() const { return TabTitleSizes::fitted(m_tit, titleRoom()); }

void ZMWebTab::setMaxTitleSize(int size)
{
    m_maxTitleSize = size;
    applyTitleFont();
}

void ZMWebTab::applyTitleFont() { btn->setFont(TabTitleSizes::font(m_tit, titleRoom(), m_maxTitleSize)); }

void ZMWebTab::setSelItem(bool selItem)
{
    m_selItem = selItem;
    const bool day = DayNightThemeManager::sharedData().isDay();
    const QColor title = day ? QColor(37, 44, 88) : (selItem ? QColor(242, 244, 247) : QColor(148, 152, 163));
    btn->setContentTintColor(title);
    bgIV->setImage(selItem ? Resources::image(day ? QStringLiteral("web_tab_bg") : QStringLiteral("B_web_tab_bg")) : QImage());
}

void ZMWebTab::setCanShowShut(bool canShowShut)
{
    m_canShowShut = canShowShut;
    shutBtn->setVisible(canShowShut);
    layoutTitle();
    setTit(m_tit);
}

void ZMWebTab::setShowVLine(bool showVLine)
{
    m_showVLine = showVLine;
    vLine->setVisible(showVLine);
}

void ZMWebTab::changeThemeColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    shutBtn->setImage(Resources::image(day ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed")));
    setLt_bgColor(vLine, NSColor_LT::colorFromHexAlphaString(day ? QStringLiteral("#B9BFDF") : QStringLiteral("#30343C")));
}
