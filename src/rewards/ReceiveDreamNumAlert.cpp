/*
 * Presents granted dream numbers from one of three result kinds in a single reused window.
 * showWindow passes the result to its setter, which drops the other kinds; configMO then turns it
 * into texts, rows and show flags, and layoutViews stacks the views from those flags and sizes the
 * window. The same flags and the kind number later decide the tracking events and the recharge
 * entry. Button actions may run callbacks that close the alert, so they copy what they need first.
 */
#include "rewards/ReceiveDreamNumAlert.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSMutableAttributedString_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/DreamPlanMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LotteryListMO.h"
#include "model/PlanPrizeMO.h"
#include "model/SnatchDreamMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "rewards/MyDreamNumAlert.h"
#include "rewards/RDNCell.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

void track(const char* id) { TrackManager::track(QLatin1String(id)); }
bool isDay() { return DayNightThemeManager::sharedData().isDay(); }

LTPushButton* labelButton(QWidget* parent, const QFont& font)
{
    auto* b = new LTPushButton(parent);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

double textH(const QString& text, const QFont& font, double width)
{
    // Empty text takes no height, whereas measuring it could still yield a line's worth.
    return text.isEmpty() ? 0 : std::ceil(NSString_LTABStr::lt_boundingH(text, width, font));
}

} // namespace

ReceiveDreamNumAlert::ReceiveDreamNumAlert(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    changeTitleBarH32();
    // Widths are derived from this one value, and configWindowH hands it back unchanged, so the
    // alert grows in height only.
    vw = lt_w(continerView);
    cvw = vw - 2 * cvx;
    QWidget* c = continerView;
    titLab = wq_labF(QRectF(cvx, 18, cvw, 0), NSFont_LT::baseFontAuto(18, QFont::Normal), QColor(0x03, 0x03, 0x03), kTextAlignCenter);
    descLab = wq_labF(QRectF(cvx, 0, cvw, 0), NSFont_LT::baseFontAuto(16, QFont::Normal), QColor(0xF7, 0x22, 0x51), kTextAlignLeft);
    for (WQLabel* l : {titLab, descLab}) {
        l->minH = 0;
        l->setParent(c);
    }
    QPointer<ReceiveDreamNumAlert> self(this);
    descBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->rechargeAction(); });
    descBtn->setParent(c);
    numBtn = labelButton(c, NSFont_LT::baseFontAuto(16, QFont::Medium));
    // Replaces the NoImage set by labelButton, because the number is drawn over a background
    // picture.
    numBtn->setImagePosition(LTPushButton::ImageOverlaps);
    numBtn2 = labelButton(c, NSFont_LT::baseFontAuto(16, QFont::Medium));
    numBtn2->setImagePosition(LTPushButton::ImageOverlaps);
    moreBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->moreAction(); });
    moreBtn->setParent(c);
    moreBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    moreBtn->setImagePosition(LTPushButton::ImageRight);
    moreBtn->setAlignment(kTextAlignRight);
    planLab = labelButton(c, NSFont_LT::baseFontAuto(16, QFont::Normal));
    planLab->setAlignment(kTextAlignLeft);
    jpView = new RDNCell(c);
    jpView2 = new RDNCell(c);
    lookDetailBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->lookDetailAction(); });
    lookDetailBtn->setParent(c);
    lookDetailBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    // Comes last because it ends in layoutViews, which touches every view made above; with no
    // result set yet, it just lays out the default flags.
    configText();
}

// ---- class operations

ReceiveDreamNumAlert* ReceiveDreamNumAlert::getTipWindow()
{
    // The window is found by its class name, so renaming the class means changing this string too;
    // null means no alert exists.
    return qobject_cast<ReceiveDreamNumAlert*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("ReceiveDreamNumAlert")));
}

ReceiveDreamNumAlert* ReceiveDreamNumAlert::showWindow(const std::shared_ptr<LTBaseMO>& result, Callback look, Callback shut)
{
    ReceiveDreamNumAlert* w = getTipWindow();
    // An existing alert is reused and given the new result and callbacks, so two never stand side
    // by side through this path.
    if (!w) w = new ReceiveDreamNumAlert(QRectF(0, 0, 330, 282));
    // The result's dynamic type picks the setter; null or another type matches none of them and
    // changes nothing.
    if (auto p = std::dynamic_pointer_cast<PlanPrizeMO>(result)) w->setPmo(p);
    else if (auto l = std::dynamic_pointer_cast<LotteryListMO>(result)) w->setLmo(l);
    else if (auto s = std::dynamic_pointer_cast<SnatchDreamMo>(result)) w->setSmo(s);
    w->lookBlock = std::move(look);
    w->shutBlock = std::move(shut);
    // The flag must be true for hideAction to work later. The result has to be in place before
    // showAction too, since that tracks by kind and by the limit line.
    w->showing = true;
    w->showAction();
    // Keeps any control from starting out with keyboard focus.
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

// Hides without running shutBlock, which belongs to closeAction; callbacks can therefore call this
// without setting off the close callback.
void ReceiveDreamNumAlert::shutWindow()
{
    if (ReceiveDreamNumAlert* w = getTipWindow()) w->hideAction();
}

// ---- results

void ReceiveDreamNumAlert::setPmo(const std::shared_ptr<PlanPrizeMO>& p)
{
    pmo = p;
    dpMO = p ? p->dreamPlanMO : nullptr;
    // Every setter clears the other kinds, because configMO tests them one after another and
    // expects at most one to be set.
    lmo.reset();
    smo.reset();
    configMO();
}

void ReceiveDreamNumAlert::setLmo(const std::shared_ptr<LotteryListMO>& l)
{
    lmo = l;
    pmo.reset();
    dpMO.reset();
    smo.reset();
    configMO();
}

void ReceiveDreamNumAlert::setSmo(const std::shared_ptr<SnatchDreamMo>& s)
{
    smo = s;
    pmo.reset();
    dpMO.reset();
    lmo.reset();
    configMO();
}

void ReceiveDreamNumAlert::configMO()
{
    if (pmo) {
        // 0 stands for a plan prize, 1 for a lottery list and 2 for a snatch result; the tracking
        // and recharge code branches on these numbers.
        rdnTyp = 0;
        configPMO();
    }
    if (lmo) {
        rdnTyp = 1;
        QList<std::shared_ptr<RDNCellMO>> rows;
        // Null periods are skipped here, so the number of rows decides between the one-row and
        // two-row layouts.
        for (const auto& p : lmo->lotteryTicketList)
            if (p) rows.append(p->toRDNCellMO());
        configListVariant(lmo->numberList, lmo->numLimit_fmt(), WQLanguage::localizedStr(QStringLiteral("LSK_11_28"), {lmo->limitAmount}),
                          lmo->totalNumber, rows);
    }
    if (smo) {
        rdnTyp = 2;
        QList<std::shared_ptr<RDNCellMO>> rows;
        for (const auto& p : smo->periodModels)
            if (p) rows.append(p->toRDNCellMO());
        // The total shown is the count of the numbers at hand, whereas the lottery list brings its
        // own total.
        configListVariant(smo->tickerNos, smo->numLimit_fmt(), smo->message, QString::number(smo->tickerNos.size()), rows);
    }
    layoutViews();
}

void ReceiveDreamNumAlert::configPMO()
{
    // Emptied first, so a prize without a dream plan does not keep the numbers of an earlier
    // result.
    nos.clear();
    if (dpMO) {
        configNumBtn(numBtn, dpMO->tickerNo_fmt(), 20);
        nos.append(dpMO->tickerNo);
    }
    // A plan prize has one number and one row, so the flags a reused window may still hold from a
    // list result are all reset.
    showDesc = show2Num = showMoreBtn = show2Cell = false;
    const auto row = dpMO ? dpMO->toRDNCellMO() : nullptr;
    pid = row ? row->pid : QString();
    // The row reads this while binding, so it has to be set beforehand.
    jpView->showDetail = false;
    jpView->bindData(row);
}

void ReceiveDreamNumAlert::configListVariant(const QStringList& numbers, bool limit, const QString& limitLine,
                                             const QString& moreCount, const QList<std::shared_ptr<RDNCellMO>>& periods)
{
    // Three numbers and two periods, for example, show two number boxes, the button for the full
    // list and two rows; one number and one period show a single centred box, one row and the
    // large details button.
    nos = numbers;
    if (!numbers.isEmpty()) configNumBtn(numBtn, DreamNumText::tickerNo_fmt(numbers.first()), 20);
    showDesc = limit;
    if (limit) {
        const QString link = lsk("LSK_11_30") + QStringLiteral(">");
        LTAttributedString line(limitLine + link);
        LTTextAttributes base;
        base.foregroundColor = QColor(0xF7, 0x22, 0x51);
        base.font = NSFont_LT::baseFontAuto(16, QFont::Normal);
        line.addAttributes(line.fullRange(), base);
        // The link is recoloured after the base attributes cover the whole line; the other way
        // round, the base colour would overwrite it.
        NSMutableAttributedString_LT::lt_subText(line, link, QColor(0x00, 0x8C, 0xFF));
        descLab->setAttributedStringValue(line);
    }
    show2Num = numbers.size() >= 2;
    if (show2Num) configNumBtn(numBtn2, DreamNumText::tickerNo_fmt(numbers.at(1)), 20);
    // The boxes hold the first two numbers, so the button for the rest appears from the third on.
    showMoreBtn = numbers.size() >= 3;
    if (showMoreBtn) {
        moreBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_11_23"), {moreCount}));
        moreBtn->setImage(Resources::image(isDay() ? QStringLiteral("RDN_Detail") : QStringLiteral("RDN_Detail_b"), 2));
    }
    show2Cell = periods.size() >= 2;
    // With two rows each gets its own details button and the shared one below is hidden; a single
    // row leaves the details to the shared button.
    jpView->showDetail = show2Cell;
    // The shared details button opens this period, which is the first one.
    pid = periods.isEmpty() ? QString() : periods.first()->pid;
    jpView->bindData(periods.isEmpty() ? nullptr : periods.first());
    if (show2Cell) {
        jpView2->showDetail = true;
        jpView2->bindData(periods.at(1));
    }
}

void ReceiveDreamNumAlert::configNumBtn(LTPushButton* button, const QString& text, double fontSize)
{
    // The range covers the last two characters, {5, 2} for a text of seven; a shorter text than
    // two would make its start negative, so the button keeps its title.
    if (text.size() < 2) return;
    button->setAttributedTitle(NSString_LTABStr::ABStrFont(text, NSFont_LT::baseFontAuto(fontSize, QFont::Medium),
                                                           LTRange{text.size() - 2, 2}));
}

void ReceiveDreamNumAlert::layoutViews()
{
    // Each view is placed from the bottom of the one above, so the order matters. Hidden parts get
    // height 0 but keep their gaps. With a title 22 high, no limit line, one number, a plan label
    // 20 high and one row, the title ends at 40, the number spans 64 to 115, the label 132 to 152,
    // the row 164 to 210 and the button 234 to 264, giving a window height of 318.
    const double titH = textH(titLab->text(), titLab->font(), cvw);
    setFrame(titLab, QRectF(cvx, 18, cvw, titH));
    double descH = 0;
    if (showDesc && descLab->attributedStringValue()) descH = std::ceil(NSString_LTABStr::contentABSH(*descLab->attributedStringValue(), cvw));
    setFrame(descLab, QRectF(cvx, lt_yh(titLab) + 12, cvw, descH));
    // The button lies exactly over the limit line and takes its clicks, so the whole line leads to
    // recharging, not just the coloured link.
    setFrame(descBtn, frame(descLab));
    descLab->setVisible(showDesc);
    descBtn->setVisible(showDesc);
    const double numY = lt_yh(descLab) + 12;
    // A single box is centred, at 104 when vw is 330; with two, the first moves to the left margin
    // and the second ends at the right one.
    setFrame(numBtn, QRectF(show2Num ? cvx : (vw - 122) / 2, numY, 122, 51));
    setFrame(numBtn2, QRectF(vw - cvx - 122, numY, 122, 51));
    numBtn2->setVisible(show2Num);
    setFrame(moreBtn, QRectF(cvx, lt_yh(numBtn) + 5, cvw, showMoreBtn ? 17 : 0));
    moreBtn->setVisible(showMoreBtn);
    const double planH = std::max(15.0, textH(planLab->title(), planLab->font(), cvw));
    setFrame(planLab, QRectF(cvx, lt_yh(moreBtn) + 12, cvw, planH));
    setFrame(jpView, QRectF(cvx, lt_yh(planLab) + 12, cvw, 46));
    setFrame(jpView2, QRectF(cvx, lt_yh(jpView) + 12, cvw, show2Cell ? 46 : 0));
    jpView2->setVisible(show2Cell);
    // Hidden but still placed, at height 0 under the second row, because its bottom edge sets the
    // window height in both cases.
    if (show2Cell) setFrame(lookDetailBtn, QRectF(cvx, lt_yh(jpView2), cvw, 0));
    else setFrame(lookDetailBtn, QRectF(cvx, lt_yh(jpView) + 24, cvw, 30));
    lookDetailBtn->setVisible(!show2Cell);
    configWindowH(lt_yh(lookDetailBtn));
}

void ReceiveDreamNumAlert::configWindowH(double y) { changeWindowH(y + 30 + 24, vw); }

void ReceiveDreamNumAlert::configText()
{
    setWinTitle(lsk("LSK_11_33"));
    titLab->setText(lsk("LSK_11_22"));
    planLab->setTitle(lsk("LSK_11_24"));
    lookDetailBtn->setTitle(lsk("LSK_11_27"));
    // Runs after the titles are set: it rebuilds the localized limit line and list button and
    // measures the new title heights.
    configMO();
}

void ReceiveDreamNumAlert::changeLanguage()
{
    configText();
    // The prize's name is the server's, in the language it was asked in: a shown prize is asked
    // for again in the new one.
    if (!pmo || !showing || !LTUser::hasLogin()) return;
    QPointer<ReceiveDreamNumAlert> self(this);
    // The prize and the user are remembered so the reply can be matched against what is shown when
    // it arrives.
    const std::shared_ptr<PlanPrizeMO> asked = pmo;
    const QString user = LTUser::userId();
    RequestCenter::reqLoginAfterPop([self, asked, user](const LTResponse& r) {
        // Dropped if the alert has gone, shows another result, the user has changed or the request
        // failed; the prize already shown then stays.
        if (!self || self->pmo != asked || LTUser::userId() != user || !r.success()) return;
        const QVariantMap plan = r.resDict().value(QStringLiteral("planPrizeModel")).toMap();
        if (plan.isEmpty()) return;
        const auto fresh = PlanPrizeMO::objWithDict(plan);
        if (!fresh) return;
        auto& hub = LTPublicData::sharedData();
        // The shared prize is replaced only if it is still the one asked about, so a newer one is
        // not overwritten.
        if (hub.planPrizeMO == asked) hub.planPrizeMO = fresh;
        // Refreshes the content in place; callbacks and the showing flag stay as they are.
        self->setPmo(fresh);
    });
}

void ReceiveDreamNumAlert::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const bool day = isDay();
    setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    titLab->setTextColor(day ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7));
    const QColor numColour = day ? QColor(0x25, 0x2C, 0x58) : QColor(0xF2, 0xF4, 0xF7);
    const QImage numBg = Resources::image(day ? QStringLiteral("RDN_NumBg") : QStringLiteral("RDN_NumBg_b"), 2);
    for (LTPushButton* b : {numBtn, numBtn2}) {
        NSButton_LTInit::lt_setTitleColor(b, numColour);
        // The number backgrounds are set here and not in the constructor, which is one reason
        // showAction calls this method.
        b->setImage(numBg);
    }
    NSButton_LTInit::lt_setTitleColor(moreBtn, numColour);
    // While the button is hidden the picture is left alone; configListVariant picks the right one
    // when it shows the button.
    if (showMoreBtn) moreBtn->setImage(Resources::image(day ? QStringLiteral("RDN_Detail") : QStringLiteral("RDN_Detail_b"), 2));
    NSButton_LTInit::lt_setTitleColor(planLab, day ? QColor(0x7E, 0x82, 0xA3) : QColor(0xFF, 0xFF, 0xFF));
    NSButton_LTInit::lt_setTitleColor(lookDetailBtn, QColor(0xFF, 0xFF, 0xFF));
    lt_layerRadius(lookDetailBtn, 3, day ? QColor(0x3D, 0x56, 0xFF) : QColor(0x47, 0x90, 0xFF));
    jpView->changeThemeColor();
    jpView2->changeThemeColor();
}

// ---- showing and hiding

void ReceiveDreamNumAlert::showAction()
{
    BaseWindow::showAction();
    // Centred on the main window and kept within it, so its close button stays in reach however small
    // the main window is and wherever it stands on the screen.
    followMainWindow();
    // Depends on the kind and limit flag set before showing. For kind 2 just the limit line is
    // tracked here; showDreamAlert tracks the showing itself.
    switch (rdnTyp) {
    case 0: track("9_9_1"); break;
    case 1:
        if (showDesc) track("16_7_15");
        track("16_7_1");
        break;
    default:
        if (showDesc) track("17_4_15");
        break;
    }
    changeThemeColor();
}

void ReceiveDreamNumAlert::hideAction()
{
    // One hide per showing: a callback that closed the alert already leaves nothing to do.
    if (!showing) return;
    // Tracked before the base class hides the window, while the result's flags are certainly still
    // there.
    switch (rdnTyp) {
    case 0: track("9_9_2"); break;
    case 1: if (showDesc) track("16_7_16"); break;
    default: if (showDesc) track("17_4_16"); break;
    }
    // Cleared before the base call, so a nested call made during hiding returns at the check
    // above.
    showing = false;
    BaseWindow::hideAction();
}

void ReceiveDreamNumAlert::closeAction()
{
    // The callback may close the alert or show another result in it, which would replace this
    // member while it runs; the copy stays valid. The kind is copied for the same reason, as it is
    // read after hiding.
    const Callback callback = shutBlock;
    const uint typ = rdnTyp;
    QPointer<ReceiveDreamNumAlert> self(this);
    if (callback) callback();
    if (self) hideAction();
    if (typ == 1) track("16_7_4");
}

void ReceiveDreamNumAlert::lookDetailAction()
{
    // Everything used after the callback is copied first, because the callback may close the alert
    // or give it a new result.
    const Callback callback = lookBlock;
    const QString period = pid;
    const uint typ = rdnTyp;
    const bool limit = showDesc;
    QPointer<ReceiveDreamNumAlert> self(this);
    if (callback) callback();
    WindowCenter::showDreamNumDetails(period);
    if (typ == 0) track("9_9_3");
    else if (typ == 1) {
        if (limit) track("16_7_19");
        track("16_7_2");
    }
    // Does nothing if the callback has already hidden the alert, since showing is false by then.
    if (self) hideAction();
}

void ReceiveDreamNumAlert::moreAction()
{
    const uint typ = rdnTyp;
    const bool limit = showDesc;
    if (typ == 1) track("16_7_10");
    else if (typ == 2) track("17_4_10");
    // Passes all numbers, including the two already in the boxes. The closing callback captures
    // the kind by value, so it does not depend on this alert still existing, and the alert stays
    // open underneath.
    MyDreamNumAlert::showWindow(nos, [typ] {
        if (typ == 1) track("16_7_11");
        else if (typ == 2) track("17_4_11");
    });
    if (typ == 1) {
        if (limit) track("16_7_18");
        track("16_7_3");
    } else if (typ == 2) {
        track(limit ? "17_4_18" : "17_4_3");
    }
}

void ReceiveDreamNumAlert::rechargeAction()
{
    // The result kind selects the entry name handed to the recharge window; the alert itself is
    // not hidden here.
    const bool limit = showDesc;
    if (rdnTyp == 1) {
        if (limit) track("16_7_17");
        WindowCenter::showRechargeWindow(QStringLiteral("task_500_deposit"));
    } else if (rdnTyp == 2) {
        if (limit) track("17_4_17");
        WindowCenter::showRechargeWindow(QStringLiteral("check_500_deposit"));
    } else {
        WindowCenter::showRechargeWindow(QString());
    }
}
