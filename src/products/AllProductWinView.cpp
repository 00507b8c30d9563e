#include "products/AllProductWinView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "products/AllProductBalanceView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace {

// Swallows the clicks beside the card; it draws nothing.
class ClearButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The card: White_MainBG3 with corner radius 3, the title bar on top, at night a thin border.
class Card final : public QWidget {
public:
    using QWidget::QWidget;
    QString title;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        QPainterPath card;
        card.addRoundedRect(r, 3, 3);
        p.fillPath(card, theme().White_MainBG3());
        p.save();
        p.setClipPath(card);
        p.fillRect(QRectF(0, 0, width(), AllProductWinView::kTitleH), theme().WinBar_BG());
        p.restore();
        p.setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
        p.setPen(theme().isDay() ? QColor(0x0F, 0x17, 0x2F) : QColor(0xF2, 0xF4, 0xF7));
        const QRectF titleRect(12, 0, width() - 24.0 - AllProductWinView::kTitleH, AllProductWinView::kTitleH);
        p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(title, Qt::ElideRight, int(titleRect.width())));
        if (!theme().isDay()) {
            p.setPen(QPen(QColor::fromRgbF(0.2f, 0.2157f, 0.2353f), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, 3, 3);
        }
    }
};
} // namespace

AllProductWinView::AllProductWinView(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(kTag);
    NSView_SaveImg::setStringTag(this, kTag);
    if (parent) setGeometry(parent->rect());

    auto* clear = new ClearButton(this);
    clear->setObjectName(QStringLiteral("clearBgBtn"));
    m_clearBgBtn = clear;
    m_cvShadow = new QWidget(this);
    m_cv = new Card(this);
    m_cv->setObjectName(QStringLiteral("AllProductWinCard"));
    m_continerView = new QWidget(m_cv);
    NSView_SaveImg::setFrame(m_continerView, QRectF(0, kTitleH, vw, vh - kTitleH));
    m_closeBtn = TolTipButton::lt_btnWithTarget(this, [this](QWidget*) { closeAction(); });
    m_closeBtn->setParent(m_cv);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_allProductView = new AllProductBalanceView(QRectF(0, 0, vw, vh - kTitleH), m_continerView);

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Shut_AllProductWinView, [this](const Notification&) { nfc_shutView(); });
    changeThemeColor();
}

AllProductWinView* AllProductWinView::getTipWindow()
{
    QWidget* front = LTPublicData::sharedData().frontWinView();
    return front ? qobject_cast<AllProductWinView*>(NSView_SaveImg::viewWithStringTag(front, kTag)) : nullptr;
}

AllProductWinView* AllProductWinView::open()
{
    if (auto* found = getTipWindow()) return found;
    QWidget* front = LTPublicData::sharedData().frontWinView();
    if (!front) return nullptr;
    return new AllProductWinView(front);
}

AllProductWinView* AllProductWinView::showWindow()
{
    auto* chooser = open();
    if (!chooser) return nullptr;
    chooser->m_allProductView->setCreditMode(false, QString());
    chooser->config_winTit();
    chooser->configMO();
    chooser->m_showing = true;
    chooser->showAction();
    return chooser;
}

AllProductWinView* AllProductWinView::showCreditWindow(const QString& amount)
{
    auto* chooser = open();
    if (!chooser) return nullptr;
    chooser->m_allProductView->setCreditMode(true, amount);
    chooser->config_winTit();
    chooser->configMO();
    chooser->m_showing = true;
    chooser->showAction();
    return chooser;
}

void AllProductWinView::shutWindow()
{
    TrackManager::track(QStringLiteral("8_13_2"));
    if (auto* chooser = getTipWindow()) return chooser->hideAction();
    NotificationCenter::defaultCenter().post(NFCK_Shut_AllProductWinView);
}

void AllProductWinView::showAction()
{
    m_showing = true;
    show();
    m_allProductView->reloadWithLimitBalance();
    changeThemeColor();
    NSView_SaveImg::hideMouseTip();
    raise();
}

void AllProductWinView::hideAction()
{
    m_showing = false;
    hide();
    LTPublicData::sharedData().visibleOnlykeys_3.clear();
    if (m_clearBgBtn) {
        m_clearBgBtn->hide();
        m_clearBgBtn->deleteLater();
    }
    // Nothing else keeps the chooser: removed from the view tree it goes away.
    NSView_SaveImg::lt_removeFromSuperview(this);
}

void AllProductWinView::config_winTit()
{
    m_title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_35"));
    static_cast<Card*>(m_cv)->title = m_title;
    m_cv->update();
}

void AllProductWinView::configMO()
{
    if (m_clearBgBtn) NSView_SaveImg::setFrame(m_clearBgBtn, QRectF(0, 36, width(), std::max(0.0, height() - 36.0)));
    const QRectF card((width() - vw) / 2, (height() - vh) / 2, vw, vh);
    NSView_SaveImg::setFrame(m_cvShadow, card);
    NSView_SaveImg::setFrame(m_cv, card);
    m_closeBtn->setFrame(QRectF(vw - kTitleH, 0, kTitleH, kTitleH));
    NSView_SaveImg::setFrame(m_continerView, QRectF(0, kTitleH, vw, vh - kTitleH));
    NSView_SaveImg::setFrame(m_allProductView, QRectF(0, 0, vw, vh - kTitleH));
    const QColor shadow = theme().isDay() ? NSColor_LT::colorFromHexString(QStringLiteral("#0F172E"), 0.3)
                                          : NSColor_LT::colorFromHexString(QStringLiteral("#000000"), 0.5);
    NSView_SaveImg::lt_layerShadowOffset(m_cvShadow, QSizeF(0, 0), shadow, 1, 8);
}

void AllProductWinView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configMO();
}

void AllProductWinView::changeLanguage()
{
    config_winTit();
    configMO();
}

void AllProductWinView::changeThemeColor()
{
    m_closeBtn->setImage(Resources::image(theme().isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed"), 2.0));
    m_closeBtn->setTolBgColor(theme().Red_BG());
    m_cvShadow->setAutoFillBackground(true);
    QPalette pal = m_cvShadow->palette();
    pal.setColor(QPalette::Window, theme().White_MainBG3());
    m_cvShadow->setPalette(pal);
    m_continerView->setAutoFillBackground(true);
    m_continerView->setPalette(pal);
    configMO();
    m_cv->update();
}
