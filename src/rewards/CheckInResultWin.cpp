/*
 * Shows the rewards of a sign-in as centred rows, with a confirm button and a note held at the
 * bottom edge. setMo rebuilds the rows from the result and fits the window height to them, while
 * placeBottom sets the three blocks again on each resize. Both sides rely on the same 72-point
 * strip below the rewards, so a change to one needs the other changed too.
 */
#include "rewards/CheckInResultWin.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInMO.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSImageView_Init.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

CheckInResultWin::CheckInResultWin(const QRectF& contentRect) : CheckInResultBaseWin(contentRect)
{
    createView();
    // Has to come after createView, because it colours the button and the note made there.
    changeThemeColor();
}

void CheckInResultWin::createView()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_30")));
    QWidget* c = continerView;
    const double w = lt_w(c), h = lt_h(c);
    rewardView = wq_viewF(QRectF(0, 0, w, h - 72));
    rewardView->setParent(c);
    // The window is released on closing, so the click handler checks a QPointer instead of
    // trusting a raw pointer.
    QPointer<CheckInResultWin> self(this);
    confirmBtn = wq_btnF(QRectF(0, lt_yh(rewardView), 261, 30), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_257")), this,
                         [self](QWidget*) { if (self) self->shutWindow(); });
    confirmBtn->setParent(c);
    btmLab = wq_labF(QRectF(12, h - 6 - 36, w - 24, 36), NSFont_LT::lt_autoFont(14), kTextAlignCenter);
    btmLab->minH = 0;
    btmLab->setParent(c);
    placeBottom();
}

void CheckInResultWin::placeBottom()
{
    QWidget* c = continerView;
    const double w = lt_w(c), h = lt_h(c);
    // The lowest 72 points hold the button (30), the note (36) and a margin of 6. With h 150 the
    // rewards end at 78, the button at 108 and the note at 144. The max keeps a very low window
    // from giving a negative height.
    setFrame(rewardView, QRectF(0, 0, w, std::max(0.0, h - 72)));
    setFrame(confirmBtn, QRectF((w - 261) / 2, h - 42 - 30, 261, 30));
    setFrame(btmLab, QRectF(12, h - 6 - 36, w - 24, 36));
}

void CheckInResultWin::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    // Skips a resize that arrives before createView has made the widgets.
    if (rewardView) placeBottom();
}

void CheckInResultWin::setMo(const std::shared_ptr<CheckInResultMo>& result)
{
    mo = result;
    reloadRewardView();
    btmLab->setAttributedStringValue(mo ? mo->remindMessageAbs() : LTAttributedString());
}

void CheckInResultWin::reloadRewardView()
{
    clearChildren(rewardView);
    const double W = lt_w(rewardView);
    const qsizetype n = mo ? mo->rewardJson.size() : 0;
    double y = n <= 1 ? 30 : 18;
    // Declared outside the loop, so a row without an icon takes the height of the last icon before
    // it, or 28 if there was none.
    double iconH = 28;
    const QColor dark = DayNightThemeManager::sharedData().Dark_Title();
    for (qsizetype i = 0; i < n; ++i) {
        const auto& reward = mo->rewardJson[i];
        if (!reward) continue;
        auto* row = new QWidget(rewardView);
        LTBaseIV* iv = nullptr;
        const QString icon = reward->icon();
        if (!icon.isEmpty()) {
            // The image's natural size in points; it is drawn from a sharper rendering.
            const QImage points = Resources::image(icon, 1);
            iv = NSImageView_Init::lt_IV(Resources::image(icon, 2));
            iv->setParent(row);
            const QSizeF size = points.isNull() ? QSizeF(28, 28) : QSizeF(points.size());
            setFrame(iv, QRectF(0, 0, size.width(), size.height()));
            iconH = size.height();
        }
        const LTAttributedString text = reward->contentAbs();
        const QFont font = NSFont_LT::lt_autoFont(16);
        const double natural = std::ceil(NSString_LTABStr::lt_boundingW(text.string(), iconH, font));
        // 12 extra points give the text some air, and the cap at W - 24 makes long text wrap; the
        // height is then measured at this final width.
        const double labW = std::min(natural + 12, W - 24);
        const double textH = std::ceil(NSString_LTABStr::lt_boundingH(text.string(), labW, font));
        const double rowH = std::max(iconH, textH + 2);
        const double labX = iv ? lt_xw(iv) : 0;
        WQLabel* lab = wq_labF(QRectF(labX, 0, labW, rowH), font, dark, kTextAlignCenter);
        lab->minH = 0;
        lab->setParent(row);
        lab->setAttributedStringValue(text);
        // Text 40 high beside an icon of 28 gives a row of 42 and puts the icon at y 7.
        if (iv) setLt_y(iv, (rowH - lt_h(iv)) / 2);
        const double right = lt_xw(lab);
        setFrame(row, QRectF((W - right) * 0.5, y, right, rowH));
        row->show();
        y = lt_yh(row) + 6;
    }
    // y includes the gap of 6 after the last row. One row of 28 gives 30 + 28 + 6 + 24 = 88, two
    // give 18 + 34 + 34 + 12 = 98, none gives 54.
    setLt_h(rewardView, y + (n <= 1 ? 24 : 12));
    changeWindowH(titleBarH + lt_h(rewardView) + 72, width());
}

void CheckInResultWin::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    NSButton_LTInit::lt_setTitleColor(confirmBtn, t.White_Title());
    lt_layerRadius(confirmBtn, 3, t.aBlue_BG());
    btmLab->setTextColor(t.Dark_Title());
}

void CheckInResultWin::changeLanguage()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_30")));
    lt_layerRadius(confirmBtn, 3, DayNightThemeManager::sharedData().aBlue_BG());
}
