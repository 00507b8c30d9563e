/*
 * A title bar whose geometry comes from one method, relayout, which switches on m_style. The
 * configuration methods set the style, colours and close button, then call relayout; a new title
 * or a resize ends there too. The close button and the optional tip icon are placed after the
 * title, because the icon's position is derived from the title label.
 */
#include "ui/WindowTitltBar.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "ui/NSImageView_Init.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

WindowTitltBar::WindowTitltBar(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    // The size must be set before createView, which takes the label's size and the close button's
    // background size from it.
    setFrame(this, frame);
    createView();
}

void WindowTitltBar::createView()
{
    const auto& theme = DayNightThemeManager::sharedData();
    lt_makeLayer(this);
    setLt_layerColor(this, theme.White_MainBG());
    icon = NSImageView_Init::lt_IVWithImgName(QStringLiteral("logo_win"));
    icon->setParent(this);
    titleLab = wq_labF(QRectF(0, 0, width(), height()), NSFont_LT::lt_autoFont(16), theme.Dark_Title());
    titleLab->setParent(this);
    QPointer<WindowTitltBar> self(this);
    // The guarded pointer turns a click into a no-op once the bar is gone.
    closeBtn = TolTipButton::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->closeBtnAction(); }, closeImageName());
    closeBtn->setParent(this);
    setLt_bgColor(closeBtn, Qt::transparent);
    closeBtn->setTolBgColor(theme.Red_BG());
    closeBtn->setTolBgSize(QSizeF(height(), height()));
    m_style = Created;
    relayout();
}

void WindowTitltBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void WindowTitltBar::relayout()
{
    const double w = width(), h = height();
    // Rounded up plus 4 spare pixels, so a text 80.3 wide gets 85.
    const double textW = std::ceil(NSString_LTABStr::lt_boundingW(titleLab->text(), h, titleLab->font())) + 4;
    switch (m_style) {
    case Created: {
        icon->show();
        setFrame(icon, QRectF(12, (h - 15) / 2, 15, 15));
        const double th = std::min(h, NSString_LTABStr::lt_boundingH(titleLab->text(), 1.0e7, titleLab->font()) + 2);
        // The huge width makes the height that of unwrapped text. The title's width stops short of
        // the close button, a square as wide as the bar is high: a bar of 300 by 30 leaves 300 -
        // 33 - 30 = 237.
        setFrame(titleLab, QRectF(33, (h - th) / 2, std::min(textW, std::max(0.0, w - 33 - h)), th));
        // The background size is read before the move and written back after it, so the size
        // chosen by the configuration method survives each layout.
        const QSizeF hover = closeBtn->tolBgSize();
        setFrame(closeBtn, QRectF(w - h, 0, h, h));
        closeBtn->setTolBgSize(hover);
        break;
    }
    case LeftTitle:
    case NoIconGray: {
        const double left = m_style == LeftTitle ? 12 : 6;
        // 24 is the close button's width here: in a bar 300 wide the title gets at most 264 for
        // LeftTitle and 270 for NoIconGray.
        setFrame(titleLab, QRectF(left, 0, std::min(textW, std::max(0.0, w - left - 24)), h));
        break;
    }
    // Equal insets on both sides keep the text centred on the bar rather than on the space beside
    // the button.
    case CenterTitleConfig: setFrame(titleLab, QRectF(24, 0, std::max(0.0, w - 48), h)); break;
    case CenterTitle: setFrame(titleLab, QRectF(20, 0, std::max(0.0, w - 40), h)); break;
    }
    if (m_style != Created) {
        const QSizeF hover = closeBtn->tolBgSize();
        setFrame(closeBtn, QRectF(w - 24, 0, 24, h));
        closeBtn->setTolBgSize(hover);
    }
    // In the CenterTitle layout the label reaches 4 pixels under the button (280 against 276 in a
    // bar 300 wide), so the button has to lie on top to get the clicks there.
    closeBtn->raise();
    layoutTipIcon();
}

void WindowTitltBar::setTitle(const QString& title)
{
    m_title = NSString_LTABStr::lt_notemptyString(title) ? title : QStringLiteral("");
    titleLab->setText(m_title);
    relayout();
}

void WindowTitltBar::setCenterTitle(const QString& title)
{
    // Kept apart from m_title, so title() still returns what setTitle last stored.
    m_centerTitle = title;
    titleLab->setText(title);
    icon->hide();
    titleLab->setTextAlignment(kTextAlignCenter);
    titleLab->setFont(NSFont_LT::lt_autoBoldFontSize(16));
    m_style = CenterTitle;
    configBg();
    relayout();
}

void WindowTitltBar::leftTileConfig()
{
    icon->hide();
    titleLab->setTextAlignment(kTextAlignLeft);
    m_style = LeftTitle;
    configBg();
    NSButton_LTInit::lt_setImageName(closeBtn, closeImageName());
    // Set before relayout, which carries the current size over.
    closeBtn->setTolBgSize(QSizeF(24, 24));
    relayout();
}

void WindowTitltBar::centerTitleConfig()
{
    icon->hide();
    titleLab->setTextAlignment(kTextAlignCenter);
    m_style = CenterTitleConfig;
    configBg();
    NSButton_LTInit::lt_setImageName(closeBtn, closeImageName());
    closeBtn->setTolBgSize(QSizeF(24, 24));
    relayout();
}

void WindowTitltBar::configNoIconGrayBG()
{
    icon->hide();
    m_style = NoIconGray;
    configBg();
    NSButton_LTInit::lt_setImageName(closeBtn, closeImageName());
    closeBtn->setTolBgSize(QSizeF(18, 18));
    relayout();
}

// No relayout call is needed, as a changed size arrives through resizeEvent.
void WindowTitltBar::changeTitleBarH(double height) { setLt_h(this, height); }

void WindowTitltBar::closeBtnAction()
{
    closeBtn->hideTolTip();
    // Comes last because the callback may destroy the bar; no member is touched after it.
    if (closeAction) closeAction();
}

TolTipButton* WindowTitltBar::tipIconIV()
{
    if (!m_tipIconIV) {
        m_tipIconIV = TolTipButton::lt_btnWithImageName(QStringLiteral("icon_desc1"));
        m_tipIconIV->setParent(this);
        m_tipIconIV->hide();
        // relayout skips the icon while it does not exist, so a new one is placed at once.
        layoutTipIcon();
    }
    return m_tipIconIV;
}

void WindowTitltBar::layoutTipIcon()
{
    if (!m_tipIconIV) return;
    const double h = height();
    // A centred label is wider than its text, so the text's right end is computed: x 24, width 252
    // and text 100 give 24 + (252 + 100) / 2 = 200. Otherwise the label's own right edge serves.
    const double textRight = titleLab->textAlignment() == kTextAlignCenter
        ? lt_x(titleLab) + (lt_w(titleLab) + NSString_LTABStr::lt_boundingW(titleLab->text(), h, titleLab->font())) / 2
        : lt_xw(titleLab);
    m_tipIconIV->setFrame(QRectF(textRight + 1, 0, h, h));
}

void WindowTitltBar::setTipIcon(const QString& imageName)
{
    m_tipIcon = imageName;
    TolTipButton* b = tipIconIV();
    NSButton_LTInit::lt_setImageName(b, imageName);
    b->show();
}

void WindowTitltBar::setTipIcon_tolTip(const QString& text)
{
    m_tipIconTolTip = text;
    // This creates the icon if needed but leaves it hidden; setTipIcon is what shows it.
    tipIconIV()->setTolTip(text);
}

void WindowTitltBar::configBg() { setLt_bgColor(this, DayNightThemeManager::sharedData().WinBar_BG()); }

void WindowTitltBar::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    configBg();
    titleLab->setTextColor(theme.Dark_Title());
    closeBtn->setTolBgColor(theme.Red_BG());
    // The image name depends on day or night, so it is looked up again with each theme change.
    NSButton_LTInit::lt_setImageName(closeBtn, closeImageName());
}

QString WindowTitltBar::closeImageName()
{
    return DayNightThemeManager::sharedData().isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed");
}
