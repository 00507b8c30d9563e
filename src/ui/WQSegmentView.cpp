#include "ui/WQSegmentView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

#include <QDebug>

#include <cmath>
#include <limits>

using namespace NSView_SaveImg;

namespace {
bool isStyled(const QVariant& v) { return v.metaType() == QMetaType::fromType<LTAttributedString>(); }
} // namespace

WQSegmentView::WQSegmentView(const QRectF& frame, QWidget* parent) : LTSubBase(parent)
{
    setFrame(this, frame);
    realW = frame.width();
    const auto& t = DayNightThemeManager::sharedData();
    txtColor = t.Dark_Title();
    selectTextColor = t.Blue_Title();
    continerView = wq_viewF(QRectF(leftMargin, 0, realW - 2 * leftMargin, frame.height()), QColor(Qt::transparent));
    continerView->setParent(this);
    moveLine = new QWidget(continerView);
    setLt_bgColor(moveLine, t.Blue_Title());
    setFrame(moveLine, QRectF(0, frame.height() - lineH, lineW, lineH));
    setMoveLineBottomSpac(8);
}

QFont WQSegmentView::regularFont() const { return NSFont_LT::lt_fontSize(fontSize); }
QFont WQSegmentView::boldFont() const { return NSFont_LT::lt_boldFontSize(fontSize); }

QString WQSegmentView::plainText(const QVariant& title)
{
    return isStyled(title) ? title.value<LTAttributedString>().string() : title.toString();
}

LTPushButton* WQSegmentView::tab(qint64 idx) const
{
    return qobject_cast<LTPushButton*>(viewWithTag(continerView, kTabTagBase + idx));
}

void WQSegmentView::setTabLook(LTPushButton* b, const QVariant& title, bool selected)
{
    const QFont font = selected ? boldFont() : regularFont();
    b->setFont(regularFont());
    if (isStyled(title)) b->setAttributedTitle(title.value<LTAttributedString>());
    else b->setAttributedTitle(NSString_LTABStr::lt_font(title.toString(), font, selected ? selectTextColor : txtColor));
    b->setProperty("lt_selectedLook", selected);
}

void WQSegmentView::setTitles(const QStringList& titles)
{
    QVariantList l;
    for (const QString& s : titles) l << s;
    setTitles(l);
}

void WQSegmentView::setTitles(const QVariantList& titles)
{
    list = titles;
    lt_removeAllSubViewExcept(continerView, moveLine);
    const double H = lt_h(this);
    const qsizetype n = list.size();
    LTPushButton* selected = nullptr;
    double x = 0;
    const double equalW = n > 0 ? lt_w(continerView) / double(n) : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant& title = list.at(i);
        LTPushButton* b = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget* sender) {
            clickBtn(qobject_cast<LTPushButton*>(sender));
        });
        b->setParent(continerView);
        setTag(b, kTabTagBase + i);
        double w = equalW;
        if (!oneScreenShow) {
            w = std::ceil(NSString_LTABStr::lt_boundingW(plainText(title), std::numeric_limits<float>::max(), boldFont())) + 12;
        }
        setFrame(b, QRectF(oneScreenShow ? double(i) * equalW : x, 0, w, H));
        setTabLook(b, title, i == curIdx);
        b->show();
        if (i == curIdx) selected = b;
        x += w;
    }
    moveLine->show();
    moveLine->raise();
    if (selected) placeLineUnder(selected);
    if (oneScreenShow) setFrame(continerView, QRectF(0, 0, lt_w(this), H));
    else showAlphaView(x >= lt_w(continerView));
}

void WQSegmentView::placeLineUnder(LTPushButton* b)
{
    if (moveLineFit) {
        lineW = lt_w(b);
    } else {
        const bool bold = b->property("lt_selectedLook").toBool();
        const qint64 idx = tag(b) - kTabTagBase;
        lineW = NSString_LTABStr::wq_labwidthWithFont(plainText(list.value(idx)), bold ? boldFont() : regularFont(), 200);
    }
    setFrame(moveLine, QRectF(lt_x(b) + (lt_w(b) - lineW) / 2, lt_y(moveLine), lineW, lt_h(moveLine)));
}

void WQSegmentView::moveToIdx(qint64 idx)
{
    if (idx == curIdx) return;
    const qint64 previous = curIdx;
    curIdx = idx;
    if (LTPushButton* old = tab(previous)) setTabLook(old, list.value(previous), false);
    LTPushButton* now = tab(idx);
    if (!now) {
        setFrame(moveLine, QRectF(0, lt_y(moveLine), 0, lt_h(moveLine)));
        lineW = 0;
        return;
    }
    setTabLook(now, list.value(idx), true);
    configScViewContentOffset(lt_x(now) + lt_w(now) / 2);
    placeLineUnder(now);
}

void WQSegmentView::clickBtn(LTPushButton* sender)
{
    if (!sender) return;
    const qint64 idx = tag(sender) % 1000;
    if (idx == curIdx) return;
    moveToIdx(idx);
    if (auto* d = dynamic_cast<WQSegmentViewDelegate*>(delegate.data())) d->selectIdx(idx);
}

void WQSegmentView::setTxtColor(const QColor& color)
{
    txtColor = color;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (LTPushButton* b = tab(i)) setTabLook(b, list.at(i), i == curIdx);
}

void WQSegmentView::setSelectTextColor(const QColor& color)
{
    selectTextColor = color;
    setTxtColor(txtColor);
}

void WQSegmentView::setMoveLineColor(const QColor& color)
{
    moveLineColor = color;
    setLt_bgColor(moveLine, color);
}

void WQSegmentView::setMoveLineSize(const QSizeF& size)
{
    moveLineSize = size;
    lineW = size.width();
    lineH = size.height();
    LTPushButton* b = tab(curIdx);
    const double x = b ? lt_x(b) + lt_w(b) / 2 - size.width() / 2 : 0;
    setFrame(moveLine, QRectF(x, lt_h(this) - size.height(), size.width(), size.height()));
    lt_layerRadius(moveLine, size.height() / 2);
}

void WQSegmentView::setMoveLineBottomSpac(double gap)
{
    moveLineBottomSpac = gap;
    setLt_y(moveLine, lt_h(this) - gap - lineH);
}

void WQSegmentView::setLeftMargin(double m)
{
    leftMargin = m;
    setFrame(continerView, QRectF(m, 0, realW - 2 * m, lt_h(this)));
}

void WQSegmentView::resetViewW(double w)
{
    setLt_w(this, w);
    realW = w;
    setFrame(continerView, QRectF(leftMargin, 0, w - 2 * leftMargin, lt_h(this)));
}

void WQSegmentView::setTitle(const QVariant& title, quint64 idx)
{
    if (idx >= quint64(list.size()) || NSString_LTABStr::lt_emptyString(plainText(title))) {
        qWarning().noquote() << QStringLiteral("下标异常");
        return;
    }
    if (oneScreenShow) {
        if (LTPushButton* b = tab(qint64(idx))) {
            if (isStyled(title)) b->setAttributedTitle(title.value<LTAttributedString>());
            else b->setTitle(title.toString());
        }
        return;
    }
    list[qsizetype(idx)] = title;
    double x = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        LTPushButton* b = tab(i);
        if (!b) continue;
        if (quint64(i) == idx) {
            if (isStyled(title)) b->setAttributedTitle(title.value<LTAttributedString>());
            else b->setTitle(title.toString());
        }
        const double w = NSString_LTABStr::lt_boundingW(plainText(list.at(i)), 225, boldFont()) + 16;
        setFrame(b, QRectF(x, 0, w, lt_h(this)));
        x = lt_xw(b);
        if (i == curIdx) placeLineUnder(b);
        if (QWidget* red = viewWithTag(continerView, kRedPointTagBase + i)) setLt_x(red, lt_xw(b) - 13);
    }
}

void WQSegmentView::setRedPointWithIdx(qint64 idx, bool isShow)
{
    if (idx < 0 || idx >= list.size()) {
        qWarning().noquote() << QStringLiteral("下标异常");
        return;
    }
    if (QWidget* red = viewWithTag(continerView, kRedPointTagBase + idx)) red->setVisible(isShow);
}

double WQSegmentView::btnCenterX(qint64 idx) const
{
    LTPushButton* b = tab(idx);
    return b ? lt_x(b) + lt_w(b) / 2 + leftMargin : 0;
}

double WQSegmentView::btnXW(qint64 idx) const
{
    LTPushButton* b = tab(idx);
    return b ? lt_xw(b) : lt_xw(this);
}

void WQSegmentView::tapLastBtn()
{
    for (qint64 i = curIdx + 1; i < list.size(); ++i) {
        LTPushButton* b = tab(i);
        if (b && lt_xw(b) >= lt_w(continerView)) {
            clickBtn(b);
            return;
        }
    }
}

void WQSegmentView::configNormal()
{
    const auto& t = DayNightThemeManager::sharedData();
    setTxtColor(t.Light_Title());
    setSelectTextColor(t.Blue_Title());
    setMoveLineColor(t.Blue_Title());
    setMoveLineBottomSpac(0);
    setLeftMargin(0);
}

void WQSegmentView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(this, t.White_MainBG());
    setTxtColor(t.Dark_Title());
    setSelectTextColor(t.Blue_Title());
    setLt_bgColor(continerView, t.White_MainBG());
    setLt_bgColor(moveLine, t.Blue_Title());
}

QWidget* WQSegmentView::alphaView()
{
    if (!m_alphaView) {
        m_alphaView = new QWidget(this);
        m_alphaView->hide();
        setFrame(m_alphaView, QRectF(lt_w(this) - 38, (lt_h(this) - 21) / 2, 38, 21));
    }
    return m_alphaView;
}
