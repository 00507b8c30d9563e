#include "records/modify/HoldModifyWindow2.h"

#include "records/modify/ModifyLook.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/components/StopTextFiled.h"
#include "platform/Scheduler.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QFontMetricsF>
#include <QMouseEvent>

#include <algorithm>

using ModifyLook::lsk;
using ModifyLook::theme;

namespace {
constexpr double kHeadH = 105;
constexpr double kCodeH = 36;
const QString kConfirmTag = QStringLiteral("holdConfirm");
} // namespace

HoldModifyWindow2::HoldModifyWindow2(const QRectF& frame) : BaseWindow(frame)
{
    leftTileConfig();
    lfW = (continerView->width() - 2 * lfMar - lfMid) / 2;
    headLabW = (continerView->width() - 24) / 4;
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    nc.addObserver(this, NFCK_UpdatePLValue, [this](const Notification&) { updatePLTip(); });
    changeWinBarBgColor(theme().Top_BG());
    changeLanguage();
    changeThemeColor();
}

HoldModifyWindow2::~HoldModifyWindow2() = default;

// ---------------------------------------------------------------- layout

void HoldModifyWindow2::createView()
{
    createHeadView();
    createLossView();
    createProfitView();
    createOverNightView();
    createButtonView();
    configNote();
    configBtn_Swith();
    configBtn_Box();
    reloadFrame();
}

void HoldModifyWindow2::createHeadView()
{
    const double w = continerView->width();
    headView = new QWidget(continerView);
    headView->setGeometry(12, 12, int(w - 24), int(kHeadH));
    codeLab = new WQLabel(QRectF(30, 0, w - 84, kCodeH), headView);
    codeLab->setFont(NSFont_LT::lt_autoBoldFontSize(20));
    codeLab->setTextAlignment(0);
    auto* codeLine = new QWidget(headView);
    codeLine->setObjectName(QStringLiteral("codeLine"));
    codeLine->setGeometry(30, int(kCodeH - 1), int(w - 84), 1);
    closeBtn = new TolTipButton(headView);
    closeBtn->setFrame(QRectF(w - 144, 6, 90, 24));
    closeBtn->setFont(NSFont_LT::lt_autoFont(16));
    closeBtn->leftAlignment = true;
    closeBtn->setAction([this](QWidget*) { closeOrderAction(); });
    LTPushButton** caps[] = {&fxLab0, &opLab0, &cpLab0, &plLab0};
    LTPushButton** vals[] = {&fxLab, &opLab, &cpLab, &plLab};
    for (int i = 0; i < 4; ++i) {
        const double x = 30 + i * headLabW;
        *caps[i] = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), 0);
        (*caps[i])->setParent(headView);
        (*caps[i])->setGeometry(int(x), int(kCodeH + 14), int(headLabW), 15);
        *vals[i] = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), 0);
        (*vals[i])->setParent(headView);
        (*vals[i])->setGeometry(int(x), int(kCodeH + 14 + 15 + 9), int(headLabW), 15);
    }
}

LTPushButton* HoldModifyWindow2::boxTitleBtn(QWidget* parent, const QString& key)
{
    auto* b = new LTPushButton(parent);
    b->setCheckable(true);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::ImageLeft);
    b->setAlignment(0);
    b->setFont(NSFont_LT::lt_autoFont(16));
    b->setProperty("titleKey", key);
    b->setAction([this](QWidget* s) { imgTitleBtnAction(static_cast<LTPushButton*>(s)); });
    return b;
}

LTPushButton* HoldModifyWindow2::switchTitleBtn(QWidget* parent)
{
    auto* b = new LTPushButton(parent);
    b->setCheckable(true);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::ImageOnly);
    b->setAction([this](QWidget* s) { imgTitleBtnAction(static_cast<LTPushButton*>(s)); });
    return b;
}

QWidget* HoldModifyWindow2::createTxfView(QWidget* fatherView, long long firstTag, StopTextFiled** fields)
{
    auto* holder = new QWidget(fatherView);
    holder->resize(int(lfW), 84);
    const char* titles[] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    for (int i = 0; i < 3; ++i) {
        auto* f = new StopTextFiled(QRectF(36, 30 * i, lfW - 78, 24), holder);
        f->setTitleW(41);
        f->canShowSlider = false;
        f->setTitle(lsk(titles[i]));
        NSView_SaveImg::setATag(f, firstTag + i);
        if (i == 0) {
            f->step = 1;
            f->setIsOnlyNum(true);
        }
        f->txf->tapTxfAction = [this, f](WQTextField*) {
            textFieldShouldBeginEditing(f->txf);
            configSliderShow(NSView_SaveImg::aTag(f), false);
        };
        f->arrowBtnAction = [this](long long tag, bool shown) { configSliderShow(tag, shown); };
        f->txf->installEventFilter(this);
        connect(f->txf, &QLineEdit::textEdited, this, [this, f] { controlTextDidChange(f->txf); });
        fields[i] = f;
    }
    return holder;
}

void HoldModifyWindow2::createLossView()
{
    lossView = new QWidget(continerView);
    lossView->setGeometry(int(lfMar), int(12 + kHeadH + 13), int(lfW), 199);
    stopLossBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), 0);
    stopLossBtn->setParent(lossView);
    stopLossBtn->setGeometry(12, 15, 108, 18);
    lossSwitchBtn = switchTitleBtn(lossView);
    lossSwitchBtn->setGeometry(int(lfW - 30), 15, 30, 18);
    lossCreatePriceBtn = boxTitleBtn(lossView, QStringLiteral("LSK_3_56"));
    lossCurrentPriceBtn = boxTitleBtn(lossView, QStringLiteral("LSK_3_57"));
    lossTrailingPriceBtn = boxTitleBtn(lossView, QStringLiteral("LSK_3_58"));
    StopTextFiled* fields[3];
    lossTxfView = createTxfView(lossView, 100, fields);
    loss_pipstxf = fields[0];
    loss_pricetxf = fields[1];
    loss_taketxf = fields[2];
}

void HoldModifyWindow2::createProfitView()
{
    const double w = continerView->width();
    profitView = new QWidget(continerView);
    profitView->setGeometry(int(w - lfMar - lfW), int(12 + kHeadH + 13), int(lfW), 199);
    stopProfitBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), 0);
    stopProfitBtn->setParent(profitView);
    stopProfitBtn->setGeometry(12, 15, int(lfW - 24), 18);
    profitSwitchBtn = switchTitleBtn(profitView);
    profitSwitchBtn->setGeometry(int(lfW - 30), 15, 30, 18);
    profitCreatePriceBtn = boxTitleBtn(profitView, QStringLiteral("LSK_3_56"));
    profitCreatePriceBtn->setGeometry(36, 15 + 18 + 9, int(lfW - 36), 15);
    StopTextFiled* fields[3];
    profitTxfView = createTxfView(profitView, 200, fields);
    profitTxfView->move(0, profitCreatePriceBtn->geometry().bottom() + 1 + 9);
    profit_pipstxf = fields[0];
    profit_pricetxf = fields[1];
    profit_taketxf = fields[2];
}

void HoldModifyWindow2::createOverNightView()
{
    const double w = continerView->width();
    hLine = new QWidget(continerView);
    hLine->resize(int(w - 2 * lfMar), 1);
    overNightView = new QWidget(continerView);
    overNightView->resize(int(w - 2 * lfMar), 72);
    overNightBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), 0);
    overNightBtn->setParent(overNightView);
    overNightSwitchBtn = new LTPushButton(overNightView);
    overNightSwitchBtn->setCheckable(true);
    overNightSwitchBtn->setBordered(false);
    overNightSwitchBtn->setAction([this](QWidget*) { overNightSwitchAction(); });
    overNightLab = new WQLabel(QRectF(29, 30, w - 2 * lfMar - 29 - 12, 36), overNightView);
    overNightLab->setFont(NSFont_LT::lt_autoFont(11));
    overNightLab->setTextAlignment(0);
}

void HoldModifyWindow2::createButtonView()
{
    const double w = continerView->width();
    const double h = continerView->height();
    const double b = (w - 2 * lfMar - 30) / 2;
    cancleBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    cancleBtn->setParent(continerView);
    cancleBtn->setGeometry(int(lfMar), int(h - 60), int(b), 30);
    cancleBtn->setAction([this](QWidget*) { cancleBtnAction(); });
    confirmBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    confirmBtn->setParent(continerView);
    confirmBtn->setGeometry(int(w - b - lfMar), int(h - 60), int(b), 30);
    confirmBtn->setAction([this](QWidget*) { confirmAction(); });
    m_sendGuard.setBusyChanged([this](bool) { configConfirmLook(); });
}

void HoldModifyWindow2::reloadFrame()
{
    if (!isSetLoss) hideLossSlider();
    if (!isSetProfit) hideProfitSlider();
    lossView->resize(lossView->width(), isSetLoss ? 204 : 42);
    profitView->resize(profitView->width(), isSetProfit ? 192 : 36);
    const int lower = std::max(lossView->geometry().bottom(), profitView->geometry().bottom()) + 1;
    hLine->move(int(lfMar), lower + 19);
    overNightView->move(int(lfMar), hLine->geometry().bottom() + 1 + 8);
}

void HoldModifyWindow2::configNote()
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    auto place = [&](TolTipButton*& note, LTPushButton* caption, const char* key, const char* track) {
        // Measured in the caption's own font: it is bold while its side is on.
        const QFontMetricsF captionFm(caption->font());
        if (!note) {
            note = TolTipButton::wq_noteBtnF(QRectF(0, 0, 12, 12), lsk(key));
            note->setParent(caption->parentWidget());
            note->leftAlignment = true;
            note->userControlEnterBlock = [t = QString::fromLatin1(track)](bool entered, const QMouseEvent&) {
                if (entered) TrackManager::track(t);
            };
            note->show();
        }
        note->setTolTip(lsk(key));
        const double tw = std::min(150.0, captionFm.horizontalAdvance(caption->title().trimmed()));
        note->setFrame(QRectF(caption->x() + tw + 6, caption->y() + (caption->height() - 12) / 2.0, 12, 12));
    };
    place(lossNoteBtn, stopLossBtn, "LSK_2_150", "3_4_26");
    place(profitNoteBtn, stopProfitBtn, "LSK_2_151", "3_4_27");
    const double tw = std::min(150.0, fm.horizontalAdvance(overNightBtn->title()));
    overNightBtn->setGeometry(12, 10, int(tw + 2), 15);
    overNightSwitchBtn->setGeometry(int(12 + tw + 9), 8, 30, 18);
}

void HoldModifyWindow2::configBtn_Box()
{
    const bool day = theme().isDay();
    for (LTPushButton* b : {lossCreatePriceBtn, lossCurrentPriceBtn, lossTrailingPriceBtn, profitCreatePriceBtn}) {
        const bool on = b->isChecked();
        const QString name = on ? QStringLiteral("P_CBox_Circle1") : QStringLiteral("P_CBox_Circle");
        NSButton_LTInit::lt_setImageName(b, day ? name : QStringLiteral("B_") + name);
    }
}

void HoldModifyWindow2::configBtn_Swith()
{
    for (LTPushButton* b : {lossSwitchBtn, profitSwitchBtn, overNightSwitchBtn})
        NSButton_LTInit::lt_setImageName(b, ModifyLook::switchImage(b->isChecked()));
}

void HoldModifyWindow2::configColor_cancelBtn()
{
    NSButton_LTInit::lt_setTitleColor(cancleBtn, theme().ColorTitle_CancleBtn());
    NSView_SaveImg::lt_layerRadius(cancleBtn, 3, theme().Border_CancleBtn(), 1.0);
}

void HoldModifyWindow2::resetBtnwWithTitle(const QString& key, LTPushButton* btn)
{
    btn->setProperty("plainTitle", QStringLiteral(" ") + lsk(key.toLatin1().constData()));
    ModifyLook::applyToggleTitle(btn);
}

// ---------------------------------------------------------------- head

void HoldModifyWindow2::configHeadTip()
{
    fxLab0->setTitle(lsk("LSK_3_41"));
    opLab0->setTitle(lsk("LSK_3_44"));
    cpLab0->setTitle(lsk("LSK_3_114"));
    plLab0->setTitle(SettingWindow::isNetValue() ? lsk("LSK_10_19") : lsk("LSK_3_80"));
    configDirection();
}

void HoldModifyWindow2::configHeadDatas()
{
    if (!m_mo) return;
    codeLab->setText(m_mo->code);
    configDirection();
    opLab->setTitle(openPriceStr());
    cpLab->setTitle(currentPriceStr());
    plLab->setTitle(m_mo->profitLossStr());
    const int sign = m_mo->profitLossValue().compare(Decimal()).value_or(0);
    NSButton_LTInit::lt_setTitleColor(plLab, sign > 0 ? theme().Green_Title() : sign < 0 ? theme().Red_Title() : theme().Dark_Title());
}

void HoldModifyWindow2::configDirection()
{
    if (!m_mo) return;
    const bool sell = m_mo->isSell();
    const QImage arrow = NSImage_LT::lt_changeColor(Resources::image(sell ? QStringLiteral("OV_Sell") : QStringLiteral("OV_Buy")),
                                                    theme().Medium2_Title());
    LTAttributedString text = NSString_LTABStr::lt_addImgEnd(sell ? lsk("LSK_3_5") : lsk("LSK_3_4"), arrow, -3);
    LTTextAttributes look;
    look.font = NSFont_LT::lt_autoFont(16);
    look.foregroundColor = theme().Medium2_Title();
    text.addAttributes(text.fullRange(), look);
    fxLab->setAttributedTitle(text);
}

QString HoldModifyWindow2::openPriceStr() const
{
    return m_mo && !m_mo->createPrice.isEmpty() ? m_mo->createPrice : QStringLiteral("-");
}

QString HoldModifyWindow2::currentPriceStr() const { return currentPrice(); }

QString HoldModifyWindow2::currentPrice() const
{
    if (!m_mo) return QString();
    return m_mo->isSell() ? m_mo->buy : m_mo->sell;
}

// ---------------------------------------------------------------- loading a position

void HoldModifyWindow2::setMo(const std::shared_ptr<HoldMO>& mo)
{
    // A change on its way keeps the position it was made for.
    if (!mo || isSending()) return;
    m_mo = mo;
    // The fields of the last position go, so both sides fill from this one.
    lossNil();
    profitNil();
    m_quotes.observe(this, mo->code, [this](const std::shared_ptr<QuotationMO>& q) {
        if (!m_mo || !q) return;
        m_mo->reloadHoldMoWithMo(*q);
        updateQuotations();
    });
    setStopLossType(mo->slTypeUIIdx());
    // "-" (or nothing) marks a side without a stop.
    setIsSetLoss(!mo->stopLoss.isEmpty() && mo->stopLoss != u"-");
    setIsSetProfit(!mo->stopProfit.isEmpty() && mo->stopProfit != u"-");
    // A new range clamps the slider's value; only a user's move writes the points.
    {
        const QSignalBlocker lossBlock(lossSlider());
        const QSignalBlocker profitBlock(profitSlider());
        lossSlider()->setRange(int(mo->minStopLoss.toFloat()), int(float(mo->maxStopLoss)));
        profitSlider()->setRange(int(mo->minStopProfit.toFloat()), int(float(mo->maxStopProfit)));
    }
    configHeadDatas();
    configStopType();
    resetPipData();
    setWinTitle(QStringLiteral("%1 %2").arg(lsk("LSK_3_51"), mo->orderNum));
    setIsOverNight(mo->isDeferred);
    overNightSwitchBtn->setChecked(mo->isDeferred);
    loss_taketxf->step = mo->oneTakeStep().toDouble();
    profit_taketxf->step = mo->oneTakeStep().toDouble();
    if (mo->isJuan) {
        overNightSwitchBtn->setChecked(false);
        overNightSwitchBtn->setEnabled(false);
    } else {
        overNightSwitchBtn->setEnabled(true);
    }
    configBtn_Swith();
    xsCheck();
}

void HoldModifyWindow2::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
    hideLossSlider();
    hideProfitSlider();
    changeLanguage();
}

void HoldModifyWindow2::hideAction()
{
    if (hideBlock) hideBlock();
    setIsSetLoss(false);
    setIsSetProfit(false);
    setIsOverNight(false);
    lossNil();
    profitNil();
    WindowCenter::hideRecordsConfirm(kConfirmTag);
    BaseWindow::hideAction();
}

// ---------------------------------------------------------------- closing the position

void HoldModifyWindow2::xsCheck()
{
    if (!m_mo) return;
    const auto record = LTPublicData::sharedData().codeMoWitCode(m_mo->code);
    if (!record) {
        configCloseEnalbe(false);
        // One re-check at a time, and none while hidden: each show starts the check again.
        if (m_xsPending || !isVisible()) return;
        m_xsPending = true;
        Scheduler::shared().after(this, 1.0, [this] {
            m_xsPending = false;
            if (isVisible()) xsCheck();
        });
        return;
    }
    if (record->isClosed_fmt()) {
        closeBtn->setTolBgColor(theme().Blue_Title());
        closeBtn->setTolTip(WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {record->closeOpenTimeStr()}));
        configCloseEnalbe(false);
        return;
    }
    configCloseEnalbe(true);
}

void HoldModifyWindow2::configCloseEnalbe(bool enable)
{
    m_closeFaded = !enable;
    NSView_SaveImg::lt_layerRadius(closeBtn, 3, enable ? theme().Blue_Title() : theme().BlueA_Title(0.3));
    NSButton_LTInit::lt_setTitleColor(closeBtn, theme().White_Title());
}

void HoldModifyWindow2::closeOrderAction()
{
    if (isSending()) return;
    if (SettingWindow::yjjy_jd()) {
        deleteHold();
        return;
    }
    TrackManager::track(QStringLiteral("3_4_25"));
    QPointer<HoldModifyWindow2> self(this);
    WindowCenter::showRecordsConfirm(kConfirmTag, 1, QVariant::fromValue(m_mo), [self] {
        if (self) self->deleteHold();
    }, [] {});
}

void HoldModifyWindow2::deleteHold()
{
    if (closeHoldBlock && m_mo) closeHoldBlock(m_mo);
    hideAction();
}

// ---------------------------------------------------------------- the change

void HoldModifyWindow2::cancleBtnAction()
{
    if (cancleAction) cancleAction();
    hideAction();
}

void HoldModifyWindow2::overNightSwitchAction()
{
    const bool on = overNightSwitchBtn->isChecked();
    setIsOverNight(on);
    TrackManager::track(on ? QStringLiteral("3_4_23") : QStringLiteral("3_4_24"));
    configBtn_Swith();
}

void HoldModifyWindow2::setIsOverNight(bool on)
{
    isOverNight = on;
    overNightLab->setText(lsk("LSK_3_172"));
}

QVariantMap HoldModifyWindow2::updateParams() const
{
    if (!m_mo) return {};
    const qint64 slType = HoldMO::slTypeWithIdx(stopLossType);
    const QString lossPips = loss_pipstxf->txf->text();
    const QString profitPips = profit_pipstxf->txf->text();
    QVariantMap p{{QStringLiteral("orderId"), m_mo->orderId},
                  {QStringLiteral("deferred"), overNightSwitchBtn->isChecked() ? 1 : 0},
                  {QStringLiteral("stopProfit"), isSetProfit ? (profitPips.isEmpty() ? m_mo->stopProfitPoint : profitPips) : QStringLiteral("0")},
                  {QStringLiteral("stopLoss"), isSetLoss ? (lossPips.isEmpty() ? m_mo->stopLossPoint : lossPips) : QStringLiteral("0")},
                  {QStringLiteral("slType"), slType},
                  {QStringLiteral("updateType"), 0}};
    if (slType == 3) {
        const QString price = loss_pricetxf->txf->text();
        p.insert(QStringLiteral("stopLossPrice"), price.isEmpty() ? m_mo->stopLoss : price);
        p.insert(QStringLiteral("slTypeLastPrice"), curLossTxf == loss_pricetxf->txf ? 2 : 1);
    }
    return p;
}

void HoldModifyWindow2::confirmAction()
{
    if (!m_mo || !m_canConfirm) return;
    reqUpdateHold();
}

void HoldModifyWindow2::reqUpdateHold()
{
    auto token = m_sendGuard.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const QVariantMap params = updateParams();
    if (sureAction) sureAction();
    const auto ticket = m_sendReply.next(this);
    RequestCenter::reqHoldUpdateNew(params, [this, ticket, token](const LTResponse& r) mutable {
        token.finish();
        if (!ticket.current()) return;
        updateReply(r);
    });
}

void HoldModifyWindow2::updateReply(const LTResponse& r)
{
    NSView_SaveImg::hideLoadingView(continerView);
    if (r.success()) {
        // Closed by its title bar while the change was on its way, it has run its hide already.
        if (isVisible()) hideAction();
        NotificationCenter::defaultCenter().post(NFCK_ReloadHoldList);
        QWidget* main = LTPublicData::sharedData().keyWindow;
        NSView_SaveImg::lt_showTips(main ? main : continerView, lsk("LSK_3_93"));
        return;
    }
    // The edits stay, so the user may correct them and confirm again.
    WindowCenter::errorReqWindow(r, lsk("LSK_3_94"));
}

// ---------------------------------------------------------------- live refreshes

void HoldModifyWindow2::updateQuotations()
{
    reloadStopLossTxf();
    configHeadDatas();
    configStopType();
}

void HoldModifyWindow2::updatePLTip()
{
    configHeadTip();
    configHeadDatas();
}

void HoldModifyWindow2::configConfirmLook()
{
    const bool enabled = m_canConfirm && !isSending();
    NSView_SaveImg::lt_layerRadius(confirmBtn, 3, enabled ? theme().Blue_Title() : theme().AreaBg());
    NSButton_LTInit::lt_setTitleColor(confirmBtn, theme().White_Title());
    confirmBtn->setEnabled(enabled);
}

void HoldModifyWindow2::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = theme();
    NSView_SaveImg::lt_layerRadius(continerView, 0, t.Light_BG1());
    NSView_SaveImg::lt_layerRadius(headView, 0, t.White_MainBG5());
    codeLab->setTextColor(t.Medium2_Title());
    if (auto* line = headView->findChild<QWidget*>(QStringLiteral("codeLine"))) NSView_SaveImg::lt_layerRadius(line, 0, t.Line_BG());
    xsCheck();
    for (LTPushButton* b : {fxLab0, opLab0, cpLab0, plLab0}) NSButton_LTInit::lt_setTitleColor(b, t.Medium_Title());
    for (LTPushButton* b : {opLab, cpLab}) NSButton_LTInit::lt_setTitleColor(b, t.Medium2_Title());
    configHeadDatas();
    for (StopTextFiled* f : {loss_pipstxf, loss_pricetxf, loss_taketxf, profit_pipstxf, profit_pricetxf, profit_taketxf}) f->changeThemeColor();
    for (LTPushButton* b : {stopLossBtn, stopProfitBtn, overNightBtn}) NSButton_LTInit::lt_setTitleColor(b, t.Dark_Title());
    resetBtnwWithTitle(QStringLiteral("LSK_3_56"), lossCreatePriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_57"), lossCurrentPriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_58"), lossTrailingPriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_56"), profitCreatePriceBtn);
    NSView_SaveImg::lt_layerRadius(hLine, 0, t.Line_BG());
    overNightLab->setTextColor(t.Medium_Title());
    configColor_cancelBtn();
    setIsSetProfit(isSetProfit);
    setIsSetLoss(isSetLoss);
    changeWinBarBgColor(t.Top_BG());
    configBtn_Swith();
    configBtn_Box();
    configConfirmLook();
    if (m_lossSlider) m_lossSlider->changeThemeColor();
    if (m_profitSlider) m_profitSlider->changeThemeColor();
}

void HoldModifyWindow2::changeLanguage()
{
    stopLossBtn->setTitle(lsk("LSK_3_11"));
    stopProfitBtn->setTitle(lsk("LSK_3_12"));
    overNightBtn->setTitle(lsk("LSK_3_59"));
    resetBtnwWithTitle(QStringLiteral("LSK_3_56"), lossCreatePriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_57"), lossCurrentPriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_58"), lossTrailingPriceBtn);
    resetBtnwWithTitle(QStringLiteral("LSK_3_56"), profitCreatePriceBtn);
    closeBtn->setTitle(lsk("LSK_3_52"));
    closeBtn->setFont(NSFont_LT::steppedToFit(NSFont_LT::lt_autoFont(16), closeBtn->title(), closeBtn->width() - 8));
    overNightLab->setText(lsk("LSK_3_172"));
    const char* titles[] = {"LSK_3_13", "LSK_3_14", "LSK_3_15"};
    StopTextFiled* loss[] = {loss_pipstxf, loss_pricetxf, loss_taketxf};
    StopTextFiled* profit[] = {profit_pipstxf, profit_pricetxf, profit_taketxf};
    for (int i = 0; i < 3; ++i) {
        loss[i]->setTitle(lsk(titles[i]));
        profit[i]->setTitle(lsk(titles[i]));
    }
    confirmBtn->setTitle(lsk("LSK_5_14"));
    cancleBtn->setTitle(lsk("LSK_5_13"));
    if (m_mo) setWinTitle(QStringLiteral("%1 %2").arg(lsk("LSK_3_51"), m_mo->orderNum));
    configHeadTip();
    configStopType();
    configNote();
}

void HoldModifyWindow2::mousePressEvent(QMouseEvent* event)
{
    hideLossSlider();
    hideProfitSlider();
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    BaseWindow::mousePressEvent(event);
}
