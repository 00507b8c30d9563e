/*
 * Draws a coloured strip with one centred line of text and opens a web page when pressed. bindMO
 * stores the banner and composes the title once; painting then reuses that title, and
 * changeLanguage composes it again from the same banner. Type and status together choose the text
 * and the tracking event, while the type alone sets the colour and the icon. The widget starts
 * hidden, and showing it is left to its owner.
 */
#include "shell/TopContentBar.h"
#include "foundation/Shorthands.h"

#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "web/WebWindow.h"

#include <QUrl>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double kImgW = 16;
QFont titleFont() { return NSFont_LT::lt_autoMediumFontSize(16); }
const char* byStatus(long long status, const char* const keys[6])
{
    // Status 1 to 6 maps to index 0 to 5; any other value, such as 0 or 7, gives null, and the
    // caller then uses an empty text.
    return (status >= 1 && status <= 6) ? keys[status - 1] : nullptr;
}
} // namespace

TopContentBar::Banner TopContentBar::Banner::fromDict(const QVariantMap& d)
{
    Banner b;
    // A missing or non-numeric entry becomes 0, a type for which configText leaves the title
    // empty.
    b.type = d.value(QStringLiteral("type")).toLongLong();
    b.status = d.value(QStringLiteral("status")).toLongLong();
    b.url = d.value(QStringLiteral("url")).toString();
    b.profileTaskAmount = d.value(QStringLiteral("profileTaskAmount")).toString();
    return b;
}

TopContentBar::TopContentBar(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("TopContentBar"));
    setCursor(Qt::PointingHandCursor);
    hide();
}

void TopContentBar::bindMO(const Banner& mo)
{
    m_mo = mo;
    configText();
    update();
}

QColor TopContentBar::bgColorForType(long long type)
{
    switch (type) {
    case 0: return QColor(Qt::white);
    case 1: return QColor(0x33, 0xAC, 0xFF);
    case 2: return QColor(0x89, 0x4A, 0xFF);
    case 3: return QColor(0xFF, 0x9A, 0x00);
    case 4: return QColor(0x4A, 0x71, 0xFF);
    // An invalid colour tells paintEvent to leave the background unpainted.
    default: return QColor();
    }
}

QString TopContentBar::startIconName() const { return QStringLiteral("TCB_Icon%1").arg(m_mo.type); }

void TopContentBar::configText()
{
    // Indexed by status minus 1, so status 4 of type 2 reads the fourth key, "LSK_16_2".
    static const char* const type2[6] = {"LSK_16_1", "LSK_16_10", "LSK_16_11", "LSK_16_2", "LSK_16_10", "LSK_16_11"};
    static const char* const type3[6] = {"LSK_16_7", "LSK_16_10", "LSK_16_11", "LSK_16_8", "LSK_16_10", "LSK_16_11"};
    QString main, suffix;
    switch (m_mo.type) {
    case 1:
        main = LTPublicData::sharedData().isNoWelfare ? lsk("LSK_16_17")
                                                      : WQLanguage::localizedStr(QStringLiteral("LSK_16_3"), {m_mo.profileTaskAmount});
        suffix = lsk("LSK_16_6");
        break;
    case 2:
    case 3: {
        const char* key = byStatus(m_mo.status, m_mo.type == 2 ? type2 : type3);
        main = key ? lsk(key) : QString();
        suffix = lsk("LSK_16_5");
        break;
    }
    case 4:
        // Status 4 has its own text and the other values from 1 to 6 share one. Outside that range
        // only the suffix remains in the title.
        main = (m_mo.status >= 1 && m_mo.status <= 6) ? lsk(m_mo.status == 4 ? "LSK_16_12" : "LSK_16_9") : QString();
        suffix = lsk("LSK_16_5");
        break;
    default:
        // With an empty title, paintEvent stops after the background and draws neither text nor
        // icons.
        m_title.clear();
        return;
    }
    m_title = main + QStringLiteral("     ") + suffix;
}

// Pairs without an event, such as type 2 with status 2, return an empty string, and btnAction then
// records nothing.
QString TopContentBar::trackEvent(long long type, long long status)
{
    switch (type) {
    case 1: return QStringLiteral("10_9_1");
    case 2:
        switch (status) {
        case 1: return QStringLiteral("10_9_2");
        case 4: return QStringLiteral("10_9_3");
        case 5: return QStringLiteral("10_9_4");
        case 6: return QStringLiteral("10_9_5");
        }
        break;
    case 3:
        if (status == 1) return QStringLiteral("10_9_6");
        if (status == 4) return QStringLiteral("10_9_7");
        break;
    case 4:
        if (status == 1) return QStringLiteral("10_9_8");
        if (status == 4) return QStringLiteral("10_9_9");
        break;
    }
    return QString();
}

QString TopContentBar::clickUrl() const
{
    QString url = m_mo.url;
    if (m_mo.type == 1) {
        // The separator depends on whether the address already has a query: "page" becomes
        // "page?dialogtype=6", and "page?a=1" becomes "page?a=1&dialogtype=6". The next flag can
        // always use "&", because a query exists by then.
        url += (url.contains(QLatin1Char('?')) ? QStringLiteral("&dialogtype=6") : QStringLiteral("?dialogtype=6"));
        if (LTPublicData::sharedData().isNoWelfare) url += QStringLiteral("&noWelfareFlag=1");
    }
    return url;
}

void TopContentBar::btnAction()
{
    const QString event = trackEvent(m_mo.type, m_mo.status);
    // Recorded before the address is checked, so a press counts even when no page opens.
    if (!event.isEmpty()) TrackManager::track(event);
    // Only web pages open; the web window gives the user's identity to trusted hosts alone.
    if (WebWindow::isWebScheme(QUrl(clickUrl().trimmed(), QUrl::StrictMode))) WindowCenter::webWindowWithUrl(clickUrl(), lsk("LSK_1_21"));
}

void TopContentBar::changeLanguage()
{
    configText();
    update();
}

void TopContentBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bg = bgColorForType(m_mo.type);
    if (bg.isValid()) p.fillRect(rect(), bg);
    if (m_title.isEmpty()) return;
    p.setFont(titleFont());
    // Measured with the same font that draws the text, because both icons are placed from this
    // width.
    const double tw = QFontMetricsF(titleFont()).horizontalAdvance(m_title);
    const QRectF text((width() - tw) / 2.0, 0, tw, height());
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignCenter, m_title);
    const double dpr = devicePixelRatioF();
    const QPixmap start = Resources::pixmap(startIconName(), dpr);
    // With a width of 400 and a text of 200, the text spans 100 to 300, this icon 81 to 97 and the
    // trailing one 300 to 316. A missing image is skipped without moving the text.
    if (!start.isNull()) p.drawPixmap(QRectF(text.left() - 3 - kImgW, (height() - kImgW) / 2, kImgW, kImgW), start, QRectF(start.rect()));
    const QPixmap go = Resources::pixmap(QStringLiteral("TCB_Go"), dpr);
    if (!go.isNull()) p.drawPixmap(QRectF(text.right(), (height() - kImgW) / 2, kImgW, kImgW), go, QRectF(go.rect()));
}

void TopContentBar::mousePressEvent(QMouseEvent* event)
{
    // Accepted so that the press does not also reach the parent widget.
    event->accept();
    btnAction();
}
