/*
 * Builds a gift sheet whose content follows the coupon summary held by LTPublicData. The
 * constructor lays out the fixed widgets, registers for logout, reload and language notifications,
 * then asks for the list; a cached summary is drawn at once, otherwise a successful reply draws
 * it. Drawing takes one of two forms, banner cards when the summary reports isNew and cards from
 * the voucher list otherwise, and the same test picks the headline and the tracking codes. A card
 * press ends in one of two handlers, which pass the work on and close the sheet.
 */
#include "newbie/NewbieGiftWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/NSFont_LT.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSScrollView_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/CouponListMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "newbie/NewbieAgreement.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"
#include "wallet/CouponListView.h"
#include "wallet/CouponListView2.h"

#include <QScrollArea>

namespace {
// False while no summary is loaded, so the headline and tracking codes take the voucher form until
// one arrives.
bool isNew()
{
    const auto& mo = LTPublicData::sharedData().couponMo;
    return mo && mo->isNew();
}
} // namespace

NewbieGiftWindow::NewbieGiftWindow(const QRectF& frame) : BaseWindow(frame)
{
    emptyTitleConfig();
    setAttribute(Qt::WA_TranslucentBackground);
    NSView_SaveImg::setLt_layerColor(continerView, QColor(Qt::transparent));
    createView();
    m_agreement = new NewbieAgreement(continerView);
    // The widgets must exist before this point: the callbacks use them without null checks, and
    // reqCouponList below draws straight away when a summary is cached.
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { closeAction(); });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reqCouponList(); });
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    reqCouponList();
}

NewbieGiftWindow::~NewbieGiftWindow() = default;

void NewbieGiftWindow::createView()
{
    const double w = continerView->width(), h = continerView->height();
    auto* bg = new LTBaseIV(continerView);
    bg->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    bg->setGeometry(0, 0, int(w), int(h));
    bg->setImage(Resources::image(QStringLiteral("newbie_win_gift_bg"), 2));
    m_closeBtn = new LTPushButton(continerView);
    m_closeBtn->setImagePosition(LTPushButton::ImageOnly);
    m_closeBtn->setImage(Resources::image(QStringLiteral("window_white_closed"), 2));
    m_closeBtn->setGeometry(int(w - 48), 71, 48, 48);
    m_closeBtn->setAction([this](QWidget*) { closeAction(); });
    m_msgLab = NSView_SaveImg::wq_labF(QRectF(32, 126, w - 64, 30), NSFont_LT::lt_autoFont(24), QColor(Qt::white), kTextAlignCenter);
    m_msgLab->setParent(continerView);
    QColor band(0, 52, 127);
    band.setAlphaF(0.2);
    // Radius 15 is half the label's height of 30, which gives the band fully round ends.
    NSView_SaveImg::lt_layerRadius(m_msgLab, 15, band);
    m_tipLab = NSView_SaveImg::wq_labF(QRectF(32, 170, w - 64, 38), NSFont_LT::lt_autoFont(42), QColor(Qt::white), kTextAlignCenter);
    // A long headline (most languages) shrinks to one line instead of wrapping onto the cards.
    m_tipLab->adjustsFontSizeToFitWidth = true;
    m_tipLab->setMaxFS(42);
    m_tipLab->setParent(continerView);
    m_scroll = new QScrollArea(continerView);
    // The area starts at 231 and is 276 shorter than the container, which leaves 276 - 231 = 45
    // free at the bottom.
    m_scroll->setGeometry(0, 231, int(w), int(h - 276));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With resizing off, the scroll area leaves the document's size alone, so reloadScroll has to
    // set it after each layout.
    m_scroll->setWidgetResizable(false);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    // The client's fading scroller, over the sheet's own picture.
    NSScrollView_LT::lt_customScrollerV(m_scroll, Qt::transparent);
    LTThemeScrollBar::install(m_scroll);
    m_doc = new LTSubBase;
    m_doc->resize(int(w), 18);
    m_scroll->setWidget(m_doc);
    changeLanguage();
}

QWidget* NewbieGiftWindow::docView() const { return m_doc; }

void NewbieGiftWindow::showSheetAction()
{
    BaseWindow::showSheetAction();
    // The code reflects the summary at the moment of showing; a sheet shown before any summary is
    // loaded counts as 8_3_1.
    TrackManager::track(isNew() ? QStringLiteral("8_4_1") : QStringLiteral("8_3_1"));
}

// Runs for the close button, for logout and at the end of both card handlers, so a card press
// records the close codes after its own code. The notification goes out before the sheet is
// removed.
void NewbieGiftWindow::closeAction()
{
    if (isNew()) {
        TrackManager::track(QStringLiteral("8_4_5"));
        TrackManager::track(QStringLiteral("8_5_1"));
    } else {
        TrackManager::track(QStringLiteral("8_3_5"));
    }
    NotificationCenter::defaultCenter().post(NFCK_NewbieGiftWin_Close);
    removeSheetWindow();
}

// A cached summary is only redrawn, never fetched again, so whoever posts NFCK_ReloadNewbie to get
// new data must have replaced or cleared hub.couponMo first. A failed reply leaves the sheet as it
// stands.
void NewbieGiftWindow::reqCouponList()
{
    auto& hub = LTPublicData::sharedData();
    if (hub.couponMo) return reloadScroll();
    hub.reqCouponList(m_listGuard.next(this).wrap([this](const LTResponse& r) {
        if (r.success()) reloadScroll();
    }));
}

// Lays the cards out from the top and can run repeatedly: each card is looked up by its tag and
// created only when the lookup finds none, so a redraw refills and moves existing cards. The
// headline is set again first because it depends on the summary that may just have arrived.
void NewbieGiftWindow::reloadScroll()
{
    changeLanguage();
    // Cards sit at x 45 with the same margin on the right; a scroll area 360 wide gives cards of
    // 360 - 90 = 270.
    const double cw = m_scroll->width() - 90;
    double y = 0;
    const auto& mo = LTPublicData::sharedData().couponMo;
    auto cardAt = [this](qint64 tag) { return NSView_SaveImg::viewWithATag(m_doc, tag); };
    if (mo && mo->isNew()) {
        for (int i = 0; i < 3; ++i) {
            auto* card = qobject_cast<CouponListView2*>(cardAt(60 + i));
            if (!card) {
                card = new CouponListView2(QRectF(45, y, cw, 66), m_doc);
                NSView_SaveImg::setATag(card, 60 + i);
                card->setUseBtnBlock([this](qint64 kind) { bannerHandler(kind); });
            }
            card->move(45, int(y));
            // The three slots are fixed. With two balances the third card is hidden, yet y still
            // advances past it, so the document keeps room for three: at a card height of 66 that
            // is 3 * 78 + 18 = 252.
            const auto entry = i < mo->balances.size() ? mo->balances.at(i) : nullptr;
            if (entry) card->setMo(entry);
            card->setVisible(entry != nullptr);
            y += card->height() + 12;
        }
    } else if (mo) {
        const auto vouchers = mo->voucherList;
        for (qsizetype i = 0; i < vouchers.size(); ++i) {
            const auto& voucher = vouchers.at(i);
            if (!voucher) continue;
            // Type 3 is drawn with the banner card, fed from the voucher's own bannerMo. The tag
            // follows the list index, and qobject_cast yields null when the tagged card is of the
            // other class, so a card is never filled with the wrong kind of model.
            if (voucher->voucherType == 3) {
                auto* card = qobject_cast<CouponListView2*>(cardAt(50 + i));
                if (!card) {
                    card = new CouponListView2(QRectF(45, y, cw, 66), m_doc);
                    NSView_SaveImg::setATag(card, 50 + i);
                    card->setUseBtnBlock([this](qint64 kind) { bannerHandler(kind); });
                }
                card->move(45, int(y));
                card->setMo(voucher->bannerMo());
                card->show();
                y += card->height() + 12;
            } else {
                auto* card = qobject_cast<CouponListView*>(cardAt(50 + i));
                if (!card) {
                    card = new CouponListView(QRectF(45, y, cw, 66), m_doc);
                    NSView_SaveImg::setATag(card, 50 + i);
                    card->setCouponWinShowAction([this](const std::shared_ptr<CouponListMo>& v) { voucherHandler(v); });
                }
                card->setMo(voucher);
                card->move(45, int(y));
                card->newbieWinConfig();
                card->show();
                // The height is read after the card is filled and configured, so a change of
                // height there still moves the next card down correctly.
                y += card->height() + 12;
            }
        }
    }
    m_doc->resize(m_scroll->width(), int(y + 18));
}

void NewbieGiftWindow::bannerHandler(qint64 kind)
{
    // Kinds 1, 2 and 3 become 8_4_2, 8_4_3 and 8_4_4; another kind closes the sheet without a
    // press code.
    if (kind >= 1 && kind <= 3) TrackManager::track(QStringLiteral("8_4_%1").arg(kind + 1));
    closeAction();
}

// Status 1 hands the voucher over by notification, status 4 opens its link, and another status
// just closes the sheet. A null voucher returns early and leaves the sheet open.
void NewbieGiftWindow::voucherHandler(const std::shared_ptr<CouponListMo>& voucher)
{
    if (!voucher) return;
    if (voucher->status == 1) {
        static const char* const kEvents[] = {"8_3_2", "8_3_3", "8_3_4"};
        // The range check guards the index into kEvents, which has entries for types 0 to 2.
        if (voucher->voucherType >= 0 && voucher->voucherType <= 2) TrackManager::track(QString::fromLatin1(kEvents[voucher->voucherType]));
        m_agreement->newbieMo = voucher;
        // The receiver unpacks this with value<std::shared_ptr<CouponListMo>>(), so the stored
        // type must match exactly or it gets a null pointer.
        NotificationCenter::defaultCenter().post(NFCK_Agree_NewNewbie, QVariant::fromValue(voucher));
    } else if (voucher->status == 4) {
        if (voucher->voucherType == 1) {
            NotificationCenter::defaultCenter().post(NFCK_MG_Quan_ShutOrderLoss);
            TrackManager::track(QStringLiteral("8_3_3"));
        } else if (voucher->voucherType == 2) {
            TrackManager::track(QStringLiteral("8_3_4"));
        }
        SchemeCenter::schemeWithStr(voucher->link);
    }
    closeAction();
}

void NewbieGiftWindow::changeLanguage()
{
    m_msgLab->setText(lsk(isNew() ? "LSK_7_19" : "LSK_7_18"));
    m_tipLab->setText(lsk("LSK_7_2"));
}
