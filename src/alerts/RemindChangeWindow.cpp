#include "alerts/RemindChangeWindow.h"
#include "foundation/Shorthands.h"

#include "alerts/MAlertChangeCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/MAlertSetMO.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QPainter>

namespace {

class PanelView final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(theme().White_MainBG6());
        p.setPen(QPen(theme().Line_BG(), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
};
} // namespace

RemindChangeWindow::RemindChangeWindow(const QRectF& frame) : BaseWindow(frame)
{
    releasedWhenClosed = true;
    changeTitleBarH(24);
    QWidget* content = continerView;
    const double vw = content->width() > 0 ? content->width() : frame.width();
    const double vh = content->height() > 0 ? content->height() : frame.height() - 24;
    const double cvw = vw - 2 * kCvx;
    m_codeLab = new QLabel(content);
    m_codeLab->setObjectName(QStringLiteral("changeHeader"));
    m_codeLab->setTextFormat(Qt::RichText);
    m_codeLab->setGeometry(QRectF(kCvx, 0, cvw, 54).toRect());
    m_detailView = new PanelView(content);
    m_detailView->setGeometry(QRectF(kCvx, 54, cvw, vh - 54 - 42).toRect());
    createChangeCell();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
}

RemindChangeWindow::~RemindChangeWindow() = default;

RemindChangeWindow* RemindChangeWindow::shown()
{
    return qobject_cast<RemindChangeWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("RemindChangeWindow")));
}

RemindChangeWindow* RemindChangeWindow::showWindow(const std::shared_ptr<RemindMO>& alert)
{
    if (!alert) return nullptr;
    RemindChangeWindow* w = shown();
    if (!w) w = new RemindChangeWindow(QRectF(0, 0, 450, 342));
    w->setMo(alert);
    w->showAction();
    return w;
}

void RemindChangeWindow::createChangeCell()
{
    delete m_changeCell;
    m_changeCell = new MAlertChangeCell(QRectF(0, 0, m_detailView->width(), kChangeCellH), m_detailView);
    m_changeCell->setFromChangeWindow(true);
    m_changeCell->setIsAdd(false);
    m_changeCell->hideBtmLine();
    m_changeCell->show();
    QPointer<RemindChangeWindow> self(this);
    m_changeCell->setCancelBlock([self](const std::shared_ptr<RemindMO>&, bool) {
        if (self && !self->m_submit.busy()) self->hideAction();
    });
    m_changeCell->setSureBlock([self](const std::shared_ptr<RemindMO>& mo, bool) { if (self) self->reqRemindUpdate(mo); });
}

void RemindChangeWindow::setMo(const std::shared_ptr<RemindMO>& alert)
{
    if (!alert) return;
    // The editor writes into a copy; the same alert bound again keeps the copy and its edits.
    if (alert != m_source || !m_mo) {
        m_source = alert;
        m_mo = alert->copy();
        m_setAsked = false;
    }
    m_code = m_mo->productCode;
    m_quote = LTPublicData::sharedData().productFromCode(m_code);
    QPointer<RemindChangeWindow> self(this);
    m_quotes.observe(this, m_code, [self](const std::shared_ptr<QuotationMO>& quote) {
        if (!self || !quote) return;
        self->m_quote = quote;
        self->configHeader();
    });
    const QString typed = m_changeCell->mo() == m_mo ? m_changeCell->curPrice() : QString();
    m_changeCell->setFmtPrice(m_quote ? m_quote->sell : QString());
    m_changeCell->setCode(m_code);
    m_changeCell->bindData(m_mo);
    if (!typed.isEmpty()) m_changeCell->setCurPrice(typed);
    configSetMO();
    configHeader();
}

void RemindChangeWindow::configSetMO()
{
    auto& hub = LTPublicData::sharedData();
    m_setMO = hub.remindSetDicts.value(m_code);
    if (m_setMO) return m_changeCell->setASetMO(m_setMO);
    if (m_setAsked) return;
    m_setAsked = true;
    ++m_setRequests;
    QPointer<RemindChangeWindow> self(this);
    const QString asked = m_code;
    hub.reqRemindSetList([self, asked](const LTResponse& r) {
        if (!self || !r.success() || self->m_code != asked) return;
        self->m_setMO = LTPublicData::sharedData().remindSetDicts.value(asked);
        if (self->m_setMO) self->m_changeCell->setASetMO(self->m_setMO);
    });
}

QColor RemindChangeWindow::priceColor() const
{
    if (LTPublicData::sharedData().isClosedWitCode(m_code)) return theme().Light_Title();
    return NSString_LTABStr::priceTxtColorWithLastCloesPrice(m_quote ? m_quote->margin : QString(), QStringLiteral("0"));
}

QString RemindChangeWindow::headerText() const
{
    const QString prices = QStringLiteral("%1   %2").arg(m_quote ? m_quote->sell : QString(), m_quote ? m_quote->buy : QString());
    return QStringLiteral("%1   %2").arg(m_code, prices);
}

void RemindChangeWindow::configHeader()
{
    const QString prices = QStringLiteral("%1   %2").arg(m_quote ? m_quote->sell : QString(), m_quote ? m_quote->buy : QString());
    const QString nb = QStringLiteral("&nbsp;&nbsp;&nbsp;");
    m_codeLab->setText(QStringLiteral("<span style=\"font-weight:700; font-size:%1px; color:%2\">%3</span>"
                                      "<span style=\"font-weight:400; font-size:%1px; color:%4\">%5%6</span>")
                           .arg(NSFont_LT::lt_autoFont(16).pixelSize())
                           .arg(theme().Dark_Title().name(), m_code.toHtmlEscaped(), priceColor().name(), nb,
                                prices.toHtmlEscaped().replace(QStringLiteral("   "), nb)));
}

void RemindChangeWindow::reqRemindUpdate(const std::shared_ptr<RemindMO>& edited)
{
    if (!edited) return;
    BusyGuard::Token token = m_submit.begin();
    if (!token) return;
    QVariantMap dict;
    auto put = [&dict](const char* key, const QString& v) {
        if (!v.isEmpty()) dict.insert(QLatin1String(key), v);
    };
    put("excode", m_mo->productExcode);
    put("code", m_mo->productCode);
    put("pid", edited->pid);
    put("customizedProfit", edited->customizedProfit);
    put("floatPoint", edited->pip);
    dict.insert(QStringLiteral("cycleType"), edited->cycleType);
    dict.insert(QStringLiteral("buyType"), edited->buyType);
    NSView_SaveImg::showLoadingView(continerView);
    QPointer<RemindChangeWindow> self(this);
    RequestCenter::reqRemindUpdate(dict, [self, token](const LTResponse& r) mutable {
        token.finish();
        if (self) NSView_SaveImg::hideLoadingView(self->continerView);
        if (!r.success()) {
            if (self && !LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(self->continerView, r.message());
            return;
        }
        NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
        if (self) self->hideAction();
    });
}

void RemindChangeWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    NSView_SaveImg::hideMouseTip();
}

void RemindChangeWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    changeWinBarBgColor(theme().WinBar_BG2());
    QPalette pal = continerView->palette();
    pal.setColor(QPalette::Window, theme().White_MainBG2());
    continerView->setPalette(pal);
    continerView->setAutoFillBackground(true);
    m_detailView->update();
    // The editor is rebuilt for the theme; the copy and what was typed stay.
    const QString typed = m_changeCell->curPrice();
    createChangeCell();
    if (m_mo) {
        setMo(m_source);
        if (!typed.isEmpty()) m_changeCell->setCurPrice(typed);
    }
}

void RemindChangeWindow::changeLanguage()
{
    setCenterTitle(lsk("LSK_2_65"));
    centerTitleConfig();
    if (m_mo) configSetMO();
}
