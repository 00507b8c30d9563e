/*
 * Draws a card with an arrow above it, holding a product code, a period button and a chart. The
 * owner hands over the record with setCmo and setCode, places the view with setMousePoint and
 * setTriangleOffsetX, and feeds it fresh prices through setCurArr. A period picked in the menu
 * goes through configMenu, which keeps the button's title, the stored index and the chart in step.
 */
#include "copy/CopySmaillStockView.h"
#include "foundation/Shorthands.h"

#include "chart/view/KLineMenu.h"
#include "chart/windows/PopChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/CopyMo.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <algorithm>

namespace {
constexpr double kArrowW = 38, kArrowH = 20, kInset = 15;
// The card leaves 15 free at the left, right and bottom and 20 at the top for the arrow: a view of
// 400 by 300 would hold a card of 370 by 265.
constexpr double kCardW = CopySmaillStockView::kW - 2 * kInset, kCardH = CopySmaillStockView::kH - kArrowH - kInset;
constexpr double kMenuW = 42;
constexpr double kChartY = 11 + CopySmaillStockView::btnH + 11;
} // namespace

// The position in this list is the period index that configMenu stores and passes to the chart, so
// H1 is 4. Reordering the names would change what a stored index means.
const QStringList& CopySmaillStockView::list()
{
    static const QStringList names{QStringLiteral("M1"), QStringLiteral("M5"), QStringLiteral("M15"), QStringLiteral("M30"),
                                   QStringLiteral("H1"), QStringLiteral("H4"), QStringLiteral("D1"), QStringLiteral("W1")};
    return names;
}

CopySmaillStockView::CopySmaillStockView(QWidget* parent) : LTBaseView(QRectF(0, 0, kW, kH), parent)
{
    setObjectName(QStringLiteral("CopySmaillStockView"));
    m_arrowIcon = new LTBaseIV(this);
    m_arrowIcon->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    NSView_SaveImg::setFrame(m_arrowIcon, QRectF(m_triangleOffsetX, 0, kArrowW, kArrowH));
    m_continerView = new LTBaseView(QRectF(kInset, kArrowH, kCardW, kCardH), this);
    m_continerView->setObjectName(QStringLiteral("continerView"));

    m_codeLab = new WQLabel(QRectF(18, 11, kCardW - 36, btnH), m_continerView);
    m_codeLab->setFont(NSFont_LT::lt_autoBoldFontSize(20));
    m_codeLab->minH = btnH;
    m_menuBtn = new LTPushButton(m_continerView);
    m_menuBtn->setBordered(false);
    m_menuBtn->setImagePosition(LTPushButton::ImageRight);
    m_menuBtn->setAlignment(kTextAlignLeft);
    m_menuBtn->setFont(NSFont_LT::lt_autoFont(16));
    m_menuBtn->setAction([this](QWidget*) { showMenu(); });
    // Its right edge on the code label's right edge.
    NSView_SaveImg::setFrame(m_menuBtn, QRectF(NSView_SaveImg::lt_right(m_codeLab) - kMenuW, 11, kMenuW, btnH));

    m_chart = new PopChartView(m_continerView);
    m_chart->configFrame(QRectF(18, kChartY, kCardW - 36, kCardH - kChartY - 18));

    // Both calls reach into the label, the button and the chart, so they come after these exist.
    changeThemeColor();
    configMenu(PopChartView::storedPeriod());
}

void CopySmaillStockView::setCmo(const std::shared_ptr<CopyMo>& cmo)
{
    m_cmo = cmo;
    m_chart->setCmo(cmo);
}

void CopySmaillStockView::setCode(const QString& code)
{
    m_code = code;
    // An empty code is stored, but the label keeps the text it had.
    if (!code.isEmpty()) m_codeLab->setText(code);
}

void CopySmaillStockView::setCurArr(const QList<std::shared_ptr<CopyMo>>& arr)
{
    m_curArr = arr;
    std::shared_ptr<CopyMo> match;
    // The first record with the same code supplies the prices, whichever published order it
    // belongs to. Without a match, or without a record of its own, the chart gets empty prices and
    // not the last known ones.
    if (m_cmo)
        for (const auto& mo : arr)
            if (mo && mo->code == m_cmo->code) {
                match = mo;
                break;
            }
    m_chart->setCurPric(match ? match->currentPrice : QString());
    m_chart->setBuyPirce(match ? match->buy : QString());
    m_chart->setSellPirce(match ? match->sell : QString());
}

void CopySmaillStockView::setMousePoint(const QPointF& point)
{
    m_mousePoint = point;
    // Centred on the point and 8 below it: a view 400 wide given the point (415, 100) moves to
    // (215, 108).
    move(QPointF(point.x() - kW / 2, point.y() + 8).toPoint());
}

void CopySmaillStockView::setTriangleOffsetX(double x)
{
    m_triangleOffsetX = x;
    NSView_SaveImg::setLt_x(m_arrowIcon, x);
}

void CopySmaillStockView::configMenu(int idx)
{
    // An index outside the list is brought back into it, so -1 becomes 0 and 9 becomes 7, and the
    // title look-up below stays in range.
    m_curIdx = std::clamp(idx, 0, int(list().size()) - 1);
    NSUserDefaults_LT::lt_setObj(m_curIdx, QStringLiteral("UDK_CTInterval_SelIdx"));
    m_menuBtn->setTitle(list().at(m_curIdx));
    m_chart->changeTimeIndicator(m_curIdx);
}

void CopySmaillStockView::showMenu()
{
    // Each opening builds a new menu, so the previous one is closed first.
    if (m_kmenu) m_kmenu->show(false);
    auto* menu = new KLineMenu(m_continerView);
    m_kmenu = menu;
    menu->setTyp(0);
    menu->setCellH(36);
    menu->setMaxCount(5);
    const QRectF b = NSView_SaveImg::frame(m_menuBtn);
    menu->configCVRect(QRectF(b.x() - kInset - 4, b.bottom() + 6, b.width() + 17, 0));
    QVariantList rows;
    for (const QString& name : list()) rows << name;
    menu->configDatas(rows);
    menu->setIdx(0);
    menu->configBorder();
    menu->selIdxBlock = [this](int idx, const QVariant&) { configMenu(idx); };
    menu->show(true);
}

void CopySmaillStockView::changeThemeColor()
{
    const bool day = theme().isDay();
    const qreal dpr = devicePixelRatioF();
    NSView_SaveImg::setLt_bgColor(m_continerView, theme().White_BtnBG());
    NSView_SaveImg::lt_layerShadowOffset(m_continerView, QSizeF(1, 2), QColor(0, 0, 0, day ? 38 : 204), 8);
    m_codeLab->setTextColor(theme().Dark_Title());
    m_menuBtn->setContentTintColor(theme().Dark_Title());
    m_menuBtn->setImage(Resources::image(day ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), dpr));
    // The arrow takes the card's colour so the two read as one shape.
    m_arrowIcon->setImage(NSImage_LT::lt_changeColor(Resources::image(day ? QStringLiteral("whiteArrow") : QStringLiteral("b_whiteArrow"), dpr), theme().White_BtnBG()));
    m_chart->changeThemeColor();
    // An open menu is closed, not recoloured; the next showMenu builds one in the new theme.
    if (m_kmenu) m_kmenu->show(false);
    NSView_SaveImg::lt_layerBorderColor(m_chart, day ? QColor(222, 226, 235) : QColor(74, 80, 89), 1);
}
