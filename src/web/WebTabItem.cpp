/*
 * Draws one tab from the WebTabsMo it is given and reports taps and close presses through two
 * callbacks that carry its own view tag. The item changes neither the selection nor the tab list
 * itself; its owner does that and then sets the state again. Each change of model or size runs
 * layoutParts(), which places the parts and then picks the title font for the room left.
 */
#include "web/WebTabItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/WebTabsMo.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "web/TabTitleSizes.h"

#include <QMouseEvent>

using namespace NSView_SaveImg;

namespace {
// By day the name is used as it is; otherwise "web_tab_bg" becomes "B_web_tab_bg".
QString themed(const QString& name) { return DayNightThemeManager::sharedData().isDay() ? name : QStringLiteral("B_") + name; }
} // namespace

WebTabItem::WebTabItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    bgImg = new LTBaseIV(this);
    bgImg->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    bgImg->hide();
    titleBtn = new LTPushButton(this);
    titleBtn->setImagePosition(LTPushButton::NoImage);
    titleBtn->setAlignment(kTextAlignLeft);
    titleBtn->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    titleBtn->setFont(NSFont_LT::lt_autoFont(16));
    QPointer<WebTabItem> self(this);
    titleBtn->setAction([self](QWidget*) {
        if (self && self->tapBtnAction) self->tapBtnAction(aTag(self));
    });
    closeBtn = new LTPushButton(this);
    closeBtn->setImagePosition(LTPushButton::ImageOnly);
    lt_layerRadius(closeBtn, 9);
    closeBtn->setAction([self](QWidget*) {
        if (self && self->closeWebAction) self->closeWebAction(aTag(self));
    });
    closeBtn->hide();
    line = new QWidget(this);
    changeThemeColor();
    layoutParts();
}

// For a 150 by 30 item the close button sits at x 120 and is centred on the background, which
// starts 5 down. The title is 102 wide with a close button (12 to 114) and 126 without (12 to
// 138).
void WebTabItem::layoutParts()
{
    const double w = width(), h = height();
    setFrame(bgImg, QRectF(0, 5, w, h - 5));
    const bool closable = m_mo && m_mo->canClose;
    setFrame(closeBtn, QRectF(w - 12 - 18, h / 2 + 2.5 - 9, 18, 18));
    // The close button is placed first because its x bounds the title.
    const double right = closable ? closeBtn->x() - 6 : w - 12;
    setFrame(titleBtn, QRectF(12, 5, std::max(0.0, right - 12), h - 5));
    titleBtn->setFont(TabTitleSizes::font(titleBtn->title(), titleBtn->width(), m_maxTitleSize));
    setFrame(line, QRectF(w - 1, (h - 15) / 2, 1, 15));
}

// Ignores m_maxTitleSize, so a size set for the whole row earlier doesn't limit the next
// measurement.
int WebTabItem::fittedTitleSize() const { return TabTitleSizes::fitted(titleBtn->title(), titleBtn->width()); }

void WebTabItem::setMaxTitleSize(int size)
{
    m_maxTitleSize = size;
    titleBtn->setFont(TabTitleSizes::font(titleBtn->title(), titleBtn->width(), m_maxTitleSize));
}

void WebTabItem::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutParts();
}

void WebTabItem::mousePressEvent(QMouseEvent* event)
{
    // A left press that reaches the item itself, not one of its buttons, selects the tab too.
    if (event->button() == Qt::LeftButton && tapBtnAction) tapBtnAction(aTag(this));
}

void WebTabItem::setMo(const std::shared_ptr<WebTabsMo>& mo)
{
    m_mo = mo;
    const QString title = mo ? mo->title : QString();
    titleBtn->setTitle(title);
    titleBtn->setToolTip(title);
    closeBtn->setVisible(mo && mo->canClose);
    // Needed even at the same size: canClose changes the title's room and a new title may need
    // another font.
    layoutParts();
}

void WebTabItem::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    bgImg->setVisible(isSelect);
    // Both setters combine the same two flags, so the order in which they are called doesn't
    // matter.
    line->setVisible(m_showLine && !isSelect);
}

void WebTabItem::setShowLine(bool showLine)
{
    m_showLine = showLine;
    line->setVisible(showLine && !m_isSelect);
}

void WebTabItem::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    bgImg->setImage(Resources::image(themed(QStringLiteral("web_tab_bg"))));
    closeBtn->setImage(Resources::image(themed(QStringLiteral("DL_Closed"))));
    titleBtn->setContentTintColor(theme.Dark_Title());
    setLt_bgColor(line, theme.isDay() ? theme.Line_BG_Line() : theme.WinBar_BG2());
}
