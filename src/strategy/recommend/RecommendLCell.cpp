#include "strategy/recommend/RecommendLCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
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

void RecommendLCell::configLayout()
{
    const double w = width();
    NSView_SaveImg::setFrame(box, QRectF(0, 0, w, vh));
    const double labW = std::max(0.0, (w - 2 * cvx - 4 * mar) / 5);
    for (int i = 0; i < 5; ++i) NSView_SaveImg::setFrame(labs[i], QRectF(cvx + i * (labW + mar), 0, labW, vh));
    if (m_mo && !m_tipCell) showName();
}

void RecommendLCell::showName()
{
    // One line in the row (a second would not fit its height): the row's font a little smaller where
    // that holds the whole name, else the row's font with the name cut with an ellipsis and whole in
    // the tooltip.
    WQLabel2* lab = labs[0];
    const QString& name = m_mo->name;
    const double room = std::max(0.0, lab->width() - 1.0);
    QFont font = NSFont_LT::steppedToFit(NSFont_LT::lt_autoFont(16), name, room);
    if (QFontMetricsF(font).horizontalAdvance(name) > room) font = NSFont_LT::lt_autoFont(16);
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
    for (int i = 0; i < 5; ++i) labs[i]->setText(WQLanguage::ltLocalizedStr(QLatin1String(kTitleKeys[i])));
}

void RecommendLCell::bindData(const std::any& data)
{
    const auto* mo = std::any_cast<HotProductMO::Ptr>(&data);
    if (!mo || !*mo) return;
    m_mo = *mo;
    // The row's prices follow the live quotes of its own product while it is shown.
    if (m_quotes.code() != m_mo->contract)
        m_quotes.observe(this, m_mo->contract, [this](const std::shared_ptr<QuotationMO>& quote) { updateQuote(quote); });
    showData();
}

void RecommendLCell::updateQuote(const std::shared_ptr<QuotationMO>& quote)
{
    if (!m_mo || !quote || quote->code != m_mo->contract) return;
    if (!quote->sell.isEmpty()) m_mo->sell = quote->sell;
    if (!quote->buy.isEmpty()) m_mo->buy = quote->buy;
    if (!quote->margin.isEmpty()) m_mo->margin = quote->margin;
    if (!quote->mp.isEmpty()) m_mo->mp = quote->mp;
    showData();
}

void RecommendLCell::showData()
{
    configTextColor();
    const auto& theme = DayNightThemeManager::sharedData();
    showName();
    const bool up = m_mo->rising();
    labs[1]->setText(up ? QStringLiteral("+") + m_mo->margin : m_mo->margin);
    labs[2]->setText(up ? QStringLiteral("+") + m_mo->mp : m_mo->mp);
    labs[3]->setText(m_mo->sell);
    labs[4]->setText(m_mo->buy);
    const QColor c = up ? theme.Green_Title() : theme.Red_Title();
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
