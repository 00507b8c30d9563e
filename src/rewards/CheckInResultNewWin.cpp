/*
 * Lays out a sign-in result as a column of message, reward rows, buttons and bottom line, then
 * fits the window height to it. setMo stores the result and runs configViewWithMo, which places
 * each block from the lower edge of the one above, so the order of its steps matters. All blocks
 * read the same mo; a null mo gives an empty column under the default title. A button click comes
 * back by index to btnAction, which follows the link and closes the window.
 */
#include "rewards/CheckInResultNewWin.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "rewards/CheckInListNewMO.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTImageCache.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <cmath>

using namespace NSView_SaveImg;

CheckInResultNewWin::CheckInResultNewWin(const QRectF& contentRect) : CheckInResultBaseWin(contentRect)
{
    const double cw = lt_w(continerView), ch = lt_h(continerView);
    const auto& t = DayNightThemeManager::sharedData();
    midLab = wq_labF(QRectF(12, 24, cw - 24, 24), NSFont_LT::lt_autoFont(14), t.Dark_Title(), kTextAlignCenter);
    midLab->minH = 0;
    midLab->setParent(continerView);
    midLab->hide();
    rewardView = new LTBaseView(QRectF(0, 24, cw, ch - 72), continerView);
    btnView = new LTBaseView(QRectF(0, lt_yh(rewardView), cw, 30), continerView);
    btmLab = wq_labF(QRectF(12, lt_yh(btnView), cw - 24, 24), NSFont_LT::lt_autoFont(14), t.Dark_Title(), kTextAlignCenter);
    btmLab->minH = 0;
    btmLab->setParent(continerView);
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_30")));
}

void CheckInResultNewWin::setMo(const std::shared_ptr<CheckInResultNewMo>& result)
{
    mo = result;
    configViewWithMo();
}

void CheckInResultNewWin::configTitle()
{
    // The title follows the message: with a non-empty middleText it is LSK_12_55, otherwise
    // LSK_12_30.
    const bool middle = mo && !mo->middleText.isEmpty();
    setWinTitle(WQLanguage::ltLocalizedStr(middle ? QStringLiteral("LSK_12_55") : QStringLiteral("LSK_12_30")));
}

void CheckInResultNewWin::configViewWithMo()
{
    const double cw = lt_w(continerView);
    const bool middle = mo && !mo->middleText.isEmpty();
    if (middle) {
        const auto abs = mo->topAbs();
        if (abs) midLab->setAttributedStringValue(*abs);
        // The height is measured at the label's own width, rounded up and given 2 spare points:
        // 33.4 becomes 36. Without rich text it is just 2.
        const double h = abs ? std::ceil(NSString_LTABStr::contentABSH(*abs, cw - 24)) + 2 : 2;
        setFrame(midLab, QRectF(12, 24, cw - 24, h));
    } else {
        setFrame(midLab, QRectF(12, 24, cw - 24, 0));
    }
    midLab->setVisible(middle);
    configTitle();
    reloadRewardView();
    reloadBtnView();
    // Must follow reloadBtnView, which has just given btnView its new height.
    setLt_y(btmLab, lt_yh(btnView));
    const auto btm = mo ? mo->btmTomorrowAbs() : std::nullopt;
    if (btm) {
        btmLab->setAttributedStringValue(*btm);
        setLt_h(btmLab, std::ceil(NSString_LTABStr::contentABSH(*btm, lt_w(btmLab))) + 2);
    } else {
        btmLab->setText(QString());
        setLt_h(btmLab, 0);
    }
    // The lower edge of the bottom line decides the window height: if it ends at 200, the content
    // takes 212.
    changeWindowH(titleBarH + lt_yh(btmLab) + 12);
}

void CheckInResultNewWin::reloadRewardView()
{
    const double cw = lt_w(continerView);
    // Without a message the rows start at 6; measuring from the hidden label would put them at 24
    // + 0 + 12 = 36.
    setLt_y(rewardView, mo && !mo->middleText.isEmpty() ? lt_yh(midLab) + 12 : 6);
    clearChildren(rewardView);
    const auto rewards = mo ? mo->detailModelList : QList<std::shared_ptr<CheckInListRewardMO>>();
    const double pad = rewards.size() < 2 ? 24 : 18;
    double y = pad;
    // 33 is the icon's 27 plus the gap of 6, so a row with an icon and the widest label spans
    // exactly cw.
    const double widest = cw - 33;
    const auto& t = DayNightThemeManager::sharedData();
    for (const auto& reward : rewards) {
        // A null entry gets no row, but it still counts in the choice of padding above.
        if (!reward) continue;
        auto* item = new QWidget(rewardView);
        LTBaseIV* iv = nullptr;
        if (!reward->icon.isEmpty()) {
            iv = new LTBaseIV(item);
            // The bundled picture shows first and stays if the loaded image turns out null.
            iv->setImage(Resources::image(QStringLiteral("sign_credit"), 2));
            setFrame(iv, QRectF(0, 0, 27, 27));
            // A new result deletes the rows, perhaps while an image is still loading; the QPointer
            // is then null and the late image is dropped.
            QPointer<LTBaseIV> weak(iv);
            LTImageCache::shared().load(reward->icon, iv, [weak](const QImage& image) {
                if (weak && !image.isNull()) weak->setImage(image);
            });
        }
        double labRight = iv ? 27 : 0;
        double itemH = 27;
        const LTAttributedString text = NSString_LTABStr::ABStrFromHtml(reward->rewardText, NSFont_LT::lt_autoFont(16));
        if (!text.string().isEmpty()) {
            auto* lab = wq_labF(QRectF(), NSFont_LT::lt_autoFont(16), t.Dark_Title(), kTextAlignCenter);
            lab->setParent(item);
            lab->minH = 0;
            LTAttributedString coloured = text;
            LTTextAttributes colour;
            colour.foregroundColor = t.Dark_Title();
            coloured.addAttributes(coloured.fullRange(), colour);
            lab->setAttributedStringValue(coloured);
            const double w = std::min(std::ceil(NSString_LTABStr::contentABSW(coloured, 27)) + 12, widest);
            // Measured at the capped width, so text that wraps makes the row higher; 27 keeps room
            // for the icon.
            const double h = std::max(27.0, std::ceil(NSString_LTABStr::contentABSH(coloured, w)) + 2);
            const double x = iv ? lt_right(iv) + 6 : 6;
            setFrame(lab, QRectF(x, 0, w, h));
            labRight = x + w;
            itemH = h;
        }
        if (iv) setLt_y(iv, (itemH - 27) / 2);
        // Centres icon and label as one unit: with cw 330 and labRight 130 the row starts at x
        // 100.
        setFrame(item, QRectF((cw - labRight) / 2, y, labRight, itemH));
        // In Qt a child added to a parent that is already visible stays hidden until it is shown.
        item->show();
        y = lt_yh(item) + 6;
    }
    if (rewards.isEmpty()) y = pad;
    // y already includes the gap of 6 after the last row. One row of 27 gives 24 + 27 + 6 + 24 =
    // 81; no rewards give 48.
    setLt_h(rewardView, y + pad);
}

void CheckInResultNewWin::reloadBtnView()
{
    const double cw = lt_w(continerView);
    setLt_y(btnView, lt_yh(rewardView));
    clearChildren(btnView);
    const auto buttons = mo ? mo->buttonList : QList<std::shared_ptr<CheckInBtnsMo>>();
    const auto& t = DayNightThemeManager::sharedData();
    QPointer<CheckInResultNewWin> self(this);
    for (int i = 0; i < buttons.size(); ++i) {
        const QString title = buttons.at(i) ? buttons.at(i)->buttonText : QString();
        // Buttons are 30 high at steps of 42, so they start at 0, 42 and 84. The handler keeps the
        // index, and btnAction looks the button up in mo when clicked.
        LTPushButton* b = wq_btnF(QRectF(24, 42.0 * i, cw - 48, 30), title, this, [self, i](QWidget*) {
            if (self) self->btnAction(i);
        });
        b->setParent(btnView);
        NSButton_LTInit::lt_setTitleColor(b, t.White_Title());
        lt_layerRadius(b, 3, t.aBlue_BG());
        setTag(b, 100 + i);
        b->show();
    }
    setLt_h(btnView, 42.0 * buttons.size());
}

void CheckInResultNewWin::btnAction(int index)
{
    // A bad index or null entry returns before hideAction, so the window stays open.
    if (!mo || index < 0 || index >= mo->buttonList.size() || !mo->buttonList.at(index)) return;
    const QString link = mo->buttonList.at(index)->protocol;
    // The prefix test covers https too and comes before the in-app check.
    if (!link.isEmpty() && link.startsWith(u"http")) WindowCenter::webWindowWithUrl(link, QString());
    else if (SchemeCenter::isZMScheme(link)) SchemeCenter::schemeWithStr(link);
    hideAction();
}

// The title alone is looked up again; message, rewards and button titles are texts taken from mo.
void CheckInResultNewWin::changeLanguage() { configTitle(); }

void CheckInResultNewWin::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    btmLab->setTextColor(DayNightThemeManager::sharedData().Dark_Title());
}
