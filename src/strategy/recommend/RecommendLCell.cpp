#include "strategy/recommend/RecommendLCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Strategy.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel2.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QMouseEvent>

#include <algorithm>

namespace {
// "LSK_3_5" reads Sell and "LSK_3_4" Buy: each title stands over its own price.
const char* const kTitleKeys[] = {"LSK_3_39", "LSK_2_2", "LSK_2_203", "LSK_3_5", "LSK_3_4"};

} // namespace

RecommendLCell::RecommendLCell(const QRectF& frame, QWidget* parent) : RecommendRow(frame, parent, QStringLiteral("RecommendLCell"))
{
    cvx = 18;
    makeLabels(labs);
}

RecommendLCell::ColumnTexts RecommendLCell::shownTexts(const HotProductMO& mo)
{
    const bool up = mo.rising();
    return {mo.name, up ? QStringLiteral("+") + mo.margin : mo.margin, up ? QStringLiteral("+") + mo.mp : mo.mp, mo.sell, mo.buy};
}

RecommendLCell::ColumnTexts RecommendLCell::titleTexts()
{
    ColumnTexts t;
    for (int i = 0; i < 5; ++i) t[i] = WQLanguage::ltLocalizedStr(QLatin1String(kTitleKeys[i]));
    return t;
}

void RecommendLCell::setColumnTexts(const ColumnTexts& widest)
{
    if (widest == m_widest) return;
    m_widest = widest;
    configLayout();
}

void RecommendLCell::configLayout()
{
    const double w = width();
    NSView_SaveImg::setFrame(box, QRectF(0, 0, w, vh));
    // A row told nothing of its list fits at least the titles and its own texts; a row of a list
    // keeps the list's columns, and a live price grown past them takes a smaller font in its label.
    ColumnTexts widest = m_widest;
    const bool toldOfList = std::any_of(m_widest.begin(), m_widest.end(), [](const QString& t) { return !t.isEmpty(); });
    const ColumnTexts titles = titleTexts();
    const ColumnTexts own = m_tipCell || !m_mo || toldOfList ? titles : shownTexts(*m_mo);
    const QFontMetricsF usual(NSFont_LT::lt_autoFont(16));
    for (int i = 0; i < 5; ++i)
        for (const QString& t : {titles[i], i == 0 ? QString() : own[i]})
            if (usual.horizontalAdvance(t) > usual.horizontalAdvance(widest[i])) widest[i] = t;
    const double equal = (w - 2 * cvx - 4 * mar) / 5;
    const double usualWidths[] = {equal, equal, equal, equal, equal};
    const ColumnPlan plan = planColumns(w, widest, usualWidths, cvx, mar, 0);
    m_font = plan.font;
    double x = plan.inset;
    for (int i = 0; i < 5; ++i) {
        const double labW = std::max(0.0, plan.widths[i]);
        NSView_SaveImg::setFrame(labs[i], QRectF(x, 0, labW, vh));
        x += labW + plan.gap;
    }
    for (int i = 0; i < 5; ++i) {
        if (i == 0 && m_mo && !m_tipCell) showName();
        else fitLabel(labs[i], m_font);
    }
}

void RecommendLCell::showName()
{
    // One line in the row (a second would not fit its height): the row's font a little smaller where
    // that holds the whole name, else the row's font with the name cut with an ellipsis and whole in
    // the tooltip.
    WQLabel2* lab = labs[0];
    const QString& name = m_mo->name;
    const double room = std::max(0.0, lab->width() - 1.0);
    QFont font = NSFont_LT::steppedToFit(m_font, name, room);
    if (QFontMetricsF(font).horizontalAdvance(name) > room) font = m_font;
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideRight, room);
    lab->setFont(font);
    lab->setText(shown);
    lab->setToolTip(shown == name ? QString() : name);
}

void RecommendLCell::setTipCell(bool tip)
{
    m_tipCell = tip;
    if (tip) confitTextTip();
}

void RecommendLCell::confitTextTip()
{
    const ColumnTexts titles = titleTexts();
    for (int i = 0; i < 5; ++i) labs[i]->setText(titles[i]);
    configLayout();
}

void RecommendLCell::bindData(const std::any& data)
{
    const auto* mo = std::any_cast<HotProductMO::Ptr>(&data);
    if (!mo || !*mo) return;
    m_mo = *mo;
    // The prices are the list's snapshot: they change with the list's next reply, not with the quotes.
    showData();
}

void RecommendLCell::showData()
{
    configTextColor();
    const auto& theme = DayNightThemeManager::sharedData();
    const ColumnTexts texts = shownTexts(*m_mo);
    for (int i = 1; i < 5; ++i) labs[i]->setText(texts[i]);
    configLayout();
    const QColor c = m_mo->rising() ? theme.Green_Title() : theme.Red_Title();
    for (int i = 1; i < 5; ++i) labs[i]->setTextColor(c);
    checkShowBgColor();
}

QString RecommendLCell::get_CurCode() const { return m_mo ? m_mo->contract : QString(); }

bool RecommendLCell::isSelCode() const
{
    const QString code = get_CurCode();
    return !code.isEmpty() && code == LTPublicData::sharedData().hotSelCode;
}

void RecommendLCell::checkShowBgColor()
{
    m_rowColor = isSelCode() ? selBgColor() : norBgColor();
    NSView_SaveImg::setLt_bgColor(this, m_rowColor);
    setBoxColor(m_rowColor);
}

void RecommendLCell::enterEvent(QEnterEvent* event)
{
    RecommendRow::enterEvent(event);
    setBoxColor(enterBgColor());
}

void RecommendLCell::leaveEvent(QEvent* event)
{
    RecommendRow::leaveEvent(event);
    setBoxColor(isSelCode() ? selBgColor() : norBgColor());
}

void RecommendLCell::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_tipCell || !m_mo || isSelCode()) return;
    LTPublicData::sharedData().hotSelCode = m_mo->contract;
    checkShowBgColor();
    NotificationCenter::defaultCenter().post(NFCK_CL_ReloadTableLeft);
}

void RecommendLCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (m_tipCell || !m_mo || m_mo->contract.isEmpty()) return;
    qInfo() << "Hot - mouseDown22";
    NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, m_mo->contract);
}
