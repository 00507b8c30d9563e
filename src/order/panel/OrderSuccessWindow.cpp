#include "order/panel/OrderSuccessWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "order/panel/OrderSuccessMO.h"
#include "shell/SchemeCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
constexpr double kMargin = 30;

LTPushButton* label(QWidget* parent, const QFont& font)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    return b;
}

double textHeight(const QString& text, const QFont& font, double width)
{
    if (text.isEmpty()) return QFontMetricsF(font).height();
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, text).height();
}

LTAttributedString twoPart(const QString& head, const QFont& headFont, const QString& tail, const QFont& tailFont, const QColor& color)
{
    LTTextAttributes a;
    a.font = headFont;
    a.foregroundColor = color;
    LTParagraphStyle centred;
    centred.alignment = kTextAlignCenter;
    a.paragraphStyle = centred;
    LTAttributedString s(head + tail, a);
    LTTextAttributes small;
    small.font = tailFont;
    if (!tail.isEmpty()) s.addAttributes({head.size(), tail.size()}, small);
    return s;
}
} // namespace

OrderSuccessWindow::OrderSuccessWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_W = contentRect.width();
    changeTitleBarH32();
    QWidget* c = continerView;
    m_titLab = label(c, NSFont_LT::lt_autoMediumFontSize(18));
    m_titLab->setGeometry(int(kMargin), 18, int(m_W - 60), 19);
    m_priceLab = label(c, NSFont_LT::lt_autoFont(14));
    m_priceLab->setGeometry(int(kMargin), 18 + 19 + 6, int(m_W - 60), 15);
    m_lineView = new QWidget(c);
    m_lineView->setGeometry(int(kMargin), m_priceLab->geometry().bottom() + 1 + 12, int(m_W - 60), 1);
    m_jlLab = new WQLabel(QRectF(kMargin, NSView_SaveImg::lt_bottom(m_lineView) + 12, m_W - 60, 17), c);
    m_jlLab->setFont(NSFont_LT::lt_autoFont(16));
    m_jlLab->setTextAlignment(kTextAlignCenter);
    configText();
    changeThemeColor();
}

OrderSuccessWindow* OrderSuccessWindow::getTipWindow()
{
    return qobject_cast<OrderSuccessWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderSuccessWindow")));
}

OrderSuccessWindow* OrderSuccessWindow::showWindow(const std::shared_ptr<OrderSuccessMO>& mo)
{
    OrderSuccessWindow* w = getTipWindow();
    if (!w) w = new OrderSuccessWindow(QRectF(0, 0, 330, 290));
    w->setMo(mo);
    w->showing = true;
    w->showAction();
    return w;
}

void OrderSuccessWindow::setMo(const std::shared_ptr<OrderSuccessMO>& mo)
{
    m_mo = mo;
    createQuanView();
    configMO();
}

void OrderSuccessWindow::createQuanView()
{
    m_hasAward = m_mo && NSString_LTABStr::lt_notemptyString(m_mo->credit);
    QWidget* c = continerView;
    delete m_quanBg;
    m_quanBg = new QWidget(c);
    m_quanBg->setObjectName(QStringLiteral("quanBg"));
    m_quanBg->setGeometry(int(kMargin), int(NSView_SaveImg::lt_bottom(m_jlLab) + 12), int(m_W - 60), 111);
    m_quanLab = label(m_quanBg, NSFont_LT::lt_autoBoldFontSize(20));
    m_quanLab->setGeometry(int(kMargin), 18, int(m_W - 120), 17);
    m_changeBtn = label(m_quanBg, NSFont_LT::lt_autoFont(14));
    m_changeBtn->setObjectName(QStringLiteral("changeBtn"));
    m_changeBtn->setGeometry(51, 18 + 17 + 9, int(m_W - 60 - 102), 30);
    m_changeBtn->setAction([this](QWidget*) { changeActon(); });
    m_quanSubLab = new WQLabel(QRectF(kMargin, 44 + 30 + 6, m_W - 120, 12), m_quanBg);
    m_quanSubLab->setFont(NSFont_LT::lt_autoFont(14));
    m_quanSubLab->setTextAlignment(kTextAlignCenter);
    if (m_hasAward && !m_awardBg) {
        m_awardBg = new QWidget(c);
        m_awardBg->setObjectName(QStringLiteral("awardBg"));
        m_awardLab = label(m_awardBg, NSFont_LT::lt_autoBoldFontSize(24));
        m_awardLab->setGeometry(int(kMargin), 19, int(m_W - 120), 20);
        m_awardSubLab = label(m_awardBg, NSFont_LT::lt_autoFont(14));
        m_awardSubLab->setGeometry(int(kMargin), 19 + 20 + 12, int(m_W - 120), 12);
    }
    if (m_awardBg) {
        m_awardBg->setGeometry(int(kMargin), int(NSView_SaveImg::lt_bottom(m_quanBg) + 12), int(m_W - 60), 83);
        m_awardBg->setVisible(m_hasAward);
    }
    m_quanBg->show();
    changeWindowH((m_hasAward ? NSView_SaveImg::lt_bottom(m_awardBg) : NSView_SaveImg::lt_bottom(m_quanBg)) + 30 + 24);
    changeThemeColor();
}

QString OrderSuccessWindow::priceText() const { return m_mo ? QStringLiteral("%1@%2").arg(m_mo->code, m_mo->createPrice) : QString(); }

QString OrderSuccessWindow::quanText() const
{
    if (!m_mo) return QString();
    const auto& t = m_mo->treasure;
    if (t && t->isLimit) return lsk("LSK_3_176");
    return QStringLiteral("%1   %2").arg(t ? t->voucherNum : QString(), lsk("LSK_3_173"));
}

QString OrderSuccessWindow::awardText() const
{
    if (!m_mo || !m_hasAward) return QString();
    return QStringLiteral("%1  %2").arg(QStringLiteral("+$") + m_mo->credit, lsk("LSK_3_25"));
}

void OrderSuccessWindow::configMO()
{
    if (!m_mo || !m_quanBg) return;
    const QColor pink(0xEA, 0x59, 0x92), orange(0xF1, 0x81, 0x00);
    m_priceLab->setTitle(priceText());
    const auto& t = m_mo->treasure;
    if (t && t->isLimit) {
        m_quanLab->setAttributedTitle(twoPart(QString(), NSFont_LT::lt_autoFont(14), lsk("LSK_3_176"), NSFont_LT::lt_autoFont(14), pink));
    } else {
        const QString head = QStringLiteral("%1   ").arg(t ? t->voucherNum : QString());
        m_quanLab->setAttributedTitle(twoPart(head, NSFont_LT::lt_autoBoldFontSize(20), lsk("LSK_3_173"), NSFont_LT::lt_autoFont(14), pink));
    }
    m_changeBtn->setTitle(lsk("LSK_3_174"));
    m_quanSubLab->setText(t ? t->prizeDescribe : QString());
    const double subH = textHeight(m_quanSubLab->text(), NSFont_LT::lt_autoFont(14), m_W - 120);
    NSView_SaveImg::setLt_h(m_quanSubLab, subH);
    NSView_SaveImg::setLt_h(m_quanBg, NSView_SaveImg::lt_bottom(m_quanSubLab) + 19);
    if (m_hasAward) {
        const QString amount = QStringLiteral("+$") + m_mo->credit;
        m_awardLab->setAttributedTitle(twoPart(amount + QStringLiteral("  "), NSFont_LT::lt_autoBoldFontSize(24), lsk("LSK_3_25"),
                                               NSFont_LT::lt_autoFont(14), orange));
        m_awardSubLab->setTitle(lsk("LSK_3_181"));
        NSView_SaveImg::setLt_y(m_awardBg, NSView_SaveImg::lt_bottom(m_quanBg) + 12);
        changeWindowH(NSView_SaveImg::lt_bottom(m_awardBg) + 54);
    } else {
        changeWindowH(NSView_SaveImg::lt_bottom(m_quanBg) + 54);
    }
}

void OrderSuccessWindow::configText()
{
    setWinTitle(lsk("LSK_3_23"));
    m_titLab->setTitle(lsk("LSK_3_23"));
    m_jlLab->setText(lsk("LSK_3_179"));
    NSView_SaveImg::setLt_h(m_jlLab, textHeight(m_jlLab->text(), NSFont_LT::lt_autoFont(16), m_W - 60) + 6);
    if (m_quanBg) NSView_SaveImg::setLt_y(m_quanBg, NSView_SaveImg::lt_bottom(m_jlLab) + 12);
    configMO();
}

void OrderSuccessWindow::changeLanguage()
{
    configText();
    configMO();
}

void OrderSuccessWindow::changeActon()
{
    // The link only opens what it names; it never places or pays (the link dispatcher's rules).
    const QString link = m_mo && m_mo->treasure ? m_mo->treasure->link : QString();
    if (NSString_LTABStr::lt_notemptyString(link)) SchemeCenter::schemeWithStr(link);
    hideAction();
}

void OrderSuccessWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void OrderSuccessWindow::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}

void OrderSuccessWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    m_titLab->setContentTintColor(theme().Dark_Title());
    m_priceLab->setContentTintColor(theme().Dark_Title());
    NSView_SaveImg::setLt_bgColor(m_lineView, theme().WinBar_BG());
    m_jlLab->setTextColor(theme().Dark_Title());
    const QColor pink(0xEA, 0x59, 0x92), orange(0xF1, 0x81, 0x00);
    if (m_quanBg) {
        // The voucher and credit blocks are tinted cards in place of their bitmap backgrounds.
        NSView_SaveImg::lt_layerRadius(m_quanBg, 6, QColor(0xFD, 0xEC, 0xF2));
        m_quanLab->setContentTintColor(pink);
        m_quanSubLab->setTextColor(pink);
        m_changeBtn->setContentTintColor(Qt::white);
        QLinearGradient g(0, 0, m_changeBtn->width(), 0);
        g.setColorAt(0, QColor(0xFF, 0x96, 0x79));
        g.setColorAt(1, QColor(0xFF, 0x3D, 0x1F));
        QPalette pal = m_changeBtn->palette();
        pal.setBrush(QPalette::Button, g);
        m_changeBtn->setPalette(pal);
        NSView_SaveImg::lt_layerRadius(m_changeBtn, 15, QColor(0xFF, 0x6A, 0x4C));
    }
    if (m_awardBg) {
        NSView_SaveImg::lt_layerRadius(m_awardBg, 6, QColor(0xFF, 0xF4, 0xE0));
        m_awardLab->setContentTintColor(orange);
        m_awardSubLab->setContentTintColor(orange);
    }
}
