#include "copy/CopyHoldView.h"
#include "foundation/Shorthands.h"

#include "copy/CopyHoldCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTThemeScrollBar.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr double kCardX = 15, kCardW = CopyHoldView::kW - 30, kRowH = CopyHoldCell::kRowH;

void fill(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

CopyHoldView::CopyHoldView(bool triangleDownCenter, QWidget* parent)
    : LTBaseView(QRectF(0, 0, kW, kMaxH), parent), m_down(triangleDownCenter)
{
    setObjectName(QStringLiteral("CopyHoldView"));
    const double cardH = kMaxH - kArrowH - 15;
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("continerView"));
    m_card->setGeometry(QRectF(kCardX, m_down ? 1 : kArrowH, kCardW, cardH).toRect());
    m_arrow = new LTBaseIV(this);
    m_arrow->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    m_arrow->setGeometry(QRectF((kW - kArrowW) / 2, m_down ? NSView_SaveImg::lt_bottom(m_card) : 0, kArrowW, kArrowH).toRect());
    m_scrollView = new QScrollArea(m_card);
    LTThemeScrollBar::install(m_scrollView);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_document = new QWidget;
    m_scrollView->setWidget(m_document);
    layoutHeights();
    changeThemeColor();
}

CopyHoldCell* CopyHoldView::rowAt(qsizetype index) const { return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr; }

void CopyHoldView::setMo(const std::shared_ptr<CopyMo>& mo)
{
    m_mo = mo;
    if (!mo || mo->code.isEmpty()) return;
    m_code = mo->code;
    m_list.clear();
    for (const auto& h : LTPublicData::sharedData().holds)
        if (h && QString::number(h->copyId) == mo->orderId) m_list.append(h);
    reloadRows();
}

void CopyHoldView::setMousePoint(const QPointF& point)
{
    m_mousePoint = point;
    const double x = point.x() - width() / 2;
    const double y = m_down ? point.y() - height() : point.y() + 8;
    move(QPointF(x, y).toPoint());
}

void CopyHoldView::removeHoldWithOid(const QString& orderId)
{
    if (!orderId.isEmpty()) {
        for (qsizetype i = 0; i < m_list.size(); ++i) {
            if (m_list.at(i) && m_list.at(i)->orderId == orderId) {
                m_list.removeAt(i);
                break;
            }
        }
    }
    reloadRows();
    if (m_list.isEmpty()) hide();
}

void CopyHoldView::reloadRows()
{
    // A few row widgets, reused: a published order is copied into a handful of positions at most.
    while (m_rows.size() < m_list.size()) {
        auto* row = new CopyHoldCell(m_document);
        row->closeOrderAction = [this](const QString& orderId) {
            TrackManager::track(QStringLiteral("11_7_6"));
            removeHoldWithOid(orderId);
        };
        m_rows.append(row);
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        CopyHoldCell* row = m_rows.at(i);
        const bool used = i < m_list.size();
        row->setVisible(used);
        if (!used) continue;
        row->setRow(i);
        row->setGeometry(QRectF(0, double(i) * kRowH, kCardW, kRowH).toRect());
        row->bindHold(m_list.at(i));
    }
    layoutHeights();
}

void CopyHoldView::layoutHeights()
{
    const double rows = double(m_list.size());
    double cardH = 0;
    if (m_down) {
        cardH = qMin(kRowH * rows + 27, kMaxH);
        NSView_SaveImg::setLt_h(m_card, cardH);
        NSView_SaveImg::setLt_y(m_arrow, NSView_SaveImg::lt_bottom(m_card) - 0.5);
        NSView_SaveImg::setLt_h(this, NSView_SaveImg::lt_bottom(m_card) + kArrowH);
    } else {
        const double viewH = qMin(kArrowH + kRowH * rows + 27 + 15, kMaxH);
        cardH = viewH - kArrowH - 15;
        NSView_SaveImg::setLt_h(this, viewH);
        NSView_SaveImg::setLt_h(m_card, cardH);
    }
    m_scrollView->setGeometry(QRectF(0, 14, kCardW, qMax(0.0, cardH - 27)).toRect());
    m_document->resize(int(kCardW), int(qMax(kRowH * rows, 1.0)));
}

void CopyHoldView::changeThemeColor()
{
    const bool day = theme().isDay();
    NSView_SaveImg::lt_layerRadius(m_card, 4, theme().White_MainBG());
    NSView_SaveImg::lt_layerShadowOffset(m_card, QSizeF(1, 2), QColor(0, 0, 0, day ? 38 : 204), 8);
    fill(m_scrollView, theme().White_MainBG());
    fill(m_scrollView->viewport(), theme().White_MainBG());
    fill(m_document, theme().White_MainBG());
    const QString name = m_down ? QStringLiteral("whiteArrow1") : QStringLiteral("whiteArrow");
    QImage arrow = Resources::image(day ? name : QStringLiteral("b_") + name, devicePixelRatioF());
    if (!day) arrow = NSImage_LT::lt_changeColor(arrow, theme().White_MainBG());
    m_arrow->setImage(arrow);
    for (CopyHoldCell* row : m_rows)
        if (row->isVisible()) row->bindHold(row->mo());
}
