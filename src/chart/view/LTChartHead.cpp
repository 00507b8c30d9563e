#include "chart/view/LTChartHead.h"

#include "chart/view/AskBidView2.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/QuotationMO.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

const char* const kPeriodTitles[] = {"M1", "M5", "M15", "M30", "H1", "H4", "D1", "W1"};
constexpr double kPeriodW = 34, kNumW = 22, kZoomW = 22, kRowY = 8, kRowH = 20, kRight = 12;

QString timeKey(uint style)
{
    return style == 2 ? QStringLiteral("UDK_CTInterval_SelIdx_Newbie") : QStringLiteral("UDK_CTInterval_SelIdx");
}
QString numKey(uint style)
{
    return style == 2 ? QStringLiteral("UDK_SelectChart_Number_Newbie") : QStringLiteral("UDK_SelectChart_Number");
}
int storedInt(const QString& key, int lo, int hi, int fallback)
{
    bool ok = false;
    const qint64 v = NSUserDefaults_LT::lt_objFoKey(key).toLongLong(&ok);
    return ok && v >= lo && v <= hi ? int(v) : fallback;
}
} // namespace

LTChartHead::LTChartHead(QWidget* parent) : LTChartBaseView(parent)
{
    m_sellBuyView2 = new AskBidView2(QRectF(0, 0, 360, kRowH), this);
    m_timeInd = currentTimeInd(m_style);
    m_chartNum = currentChartNumType(m_style);
}

void LTChartHead::setChartStyle(uint style)
{
    m_style = style;
    m_sellBuyView2->setCanClick(style != 2);
    m_timeInd = currentTimeInd(style);
    m_chartNum = currentChartNumType(style);
    update();
}

int LTChartHead::currentChartNumType(uint style)
{
    const QString seeded = QStringLiteral("UDK_CNNum_DefSet");
    if (NSUserDefaults_LT::lt_objFoKey(seeded).isNull()) {
        NSUserDefaults_LT::lt_setObj(qint64(2), numKey(0));
        NSUserDefaults_LT::lt_setObj(qint64(0), numKey(2));
        NSUserDefaults_LT::lt_setObj(true, seeded);
    }
    return storedInt(numKey(style), 0, 2, style == 2 ? 0 : 2);
}

int LTChartHead::currentTimeInd(uint style) { return storedInt(timeKey(style), 0, 7, 0); }

void LTChartHead::changeMO(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    m_sellBuyView2->setMo(mo);
    if (mo) {
        m_quotes.observe(this, mo->code, [this](const std::shared_ptr<QuotationMO>& quote) {
            if (quote && m_mo && quote->onlyKey() == m_mo->onlyKey()) m_sellBuyView2->setMo(quote);
        });
    }
    update();
}

void LTChartHead::changeTimeInd(int n)
{
    if (n < 0 || n > 7) return;
    m_timeInd = n;
    NSUserDefaults_LT::lt_setObj(qint64(n), timeKey(m_style));
    update();
    if (changeChartTimeInd) changeChartTimeInd(n);
}

void LTChartHead::changeChartNumType(int n)
{
    if (n < 0 || n > 2) return;
    m_chartNum = n;
    NSUserDefaults_LT::lt_setObj(qint64(n), numKey(m_style));
    update();
    if (changeChartNum) changeChartNum(n);
}

void LTChartHead::setShowPrice(bool show)
{
    m_showPrice = show;
    layoutPrices();
}

void LTChartHead::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    layoutPrices();
}

void LTChartHead::layoutPrices()
{
    // Under the name row, 12 points below the name.
    m_sellBuyView2->setGeometry(QRectF(0, kRowY + kRowH + 12, 360, kRowH).toRect());
    m_sellBuyView2->setVisible(m_showPrice);
    update();
}

void LTChartHead::changeLanguage() { m_sellBuyView2->changeLanguage(); }

void LTChartHead::changeThemeColor()
{
    m_sellBuyView2->changeThemeColor();
    update();
}

QRectF LTChartHead::zoomRect(bool zoomIn) const
{
    const double x = width() - kRight - 2 * kZoomW - 4;
    return QRectF(zoomIn ? x + kZoomW + 4 : x, kRowY, kZoomW, kRowH);
}

QRectF LTChartHead::chartNumRect(int n) const
{
    const double x = zoomRect(false).x() - 16 - 3 * kNumW;
    return QRectF(x + n * kNumW, kRowY, kNumW, kRowH);
}

QRectF LTChartHead::periodRect(int i) const
{
    const double x = chartNumRect(0).x() - 16 - 8 * kPeriodW;
    return QRectF(x + i * kPeriodW, kRowY, kPeriodW, kRowH);
}

void LTChartHead::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    p.fillRect(QRectF(0, height() - 1, width(), 1), theme().Line_BG());
    if (m_mo) {
        const QFont nameFont = NSFont_LT::lt_autoMediumFontSize(18);
        p.setFont(nameFont);
        p.setPen(theme().Dark_Title());
        const QString name = m_mo->name.isEmpty() ? m_mo->code : m_mo->name;
        p.drawText(QRectF(12, kRowY, 200, kRowH), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
        const double nameW = p.fontMetrics().horizontalAdvance(name);
        p.setFont(NSFont_LT::lt_autoFont(13));
        p.setPen(theme().Light_Title());
        p.drawText(QRectF(12 + nameW + 8, kRowY, 220, kRowH), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_mo->webName);
    }
    p.setRenderHint(QPainter::Antialiasing);
    auto button = [&](const QRectF& r, const QString& title, bool selected) {
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme().Light1_BG());
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
        }
        p.setPen(selected ? theme().Blue_Title() : theme().Medium_Title());
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, title);
    };
    p.setFont(NSFont_LT::lt_autoFont(14));
    for (int i = 0; i < 8; ++i) button(periodRect(i), QString::fromLatin1(kPeriodTitles[i]), i == m_timeInd);
    for (int n = 0; n < 3; ++n) button(chartNumRect(n), QString::number(n), n == m_chartNum);
    p.setFont(NSFont_LT::lt_autoMediumFontSize(18));
    button(zoomRect(false), QStringLiteral("−"), false);
    button(zoomRect(true), QStringLiteral("+"), false);
}

void LTChartHead::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    for (int i = 0; i < 8; ++i)
        if (periodRect(i).contains(pos)) return changeTimeInd(i);
    for (int n = 0; n < 3; ++n)
        if (chartNumRect(n).contains(pos)) return changeChartNumType(n);
    if (zoomRect(true).contains(pos) && zoomBlock) return zoomBlock(true);
    if (zoomRect(false).contains(pos) && zoomBlock) return zoomBlock(false);
}
