/*
 * Lays the sign-in days out in a single centred row and rebuilds that row for each new list or
 * theme change. setListMO keeps the model and hands its records to configList, which creates the
 * buttons and connectors, places the make-up mark and finally switches the eight-day tag. The mark
 * and the tag are created on first need, then reused and hidden or shown, while buttons and
 * connectors are deleted and made anew.
 */
#include "rewards/SignIconsView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/CheckInMO.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <cmath>

using namespace NSView_SaveImg;

namespace {

// There is a gap between icons but none after the last: seven days take 7 * 42 - 12 = 282 points.
double rowWidth(qsizetype count) { return count * (SignIconsView::kIconWH + SignIconsView::kIconMid) - SignIconsView::kIconMid; }

} // namespace

SignIconsView::SignIconsView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_vw = frame.width();
    setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG3());
    m_normalViewW = rowWidth(7);
    m_normalViewX = (m_vw - m_normalViewW) * 0.5;
    m_normalView = new LTSubBase(this);
    setFrame(m_normalView, QRectF(m_normalViewX, kIconY, m_normalViewW, kIconWH));
}

void SignIconsView::setListMO(const std::shared_ptr<CheckInListMO>& listMO)
{
    m_listMO = listMO;
    configList(listMO ? listMO->modelList : QList<std::shared_ptr<CheckInMO>>());
}

// The name is joined from theme, state and suffix, and a signed box takes "X" whatever its status.
// For example, status 2 with sort 3 gives "signD_3" by day and "b_signD_3" at night. An unknown
// status has no prefix, so it gets no "b_" either.
QString SignIconsView::iconName(const CheckInMO& record)
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QString prefix;
    if (record.status == 2) prefix = QStringLiteral("signD_");
    else if (record.status == 1) prefix = QStringLiteral("signH_");
    else if (record.status == 0) prefix = QStringLiteral("signN_");
    if (!prefix.isEmpty() && !day) prefix = QStringLiteral("b_") + prefix;
    QString suffix;
    if (record.isSignedBox()) suffix = QStringLiteral("X");
    else if (record.status == 1) suffix = QStringLiteral("1");
    else suffix = QString::number(record.sort);
    return prefix + suffix;
}

QColor SignIconsView::lineColor_short()
{
    QColor c(0xA0, 0xAD, 0xC6);
    c.setAlphaF(DayNightThemeManager::sharedData().isDay() ? 1.0 : 0.2);
    return c;
}

void SignIconsView::configList(const QList<std::shared_ptr<CheckInMO>>& list)
{
    m_list = list;
    for (QWidget* child : m_normalView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != m_bqIcon) delete child;
    m_normalViewW = rowWidth(list.size());
    m_normalViewX = (m_vw - m_normalViewW) * 0.5;
    setFrame(m_normalView, QRectF(m_normalViewX, kIconY, m_normalViewW, kIconWH));
    double markX = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        // A null record leaves its place empty; positions and tags come from the index, so the
        // later days don't shift.
        if (!record) continue;
        auto* button = NSButton_LTInit::lt_btnWithTarget(this, [](QWidget*) {});
        button->setParent(m_normalView);
        button->setImagePosition(LTPushButton::ImageOnly);
        setFrame(button, QRectF((kIconWH + kIconMid) * i, 0, kIconWH, kIconWH));
        setATag(button, kTagBase + i);
        button->setImage(Resources::image(iconName(*record), 2));
        button->show();
        if (i + 1 < list.size()) addHline(button);
        // Each match overwrites the one before, so the last one wins. For index 2 the mark starts
        // at 84 + 30 - 9 = 105, and its 9 points end flush with the icon's right edge.
        if (record->isBQ()) markX = (kIconWH + kIconMid) * i + kIconWH - 9;
    }
    if (markX >= 0) {
        setLt_x(bqIcon(), markX);
        bqIcon()->show();
        // The buttons were just created above the reused mark in the stacking order, so it must be
        // raised to stay visible.
        bqIcon()->raise();
    } else if (m_bqIcon) {
        m_bqIcon->hide();
    }
    setShow8Icon(list.size() == 8);
}

void SignIconsView::addHline(QWidget* button)
{
    auto* line = NSImageView_Init::lt_IV();
    line->setParent(m_normalView);
    // The 8-point line sits in the 12-point gap with 2 points free on either side, and at (30 - 1)
    // / 2 = 14.5 it is centred on the icon's height.
    setFrame(line, QRectF(lt_xw(button) + 2, (kIconWH - 1) * 0.5, 8, 1));
    setLt_bgColor(line, lineColor_short());
    line->show();
}

LTBaseIV* SignIconsView::bqIcon()
{
    if (!m_bqIcon) {
        m_bqIcon = NSImageView_Init::lt_IV(Resources::image(QStringLiteral("signD_error"), 2));
        m_bqIcon->setParent(m_normalView);
        setFrame(m_bqIcon, QRectF(0, kIconWH - 9 - 2, 9, 9));
    }
    return m_bqIcon;
}

// A value set from outside lasts only until the next configList, which sets it again from the
// number of days.
void SignIconsView::setShow8Icon(bool show)
{
    m_show8Icon = show;
    configShow8Icon();
}

void SignIconsView::configShow8Icon()
{
    if (!m_show8Icon) {
        if (m_item1TipLab) m_item1TipLab->hide();
        if (m_tipBG) m_tipBG->hide();
        setLt_x(m_normalView, m_normalViewX);
        return;
    }
    const QString text = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_12"));
    const QFont font = NSFont_LT::lt_autoFont(10);
    // The extra 12 points leave 6 on each side of the centred text.
    const double w = std::ceil(NSString_LTABStr::lt_boundingW(text, 12, font)) + 12;
    if (!m_item1TipLab) {
        m_tipBG = new LTSubBase(this);
        m_item1TipLab = wq_labF(QRectF(lt_x(m_normalView) + kIconWH + kIconMid + 2, 0, w, 12), font,
                                DayNightThemeManager::sharedData().White_Title(), kTextAlignCenter);
        m_item1TipLab->minH = 0;
        m_item1TipLab->setParent(this);
    }
    // The tag is placed from the row's current x, so configList has to position the row first. It
    // starts 2 points right of the second icon's left edge and fills the top 12 of the 15 points
    // above the icons.
    setFrame(m_item1TipLab, QRectF(lt_x(m_normalView) + kIconWH + kIconMid + 2, 0, w, 12));
    setFrame(m_tipBG, frame(m_item1TipLab));
    lt_removeAllSubLayer(m_tipBG);
    lt_layerRadius(m_tipBG, 6, 14u, QColor(0xFF, 0x85, 0x00));
    m_item1TipLab->setText(text);
    m_tipBG->show();
    m_item1TipLab->show();
    // The label must lie above its coloured background, which covers exactly the same frame.
    m_item1TipLab->raise();
}

void SignIconsView::changeThemeColor()
{
    setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG3());
    // Icon names and connector colours are chosen while the row is built, so a new theme needs a
    // full rebuild from the kept model.
    if (m_listMO) setListMO(m_listMO);
}
