/*
 * Draws one selectable tile: a gauge with a score over it, or a mark when the category is closed,
 * and the name below. bindData decides what is shown, setSel decides size and colours, and
 * configFrame_progressAndLab works out the frames from the tile's width and m_sel. A button
 * covering the tile takes the clicks, and bgAction turns the tile's tag into the index passed to
 * selIdxBlock.
 */
#include "strategy/recommend/HotHeadItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "strategy/recommend/HotProgressView.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

namespace {
QColor rgb(int r, int g, int b) { return QColor::fromRgb(r, g, b); }
} // namespace

HotHeadItem::HotHeadItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
    // Ends in setSel(false), which gives a new tile its border, name colour and gauge size.
    changeThemeColor();
}

void HotHeadItem::createView()
{
    const double w = width();
    progressView = new HotProgressView(QRectF((w - 42) / 2, 12, 42, 21), this);
    lab = new WQLabel(QRectF((w - 42) / 2 + 4, 21, 34, 15), this);
    lab->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    lab->setTextAlignment(kTextAlignCenter);
    nameLab = new WQLabel(QRectF(6, 45, w - 12, 30), this);
    nameLab->setFont(NSFont_LT::lt_autoFont(16));
    nameLab->setTextAlignment(kTextAlignCenter);
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { bgAction(); });
    bgBtn->setParent(this);
    bgBtn->setGeometry(rect());
    configFrame_progressAndLab();
}

// Built on first use, so a tile that never shows a closed category has no icon. m_iconXs must be
// set before the layout call, which skips a null icon.
LTBaseIV* HotHeadItem::icon_xs()
{
    if (!m_iconXs) {
        m_iconXs = NSImageView_Init::lt_IVWithImgName(QStringLiteral("TRL_XS"));
        m_iconXs->setParent(this);
        m_iconXs->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_iconXs->hide();
        configFrame_progressAndLab();
    }
    return m_iconXs;
}

// In a tile 84 wide the gauge is 42 by 21 at (21, 12), or 60 by 30 at (12, 11) when selected. It
// ends at 33 or 41, above the name at 45, so the name stays put when the selection changes.
void HotHeadItem::configFrame_progressAndLab()
{
    const double w = width();
    const QSizeF gauge = m_sel ? QSizeF(60, 30) : QSizeF(42, 21);
    const double gaugeTop = m_sel ? 11 : 12;
    progressView->setLineWidth(m_sel ? 6 : 4);
    const QRectF g((w - gauge.width()) / 2, gaugeTop, gauge.width(), gauge.height());
    NSView_SaveImg::setFrame(progressView, g);
    const QSizeF labSize = m_sel ? QSizeF(48, 21) : QSizeF(34, 15);
    NSView_SaveImg::setFrame(lab, QRectF((w - labSize.width()) / 2, m_sel ? 24 : 21, labSize.width(), labSize.height()));
    lab->setFont(NSFont_LT::lt_autoMediumFontSize(m_sel ? 24 : 16));
    if (m_iconXs) {
        const double s = m_sel ? 17 : 12;
        // The mark hangs over the gauge's lower edge: unselected, the gauge ends at 33 and the
        // mark runs from 24 to 36.
        NSView_SaveImg::setFrame(m_iconXs, QRectF(g.x() + (g.width() - s) / 2, g.bottom() - 9, s, s));
        m_iconXs->raise();
    }
    NSView_SaveImg::setFrame(nameLab, QRectF(6, 45, w - 12, 30));
    // Needs the label's new width, so it follows the frame change.
    fitName();
    // Raised last, above the gauge, labels and icon, so that a click anywhere on the tile reaches
    // it.
    bgBtn->raise();
    update();
}

void HotHeadItem::bindData(const HotMO::Ptr& mo)
{
    m_mo = mo;
    // A null is stored, but the tile goes on showing its earlier content.
    if (!mo) return;
    nameLab->setText(mo->categoryName);
    fitName();
    if (!mo->closed()) {
        // Tests the member, because icon_xs() would build the icon just to hide it.
        if (m_iconXs) m_iconXs->hide();
        lab->show();
        lab->setText(mo->score);
        progressView->configProgress(mo->gaugeValue());
    } else {
        icon_xs()->show();
        lab->setText(QString());
        lab->hide();
        progressView->configProgress(0);
    }
}

void HotHeadItem::fitName()
{
    // The name wraps between its words; a word too long for the tile takes a smaller font rather
    // than break inside.
    const QString name = nameLab->text();
    QString longest;
    // Starts from the usual size, not the label's present font, so a name shrunk earlier grows
    // back when the text or width allows it.
    const QFont usual = NSFont_LT::lt_autoFont(16);
    const QFontMetricsF fm(usual);
    // The longest word is the widest as drawn, not the one with the most letters.
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > fm.horizontalAdvance(longest)) longest = word;
    // One point of the label stays free: a tile 84 wide has a 72-point label, so the word is
    // fitted to 71.
    const QFont font = NSFont_LT::steppedToFit(usual, longest, nameLab->width() - 1);
    if (nameLab->font() != font) nameLab->setFont(font);
}

void HotHeadItem::setSel(bool sel)
{
    // Set before the layout call, which reads it. An unchanged value is not skipped, because
    // changeThemeColor relies on this method to repaint the colours.
    m_sel = sel;
    configFrame_progressAndLab();
    progressView->showBig(sel);
    const auto& theme = DayNightThemeManager::sharedData();
    const bool day = theme.isDay();
    const QColor border = sel ? (day ? rgb(211, 216, 229) : rgb(82, 90, 101)) : theme.Field_BG3();
    NSView_SaveImg::lt_layerRadius(this, 2, border, 1, theme.Field_BG3());
    nameLab->setTextColor(sel ? (day ? rgb(31, 33, 38) : rgb(242, 244, 247)) : (day ? rgb(121, 137, 169) : rgb(132, 136, 142)));
}

void HotHeadItem::bgAction()
{
    if (selIdxBlock) selIdxBlock(NSView_SaveImg::aTag(this) - kTagBase);
}

void HotHeadItem::changeThemeColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    lab->setTextColor(day ? rgb(31, 33, 38) : rgb(242, 244, 247));
    setSel(m_sel);
}

void HotHeadItem::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // A resize may arrive before createView has run. bgBtn is the last child made there, so once
    // it is set the others exist too.
    if (!bgBtn) return;
    bgBtn->setGeometry(rect());
    configFrame_progressAndLab();
}
