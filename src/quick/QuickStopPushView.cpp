#include "quick/QuickStopPushView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
QFont textFont() { return NSFont_LT::lt_autoFont(16); }

// The notice's profit or loss; a text that is not a number counts as 0.
int plSign(const HoldHisMO& h)
{
    const Decimal pl = Decimal::fromString(h.profitLoss);
    if (pl.isNaN()) return 0;
    return pl.compare(Decimal()).value_or(0);
}

void animateTo(QWidget* w, const QPointF& origin)
{
    auto* a = new QPropertyAnimation(w, "pos", w);
    a->setDuration(500);
    a->setEndValue(origin.toPoint());
    a->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

QuickStopPushView::QuickStopPushView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { logoutAction(); });
    changeThemeColor();
}

void QuickStopPushView::createView()
{
    const double W = width(), H = height();
    lt_defaultShadow(this);
    m_headView = new QWidget(this);
    setFrame(m_headView, QRectF(0, 0, W, 24));
    m_titleLab = wq_labF(QRectF(12, 0, W - 48, 24), NSFont_LT::lt_autoMediumFontSize(16), kTextAlignLeft);
    m_titleLab->setParent(m_headView);
    m_titleLab->setMaxFS(16);
    QPointer<QuickStopPushView> self(this);
    m_closeBtn = wq_btnFImg(QRectF(W - 24, 0, 24, 24), QStringLiteral("DL_Closed"), this, [self](QWidget*) {
        if (self) self->hideView();
    });
    m_closeBtn->setParent(m_headView);

    m_orderView = new QWidget(this);
    setFrame(m_orderView, QRectF(6, 30, W - 12, 60));
    auto label = [this](double x, double y, double w) {
        WQLabel* l = wq_labF(QRectF(x, y, w, 17), textFont(), kTextAlignLeft);
        l->setParent(m_orderView);
        return l;
    };
    const double half = (W - 12) / 2 + 3;
    m_amountTip = label(9, 9, 78);
    m_closePriceTip = label(9, 35, 78);
    m_amountLab = label(87, 9, 108);
    m_closePriceLab = label(87, 35, 108);
    m_plTip = label(half, 9, 78);
    m_feeTip = label(half, 35, 78);
    m_plLab = label(half + 78, 9, 108);
    m_feeLab = label(half + 78, 35, 108);
    m_quanIcon = wq_btnFImg(QRectF(0, 8.5, 18, 18), QStringLiteral("OV_Icon0"), this, nullptr);
    m_quanIcon->setParent(m_orderView);
    m_quanIcon->setToolTip(lsk("LSK_3_25"));
    m_quanIcon->hide();

    m_pageView = new QWidget(this);
    setFrame(m_pageView, QRectF(W - 71, H - 30, 65, 24));
    m_leftBtn = wq_btnFImg(QRectF(0, 6, 12, 12), QStringLiteral("q_page_sub0"), this, [self](QWidget*) {
        if (self) self->subPage();
    });
    m_leftBtn->setParent(m_pageView);
    m_rightBtn = wq_btnFImg(QRectF(53, 6, 12, 12), QStringLiteral("q_page_add0"), this, [self](QWidget*) {
        if (self) self->addPage();
    });
    m_rightBtn->setParent(m_pageView);
    m_pageLab = wq_labF(QRectF(12, 0, 41, 24), textFont(), kTextAlignCenter);
    m_pageLab->setParent(m_pageView);
    m_pageLab->setMaxFS(16);
    reloadPageView();
}

void QuickStopPushView::setList(const QList<std::shared_ptr<HoldHisMO>>& list)
{
    m_list = list;
    m_allPage = std::max<qint64>(1, list.size());
    // A shorter list would otherwise leave a page past its end showing the old card.
    m_curPage = std::clamp<qint64>(m_curPage, 1, m_allPage);
    m_orderIdList.clear();
    for (const auto& h : list)
        m_orderIdList << (h ? h->ID : QString());
    reloadPageView();
    reloadScrollView();
}

void QuickStopPushView::setCurPage(qint64 page)
{
    m_curPage = std::clamp<qint64>(page, 1, m_allPage);
    reloadPageView();
    reloadScrollView();
}

void QuickStopPushView::subPage() { setCurPage(m_curPage - 1); }
void QuickStopPushView::addPage() { setCurPage(m_curPage + 1); }

void QuickStopPushView::reloadScrollView()
{
    const qint64 index = std::max<qint64>(m_curPage, 1) - 1;
    if (index >= m_list.size() || !m_list.at(index)) return;
    const HoldHisMO& h = *m_list.at(index);
    const int sign = plSign(h);
    const bool gain = sign >= 0;
    const char* titleKey = h.accountDemo() ? (gain ? "LSK_13_30" : "LSK_13_29") : (gain ? "LSK_13_28" : "LSK_13_27");
    m_titleLab->setText(WQLanguage::localizedStr(QString::fromLatin1(titleKey), {h.contract}));

    const QFont font = textFont();
    auto captionW = [&font](const QString& a, const QString& b) {
        return std::max(NSString_LTABStr::lt_boundingW(a, 17, font), NSString_LTABStr::lt_boundingW(b, 17, font)) + 18;
    };
    const auto& t = theme();
    // Left column: amount and closing price. The caption names the close, so the value is the close
    // ("-" when the notice has none), as in the other closed-order views.
    m_amountTip->setText(lsk("LSK_13_24"));
    m_closePriceTip->setText(lsk("LSK_3_76"));
    const double lw = captionW(m_amountTip->text(), m_closePriceTip->text());
    setFrame(m_amountTip, QRectF(9, 9, lw, 17));
    setFrame(m_closePriceTip, QRectF(9, 35, lw, 17));
    setFrame(m_amountLab, QRectF(9 + lw, 9, 108, 17));
    setFrame(m_closePriceLab, QRectF(9 + lw, 35, 108, 17));
    m_amountLab->setText(u'$' + h.amount_ftm());
    m_closePriceLab->setText(h.closePrice.trimmed().isEmpty() ? QStringLiteral("-") : h.closePrice);
    m_quanIcon->setVisible(h.useJuan());
    if (h.useJuan()) {
        const double x = 9 + lw + NSString_LTABStr::lt_boundingW(m_amountLab->text(), 17, font) + 5;
        setFrame(m_quanIcon, QRectF(x, 9 + (17 - 18) / 2.0, 18, 18));
    }

    // Right column: result and fee.
    const double half = lt_w(m_orderView) / 2 + 3;
    m_plTip->setText(lsk(gain ? "LSK_3_15" : "LSK_3_16"));
    m_feeTip->setText(lsk("LSK_3_49"));
    const double rw = captionW(m_plTip->text(), m_feeTip->text());
    setFrame(m_plTip, QRectF(half, 9, rw, 17));
    setFrame(m_feeTip, QRectF(half, 35, rw, 17));
    setFrame(m_plLab, QRectF(half + rw, 9, 108, 17));
    setFrame(m_feeLab, QRectF(half + rw, 35, 108, 17));
    m_plLab->setText(h.profitLoss_fmt());
    m_plLab->setTextColor(gain ? t.Green_Title() : t.Red_Title());
    m_feeLab->setText(h.fee_ftm());

    // A voucher paid for the order: its loss is the voucher's, shown neutral with an explanation.
    const bool voucherLoss = sign <= 0 && h.useJuan();
    if (voucherLoss) {
        m_plLab->setTextColor(t.Dark_Title());
        if (!m_plBtn) {
            m_plBtn = wq_btnFImg(QRectF(0, 0, 18, 18), QStringLiteral("OV_Icon1"), this, nullptr);
            m_plBtn->setParent(m_orderView);
            m_plBtn->setToolTip(lsk("LSK_3_115"));
        }
        const double x = half + rw + NSString_LTABStr::lt_boundingW(m_plLab->text(), 17, font) + 6;
        setFrame(m_plBtn, QRectF(x, 9 + (17 - 18) / 2.0, 18, 18));
        m_plBtn->show();
    } else if (m_plBtn) {
        m_plBtn->hide();
    }
    for (WQLabel* c : {m_amountTip, m_closePriceTip, m_plTip, m_feeTip})
        c->setTextColor(t.Light_Title());
    for (WQLabel* v : {m_amountLab, m_closePriceLab, m_feeLab})
        v->setTextColor(t.Dark_Title());
}

void QuickStopPushView::reloadPageView()
{
    const bool left = m_curPage >= 2, right = m_curPage < m_allPage;
    m_leftBtn->setEnabled(left);
    m_rightBtn->setEnabled(right);
    const bool night = !theme().isDay();
    auto img = [night](const char* name) {
        QImage i = Resources::image(QString::fromLatin1(name), 2.0);
        return night ? NSImage_LT::lt_changeColor(i, theme().Dark_Title()) : i;
    };
    m_leftBtn->setImage(img(left ? "q_page_sub1" : "q_page_sub0"));
    m_rightBtn->setImage(img(right ? "q_page_add1" : "q_page_add0"));
    m_pageLab->setText(QStringLiteral("%1/%2").arg(m_curPage).arg(m_allPage));
}

void QuickStopPushView::showView()
{
    show();
    raise();
    if (QWidget* c = parentWidget()) animateTo(this, QPointF(c->width() - width(), c->height() - height()));
}

void QuickStopPushView::hideView()
{
    setCurPage(1);
    if (QWidget* c = parentWidget()) animateTo(this, QPointF(c->width() - width() - 9, c->height()));
    hide();
    reqOptionNotifyShowAll();
}

void QuickStopPushView::logoutAction()
{
    // Reporting after the session ended would go without a user; the server lists them again.
    m_reportGuard.invalidate();
    m_reporting = false;
    // The closed orders are the account's that left: none is reported under the next session.
    setList({});
    hide();
}

void QuickStopPushView::reqOptionNotifyShowAll()
{
    if (m_reporting) return;    // one chain at a time; it reads the list as it goes
    // A notice without an id cannot be reported; it leaves the queue so the others still are.
    while (!m_orderIdList.isEmpty() && m_orderIdList.first().isEmpty())
        m_orderIdList.removeFirst();
    if (m_orderIdList.isEmpty()) return;
    reqOptionNotifyShow(m_orderIdList.first());
}

void QuickStopPushView::reqOptionNotifyShow(const QString& orderId)
{
    if (orderId.isEmpty()) return;
    m_reporting = true;
    const auto ticket = m_reportGuard.next(this);
    RequestCenter::reqOptionNotifyShowWithOrderId(orderId, ticket.wrap([this, orderId](const LTResponse& r) {
        m_reporting = false;
        if (!r.success()) return;   // the rest stay until the next close
        m_orderIdList.removeOne(orderId);
        reqOptionNotifyShowAll();
    }));
}

void QuickStopPushView::changeLanguage() { reloadScrollView(); }

void QuickStopPushView::changeThemeColor()
{
    if (!m_pageLab) return;
    const auto& t = theme();
    lt_layerRadius(this, 4, t.White_MainBG());
    setLt_bgColor(m_headView, t.Light_BG());
    m_titleLab->setTextColor(t.Dark_Title());
    m_closeBtn->setImage(Resources::image(t.isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed"), 2.0));
    m_pageLab->setTextColor(t.Dark_Title());
    lt_layerRadius(m_orderView, 4, t.Light_BG());
    reloadPageView();
    reloadScrollView();
}

QString QuickStopPushView::titleText() const { return m_titleLab->text(); }
QString QuickStopPushView::amountText() const { return m_amountLab->text(); }
QString QuickStopPushView::closePriceText() const { return m_closePriceLab->text(); }
QString QuickStopPushView::plCaption() const { return m_plTip->text(); }
QString QuickStopPushView::closePriceCaption() const { return m_closePriceTip->text(); }
QString QuickStopPushView::plText() const { return m_plLab->text(); }
QColor QuickStopPushView::plColor() const { return m_plLab->textColor(); }
QString QuickStopPushView::feeText() const { return m_feeLab->text(); }
QString QuickStopPushView::pageText() const { return m_pageLab->text(); }
bool QuickStopPushView::voucherIconShown() const { return !m_quanIcon->isHidden(); }
bool QuickStopPushView::plHelpShown() const { return m_plBtn && !m_plBtn->isHidden(); }

void QuickStopPushView::mousePressEvent(QMouseEvent* event)
{
    if (parentWidget()) moveGesture(parentWidget()->mapFromGlobal(event->globalPosition()), true);
    LTBaseView::mousePressEvent(event);
}

void QuickStopPushView::mouseMoveEvent(QMouseEvent* event)
{
    if (parentWidget() && (event->buttons() & Qt::LeftButton))
        moveGesture(parentWidget()->mapFromGlobal(event->globalPosition()), false);
}

void QuickStopPushView::moveGesture(const QPointF& point, bool began)
{
    QWidget* c = parentWidget();
    if (!c) return;
    if (began) {
        m_old = point;
        return;
    }
    const QPointF moved = QPointF(pos()) + (point - m_old);
    m_old = point;
    // The whole panel stays inside its container.
    const double x = std::clamp(moved.x(), 0.0, std::max(0.0, double(c->width() - width())));
    const double y = std::clamp(moved.y(), 0.0, std::max(0.0, double(c->height() - height())));
    move(QPoint(int(x), int(y)));
}
