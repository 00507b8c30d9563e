/*
 * Builds the top-up form, asks the server for the allowed range and the suggested amounts, and
 * submits the entered amount. Typing, clearing and picking a suggestion all lead to checkAmount(),
 * which sets the error line, the border flag and the enabled flag; changeThemeColor() then paints
 * from those flags. The constructor works out the sizes before createView() uses them and requests
 * the list last, when the widgets that the reply fills exist. A submit holds a token until its
 * reply, after which the window hides whatever the outcome.
 */
#include "quick/AddSimBalanceWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/Decimal.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/OnlyNumberFormatter.h"
#include "ui/TipWindow.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"
#include "ui/WindowTitltBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

using namespace NSView_SaveImg;

namespace {
constexpr double kAmountStep = 84;
constexpr double kAmountW = 66;

// A server integer that may come as a number or a text; anything else reads as 0.
qint64 integerOf(const QVariantMap& dict, const QString& key)
{
    // A missing key gives an invalid QVariant, which fails the conversion and so reads as 0 too.
    bool ok = false;
    const qint64 v = dict.value(key).toLongLong(&ok);
    return ok ? v : 0;
}

// A value that Decimal cannot parse is shown as it came.
QString amountText(const QVariant& v)
{
    const Decimal d = Decimal::fromString(v.toString());
    return d.isNaN() ? v.toString() : d.toString();
}
} // namespace

AddSimBalanceWindow::AddSimBalanceWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    // Registered only while shown: a closed window is released and the next opening makes a new one.
    releasedWhenClosed = true;
    changeTitleBarH32();
    vw = lt_w(continerView);
    vh = lt_h(continerView);
    // For a content view 450 wide, cvw is 414 and subw 390.
    cvw = vw - 2 * cvx;
    subw = cvw - 2 * subx;
    createView();
    configText();
    changeThemeColor();
    reqSimBalanceList();
}

AddSimBalanceWindow* AddSimBalanceWindow::showWindow()
{
    WindowCenter::recordOpen(QStringLiteral("AddSimBalanceWindow"));
    auto* w = qobject_cast<AddSimBalanceWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("AddSimBalanceWindow")));
    if (!w) w = new AddSimBalanceWindow(QRectF(0, 0, 450, 351));
    w->showing = true;
    w->showAction();
    // Takes the caret out of the field after showing. If the field had the focus, the focus-out
    // event also hides the clear button.
    if (w->m_amountField) w->m_amountField->clearFocus();
    return w;
}

void AddSimBalanceWindow::createView()
{
    setLt_bgColor(continerView, theme().White_MainBG3());
    m_topView = new QWidget(continerView);
    setFrame(m_topView, QRectF(cvx, 18, cvw, 134));
    m_titLab = wq_labF(QRectF(subx, 12, subw, 15), NSFont_LT::lt_autoMediumFontSize(18), kTextAlignLeft);
    m_titLab->setParent(m_topView);
    // The error shares the title's rectangle and is aligned to the other side; it stays hidden
    // until checkAmount() has a text for it.
    m_subLab = wq_labF(QRectF(subx, 12, subw, 15), NSFont_LT::lt_autoFont(14), kTextAlignRight);
    m_subLab->setParent(m_topView);
    m_subLab->hide();

    m_fieldBg = new QWidget(m_topView);
    setFrame(m_fieldBg, QRectF(subx, 39, subw, 42));
    m_fhLab = wq_labF(QRectF(0, 0, 38, 42), NSFont_LT::lt_autoMediumFontSize(18), kTextAlignCenter);
    m_fhLab->setParent(m_fieldBg);
    m_fhLab->setText(QStringLiteral("$"));
    m_amountField = wq_txfRect(QRectF(38, 0, subw - 80, 42), NSFont_LT::lt_autoMediumFontSize(20), theme().Dark_Title());
    m_amountField->setParent(m_fieldBg);
    m_amountField->setFrame(false);
    m_amountField->onlyFolatConfigWithLength(2);
    m_amountField->installEventFilter(this);
    // QLineEdit emits textChanged for setText() as well, so a picked suggestion or a cleared field
    // is checked just like typing.
    connect(m_amountField, &QLineEdit::textChanged, this, [this] { checkAmount(); });
    connect(m_amountField, &QLineEdit::editingFinished, this, [this] { showClear(false); });
    m_amountField->tapTxfAction = [this](WQTextField*) { showClear(true); };
    // The button callbacks hold a guarded pointer, which reads as null once the window is
    // destroyed.
    QPointer<AddSimBalanceWindow> self(this);
    m_clearBtn = wq_btnFImg(QRectF(subw - 42, 0, 42, 42), QStringLiteral("DL_Close2"), this, [self](QWidget*) {
        if (self) self->clearBtnActon();
    });
    m_clearBtn->setParent(m_fieldBg);
    m_clearBtn->hide();

    m_btmView = new QWidget(continerView);
    setFrame(m_btmView, QRectF(cvx, 170, cvw, 92));
    m_btmTitLab = wq_labF(QRectF(subx, 12, subw, 15), NSFont_LT::lt_autoMediumFontSize(18), kTextAlignLeft);
    m_btmTitLab->setParent(m_btmView);
    m_btmBg = new QWidget(m_btmView);
    setFrame(m_btmBg, QRectF(subx, 39, subw, 42));
    auto* icon = new LTBaseIV(m_btmBg);
    icon->setImage(Resources::image(QStringLiteral("q_head"), 2.0));
    setFrame(icon, QRectF(9, 9, 24, 24));
    m_iconIv = icon;
    m_btmDescLab = wq_labF(QRectF(45, 12.5, 263, 17), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
    m_btmDescLab->setParent(m_btmBg);

    m_sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) {
        if (self) self->sureAction();
    });
    m_sureBtn->setParent(continerView);
    m_sureBtn->setFont(NSFont_LT::lt_autoFont(16));
    setFrame(m_sureBtn, QRectF(90, 292, vw - 180, 30));
    // The window's height is derived from the button's frame, so this must follow the button's
    // placement.
    changeWindowH(lt_yh(m_sureBtn) + 30 + 24, vw);
    updateSureBtn();
}

void AddSimBalanceWindow::configText()
{
    setWinTitle(lsk("LSK_13_41"));
    if (titleBar) {
        titleBar->setTipIcon(QStringLiteral("icon_desc1"));
        titleBar->setTipIcon_tolTip(lsk("LSK_13_40"));
    }
    m_titLab->setText(lsk("LSK_13_42"));
    m_amountField->setPlaceholderText(lsk("LSK_13_43"));
    m_btmTitLab->setText(lsk("LSK_3_78"));
    m_btmDescLab->setText(lsk("LSK_13_3"));
    m_sureBtn->setTitle(lsk("LSK_13_37"));
    // The error text is composed in checkAmount(), so without this call an error on display would
    // keep the old language after a switch.
    checkAmount();
}

void AddSimBalanceWindow::reqSimBalanceList()
{
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqSimBalanceList(ticket.wrap([this](const LTResponse& r) {
        // On failure the range keeps its present values, 0 to 10000 at first, and no suggestion
        // buttons are made.
        if (!r.success()) return;
        const QVariantMap& d = r.resDict();
        minAmount = integerOf(d, QStringLiteral("minAmount"));
        maxAmount = integerOf(d, QStringLiteral("maxAmount"));
        amountList = d.value(QStringLiteral("amountList")).toList();
        configBalanceList();
        // An amount typed before the reply arrived is judged again under the new limits.
        checkAmount();
    }));
}

void AddSimBalanceWindow::configBalanceList()
{
    // The old buttons are children of m_topView, so clearing the list alone would leave them on
    // screen under the new ones.
    qDeleteAll(m_amountBtns);
    m_amountBtns.clear();
    QPointer<AddSimBalanceWindow> self(this);
    for (int i = 0; i < amountList.size(); ++i) {
        // With cvw 414, x runs 12, 96, 180, 264, 348. The fourth button ends at 330, but a fifth
        // would end at 414, past the limit of 402, so four are made at most.
        const double x = subx + kAmountStep * i;
        // Only the buttons that fit inside the panel's row.
        if (x + kAmountW > cvw - subx) break;
        auto* b = wq_btnF(QRectF(x, 93, kAmountW, 30), u'$' + amountText(amountList.at(i)), this, [self, i](QWidget*) {
            if (self) self->addAmountAction(i);
        });
        b->setParent(m_topView);
        b->setFont(NSFont_LT::lt_autoFont(16));
        setTag(b, 100 + i);
        // Qt hides a widget when its parent is set, and one added to a parent already on screen
        // does not appear by itself.
        b->show();
        m_amountBtns << b;
    }
    // Gives the new buttons their colours, which are set nowhere else.
    changeThemeColor();
}

void AddSimBalanceWindow::addAmountAction(int index)
{
    // The index was captured when the button was made, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= amountList.size()) return;
    TrackManager::track(QStringLiteral("19_5_3"));
    m_amountField->setText(amountText(amountList.at(index)));
    checkAmount();
}

void AddSimBalanceWindow::clearBtnActon()
{
    m_amountField->setText(QString());
    checkAmount();
}

void AddSimBalanceWindow::showClear(bool show) { m_clearBtn->setVisible(show); }

void AddSimBalanceWindow::checkAmount()
{
    const QString text = m_amountField->text().trimmed();
    QString error;
    if (!text.isEmpty()) {
        const Decimal entered = Decimal::fromString(text);
        const Decimal balance = Decimal::fromString(QPublicData::sharedData().simulation_balance);
        // The limits apply to the balance after the top-up, not to the amount alone. With a
        // balance of 9500 and a maximum of 10000, entering 500 gives exactly 10000 and passes,
        // while 600 gives 10100 and the LSK_13_45 error. A balance that does not parse counts as
        // zero.
        const Decimal after = entered + (balance.isNaN() ? Decimal() : balance);
        if (!entered.isNaN() && after.compare(Decimal(minAmount)) < 0)
            error = WQLanguage::localizedStr(QStringLiteral("LSK_13_44"), {QString::number(minAmount)});
        else if (!entered.isNaN() && after.compare(Decimal(maxAmount)) > 0)
            error = WQLanguage::localizedStr(QStringLiteral("LSK_13_45"), {QString::number(maxAmount)});
        // Text that is not a number shows no error but keeps the button disabled, and so does an
        // amount of zero or less.
        m_sureEnabled = !entered.isNaN() && entered.compare(Decimal()) > 0 && error.isEmpty();
    } else {
        m_sureEnabled = false;
    }
    m_subLab->setText(error);
    m_subLab->setVisible(!error.isEmpty());
    m_errorBorder = !error.isEmpty();
    // Draws the border for the new flag and ends in updateSureBtn(), which is how m_sureEnabled
    // reaches the button.
    changeThemeColor();
}

void AddSimBalanceWindow::updateSureBtn()
{
    m_sureBtn->setEnabled(m_sureEnabled);
    NSButton_LTInit::lt_setTitleColor(m_sureBtn, theme().White_Title());
    lt_layerRadius(m_sureBtn, 3, m_sureEnabled ? theme().aBlue_BG() : theme().aBlue_BG_A(0.3));
}

// isHidden() reads the label's own state, whereas isVisible() would also be false whenever the
// window itself is not on screen.
QString AddSimBalanceWindow::errorText() const { return m_subLab->isHidden() ? QString() : m_subLab->text(); }

void AddSimBalanceWindow::sureAction()
{
    // Checked here as well as on the button, because this method is public and can be called
    // without a click.
    if (!m_sureEnabled) return;
    auto token = m_submitGuard.begin();
    // Without a token nothing is tracked or sent. Otherwise the token travels with the request and
    // is finished by the reply.
    if (!token) return;
    TrackManager::track(QStringLiteral("19_5_4"));
    reqSimAddBalance(std::move(token));
}

void AddSimBalanceWindow::reqSimAddBalance(BusyGuard::Token token)
{
    QPointer<AddSimBalanceWindow> self(this);
    // The outcome is reported even if the window is gone by then; only the hiding at the end
    // depends on self.
    RequestCenter::reqSimAddBalance(m_amountField->text(), [self, token](const LTResponse& r) mutable {
        token.finish();
        if (r.success()) {
            QWidget* key = LTPublicData::sharedData().keyWindow;
            lt_showTips_success(key, lsk("LSK_13_46"));
        } else if (!LTResponse::isSilentCode(r.code())) {
            TipWindow::showWindow_AddFundFail(r.message());
        }
        // Runs after a failure too, including a silent code that shows no message, so a retry
        // starts from a newly opened window.
        if (self) self->hideAction();
    });
}

void AddSimBalanceWindow::showAction()
{
    BaseWindow::showAction();
    TrackManager::track(QStringLiteral("19_5_1"));
    changeThemeColor();
}

void AddSimBalanceWindow::hideAction()
{
    TrackManager::track(QStringLiteral("19_5_2"));
    // Set ahead of the base call, so code that runs during the hiding already finds the window
    // marked as not showing.
    showing = false;
    BaseWindow::hideAction();
}

void AddSimBalanceWindow::changeLanguage() { configText(); }

void AddSimBalanceWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    // The button is the last widget createView() makes. While it is null the others may be missing
    // too, and nothing below may touch them.
    if (!m_sureBtn) return;
    const auto& t = theme();
    setLt_bgColor(continerView, t.White_MainBG3());
    setLt_bgColor(m_topView, t.Light_BG());
    setLt_bgColor(m_btmView, t.Light_BG());
    setLt_bgColor(m_btmBg, t.White_MainBG());
    m_titLab->setTextColor(t.Dark_Title());
    m_btmTitLab->setTextColor(t.Dark_Title());
    m_btmDescLab->setTextColor(t.Dark_Title());
    m_subLab->setTextColor(t.Red_BG());
    m_fhLab->setTextColor(t.Dark_Title());
    m_amountField->setTextColor(t.Dark_Title());
    m_amountField->configBgColor(t.White_MainBG());
    // The border is drawn from the stored flag, so a theme change keeps the red edge of an error
    // that is still on display.
    if (m_errorBorder) lt_layerRadius(m_fieldBg, 2, t.Red_BG(), 1, t.White_MainBG());
    else lt_layerRadius(m_fieldBg, 2, t.White_MainBG());
    for (LTPushButton* b : std::as_const(m_amountBtns)) {
        NSButton_LTInit::lt_setTitleColor(b, t.Dark_Title());
        lt_layerRadius(b, 0, t.Line_BG(), 1, t.White_MainBG());
    }
    updateSureBtn();
}

void AddSimBalanceWindow::mousePressEvent(QMouseEvent* event)
{
    // A press that no child widget accepts arrives here and shows the clear button even if the
    // field lacks the focus.
    showClear(true);
    BaseWindow::mousePressEvent(event);
}

bool AddSimBalanceWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_amountField) {
        if (event->type() == QEvent::FocusIn) showClear(true);
        if (event->type() == QEvent::FocusOut) showClear(false);
    }
    // The field's focus events are only observed here; whether they are consumed is left to the
    // base class.
    return BaseWindow::eventFilter(watched, event);
}
