/*
 * Draws a compare pane's title bar and turns clicks on it into the owner's callbacks. A click on
 * the background asks for the pane's border; a click on the fold button flips the fold state,
 * reports it and then asks for the border too. Theme and language changes go back through
 * setShowUp with the current state, because the button's picture and tip depend on both.
 */
#include "chart/windows/LTChartVSBar.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/QuotationMO.h"
#include "platform/Resources.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

namespace {
constexpr double kBarH = 30;
} // namespace

LTChartVSBar::LTChartVSBar(const QRectF& frame, int index, QWidget* parent) : LTBaseView(frame, parent), idx(index)
{
    m_bgBtn = new LTPushButton(this);
    m_bgBtn->setImagePosition(LTPushButton::NoImage);
    m_bgBtn->setTarget(this);
    m_bgBtn->setAction([this](QWidget*) {
        if (showBorderBlock) showBorderBlock(true);
    });
    // The 42 left out is the margin of 12 on the left and the 30 wide fold button on the right.
    m_nameLab = new WQLabel(QRectF(12, 0, frame.width() - 42, kBarH), this);
    m_nameLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    m_nameLab->minH = kBarH;
    // The label lies over the background button, so presses have to pass through it for a click on
    // the title to count.
    m_nameLab->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_upDownBtn = new TolTipButton(this);
    m_upDownBtn->setTarget(this);
    m_upDownBtn->setAction([this](QWidget*) { upDownAction(); });
    m_btmLine = new QWidget(this);
    configSubsFrame();
    configTitle();
    setShowUp(true);
    changeThemeColor();
}

void LTChartVSBar::configSubsFrame()
{
    const double w = width();
    NSView_SaveImg::setFrame(m_bgBtn, QRectF(0, 0, w, kBarH));
    m_upDownBtn->setFrame(QRectF(w - kBarH, 0, kBarH, kBarH));
    NSView_SaveImg::setFrame(m_btmLine, QRectF(0, kBarH - 1, w, 1));
}

// Changes only the bar's own look and calls no callback, so an owner can set the state without
// getting it reported back.
void LTChartVSBar::setShowUp(bool showUp)
{
    m_showUp = showUp;
    // By night the folding picture is "B_RV_FoldUp", by day "RV_FoldUp".
    const QString name = QString::fromLatin1(showUp ? "RV_FoldUp" : "RV_FoldDown");
    m_upDownBtn->setImage(Resources::image(theme().isDay() ? name : QStringLiteral("B_") + name, devicePixelRatioF()));
    m_upDownBtn->setTolTip(WQLanguage::ltLocalizedStr(QString::fromLatin1(showUp ? "LSK_2_55" : "LSK_2_54")));
}

void LTChartVSBar::upDownAction()
{
    // Flipped first, so showBlock receives the new state.
    setShowUp(!m_showUp);
    if (showBlock) showBlock(m_showUp);
    if (showBorderBlock) showBorderBlock(true);
}

void LTChartVSBar::configMO(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    configTitle();
}

void LTChartVSBar::configTitle()
{
    const QString pane = WQLanguage::localizedStr(QStringLiteral("LSK_2_156"), {QString::number(idx)});
    m_nameLab->setText(QStringLiteral("%1 - %2").arg(pane, m_mo ? m_mo->code : QString()));
}

QString LTChartVSBar::title() const { return m_nameLab->text(); }

void LTChartVSBar::changeLanguage()
{
    configTitle();
    setShowUp(m_showUp);
}

void LTChartVSBar::changeThemeColor()
{
    auto& th = theme();
    NSView_SaveImg::setLt_bgColor(this, th.Line_BG6());
    m_nameLab->setTextColor(th.Dark_Title());
    NSView_SaveImg::setLt_bgColor(m_btmLine, th.isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x1E, 0x1F, 0x23));
    NSView_SaveImg::setLt_bgColor(m_upDownBtn, th.isDay() ? th.Line_BG6() : QColor(Qt::transparent));
    m_upDownBtn->setTolBgColor(th.Line_BG());
    setShowUp(m_showUp);
}
