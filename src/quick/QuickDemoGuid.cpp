#include "quick/QuickDemoGuid.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QEvent>
#include <QPointer>

using namespace NSView_SaveImg;

namespace {
void postMask(uint type) { NotificationCenter::defaultCenter().post(NFCK_ShowQuickMaskView, QVariant::fromValue(type)); }
} // namespace

QuickDemoGuid::QuickDemoGuid(QWidget* parent) : LTBaseView(QRectF(0, 0, 318, 336), parent)
{
    createView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) {
        if (!isHidden()) hideView();
    });
    hide();
}

QString QuickDemoGuid::flagKey() { return WindowCenter::MaskGuide_keyWithType(21); }

bool QuickDemoGuid::maskShowed()
{
    if (!LTUser::hasLogin()) return true;
    return NSUserDefaults_LT::lt_objFoKey(flagKey()).toBool();
}

void QuickDemoGuid::createView()
{
    const double W = bgw, H = bgh;
    const auto& t = DayNightThemeManager::sharedData();
    m_bgImg = imgF(QRectF(0, 0, W, H), QStringLiteral("q_demo_bg"));
    m_bgImg->setParent(this);
    QPointer<QuickDemoGuid> self(this);
    m_closeBtn = wq_btnFImg(QRectF(W - 57, 9, 36, 36), QStringLiteral("close_white"), this, [self](QWidget*) {
        if (self) self->hideView();
    });
    m_closeBtn->setParent(this);
    m_titleLab = wq_labF(QRectF(18, 42, W - 36, 27), NSFont_LT::lt_autoFont(29), QColor::fromRgb(67, 114, 181), kTextAlignCenter);
    m_titleLab->setParent(this);
    m_amountLab = imgF(QRectF(18, 88, W - 36, 65), QStringLiteral("q_demo_amout"));
    m_amountLab->setParent(this);
    m_msgLab = wq_labF(QRectF(18, 162, W - 36, 16), NSFont_LT::lt_autoFont(18), QColor::fromRgb(5, 132, 255), kTextAlignCenter);
    m_msgLab->setParent(this);
    m_msgLab1 = wq_labF(QRectF(18, 182, W - 36, 16), NSFont_LT::lt_autoFont(18), QColor::fromRgb(126, 142, 173), kTextAlignCenter);
    m_msgLab1->setParent(this);
    m_noteLab = wq_labF(QRectF(18, H - 40, W - 36, 16), NSFont_LT::lt_autoFont(18), t.White_Title(), kTextAlignCenter);
    m_noteLab->setParent(this);
    m_tradeBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) {
        if (self) self->tradeAction();
    }, QStringLiteral("q_demo_trade"));
    m_tradeBtn->setParent(this);
    setFrame(m_tradeBtn, QRectF((W - 192) / 2, 242, 192, 38));
    m_tradeBtn->setFont(NSFont_LT::lt_autoBoldFontSize(26));
    m_tradeBtn->setImagePosition(LTPushButton::ImageOverlaps);
    NSButton_LTInit::lt_setTitleColor(m_tradeBtn, t.White_Title());
    changeLanguage();
}

void QuickDemoGuid::changeLanguage()
{
    m_titleLab->setText(lsk("LSK_13_13"));
    m_msgLab->setText(lsk("LSK_13_5"));
    m_msgLab1->setText(lsk("LSK_13_14"));
    m_tradeBtn->setTitle(lsk("LSK_13_15"));
    m_noteLab->setText(QStringLiteral("%1|%2|%3").arg(lsk("LSK_13_16"), lsk("LSK_13_17"), lsk("LSK_13_18")));
}

void QuickDemoGuid::showView()
{
    if (maskShowed()) return;
    QPublicData::sharedData().simulationTradeMask = true;
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), flagKey());
    show();
    raise();
    layoutInParent();
}

void QuickDemoGuid::layoutInParent()
{
    QWidget* p = parentWidget();
    if (!p) return;
    setFrame(this, QRectF((p->width() - bgw) / 2, (p->height() - bgh) / 2, bgw, bgh));
}

void QuickDemoGuid::hideView()
{
    QPublicData::sharedData().simulationTradeMask = false;
    postMask(22);
    postMask(25);
    hide();
}

void QuickDemoGuid::tradeAction()
{
    hide();
    QPublicData::sharedData().simulationTradeMask = false;
    postMask(25);
}
