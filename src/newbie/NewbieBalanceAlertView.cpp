/*
 * Puts a credit offer card over the key window and removes itself after the close or trade button
 * is used. showWithMo creates the overlay as a child of the key window, and showMo stores the
 * record and fills the labels. An event filter on the parent keeps the overlay at the window's
 * size, and resizeEvent then centres the card. Both buttons end in shutView, which detaches the
 * filter and schedules deletion.
 */
#include "newbie/NewbieBalanceAlertView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"
#include "wallet/TwoOrThreeCreditDialog.h"

#include <QEvent>

namespace {
constexpr double kCardW = 360, kCardH = 252;
const QColor kBlue(0x13, 0x3C, 0xB8);
} // namespace

NewbieBalanceAlertView::NewbieBalanceAlertView(QWidget* parent) : LTBaseView(parent) { createView(); }

NewbieBalanceAlertView* NewbieBalanceAlertView::showWithMo(const std::shared_ptr<TwoOrThreeCreditDialog>& mo)
{
    QWidget* window = LTPublicData::sharedData().keyWindow;
    // Callers have to allow for a null result. Otherwise the window owns the view, which also
    // deletes itself in shutView, so the returned pointer must not be kept past the close.
    if (!window) return nullptr;
    auto* view = new NewbieBalanceAlertView(window);
    // Sized by hand once, because the filter reacts only to later resizes.
    view->setGeometry(window->rect());
    window->installEventFilter(view);  // pinned to the four edges
    view->show();
    view->raise();
    view->showMo(mo);
    return view;
}

bool NewbieBalanceAlertView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return LTBaseView::eventFilter(watched, event);
}

void NewbieBalanceAlertView::showMo(const std::shared_ptr<TwoOrThreeCreditDialog>& mo)
{
    m_mo = mo;
    // A missing record counts as the other kind of offer and shows empty texts.
    const bool three = mo && mo->isThreeDoall;
    TrackManager::track(three ? QStringLiteral("9_11_1") : QStringLiteral("9_11_4"));
    configView();
}

void NewbieBalanceAlertView::createView()
{
    // Created before the card, so the card lies above it in the stacking order and its buttons get
    // their clicks.
    m_maskBG = new LTPushButton(this);
    m_maskBG->setImagePosition(LTPushButton::NoImage);
    m_maskBG->setAction([](QWidget*) {});  // clicks beside the card do nothing
    m_contentView = new QWidget(this);
    m_contentView->resize(int(kCardW), int(kCardH));
    auto* bg = new LTBaseIV(m_contentView);
    bg->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    bg->setGeometry(0, 0, int(kCardW), int(kCardH));
    bg->setImage(Resources::image(QStringLiteral("nbw_3bg"), 2));
    m_closeBtn = new LTPushButton(m_contentView);
    m_closeBtn->setImagePosition(LTPushButton::ImageOnly);
    m_closeBtn->setImage(Resources::image(QStringLiteral("window_white_closed"), 2));
    m_closeBtn->setGeometry(int(kCardW - 39), 0, 39, 39);
    m_closeBtn->setAction([this](QWidget*) { closeView(); });
    m_titleLab = NSView_SaveImg::wq_labF(QRectF(24, 69, kCardW - 48, 21), NSFont_LT::lt_autoBoldFontSize(20), kBlue, kTextAlignCenter);
    // The top is the title's top 69, plus its height 21, plus a gap of 12: 102.
    m_msgLab = NSView_SaveImg::wq_labF(QRectF(24, 69 + 21 + 12, kCardW - 48, 17), NSFont_LT::lt_autoFont(16), kBlue, kTextAlignCenter);
    m_numLab = NSView_SaveImg::wq_labF(QRectF(24, 167, kCardW - 48, 17), NSFont_LT::lt_autoFont(16),
                                       DayNightThemeManager::sharedData().White_Title(), kTextAlignCenter);
    // The factory calls pass no parent, so the labels join the card here.
    for (WQLabel* l : {m_titleLab, m_msgLab, m_numLab}) l->setParent(m_contentView);
    m_tradeBtn = new LTPushButton(m_contentView);
    m_tradeBtn->setImagePosition(LTPushButton::NoImage);
    m_tradeBtn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    // Centred in the card: 69 + 222 + 69 = 360.
    m_tradeBtn->setGeometry(69, 195, 222, 33);
    m_tradeBtn->setContentTintColor(kBlue);
    NSView_SaveImg::lt_layerRadius(m_tradeBtn, 17, QColor(0xFF, 0xE8, 0x00));
    m_tradeBtn->setCursor(Qt::PointingHandCursor);
    m_tradeBtn->setAction([this](QWidget*) { tradeAction(); });
}

void NewbieBalanceAlertView::resizeEvent(QResizeEvent*)
{
    m_maskBG->setGeometry(rect());
    // In a window of 1000 by 700 the card goes to 320, 224.
    m_contentView->move(int((width() - kCardW) / 2), int((height() - kCardH) / 2));
}

void NewbieBalanceAlertView::configView()
{
    m_titleLab->setText(m_mo ? m_mo->title : QString());
    // The cap below is 60 high, so the message ends at 162 at the latest, above the bottom line at
    // 167.
    m_msgLab->setText(m_mo ? m_mo->content : QString());
    // At most three lines of message under the title.
    m_msgLab->setGeometry(QRectF(24, 69 + 21 + 12, kCardW - 48, std::min(m_msgLab->height(), 3 * 20)).toRect());
    m_numLab->setText(m_mo ? m_mo->bottomText : QString());
    m_tradeBtn->setTitle(m_mo ? m_mo->btnText : QString());
}

void NewbieBalanceAlertView::closeView()
{
    TrackManager::track(m_mo && m_mo->isThreeDoall ? QStringLiteral("9_11_3") : QStringLiteral("9_11_6"));
    shutView();
}

void NewbieBalanceAlertView::tradeAction()
{
    // The local copy keeps the record alive while the link is handled, even if the view is deleted
    // meanwhile. The overlay goes first so that it does not cover what the link opens.
    const auto mo = m_mo;
    shutView();
    if (mo && !mo->btnLink.isEmpty()) SchemeCenter::schemeWithStr(mo->btnLink);
    TrackManager::track(mo && mo->isThreeDoall ? QStringLiteral("9_11_2") : QStringLiteral("9_11_5"));
}

void NewbieBalanceAlertView::shutView()
{
    hide();
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    // Deferred, because this runs inside the click handler of one of the view's own buttons, which
    // a direct delete would destroy.
    deleteLater();
}
