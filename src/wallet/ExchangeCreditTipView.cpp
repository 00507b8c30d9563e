/*
 * Shows the outcome of a redeem code and lays itself out anew for each reply. The constructor
 * builds the widgets once at provisional positions; setDict then reads the reply, picks the
 * success or failure look, stacks the parts from the title downwards and sizes the panel to fit.
 * It does not make the panel visible: showView does that. Both buttons hide the panel, and the
 * reports to TrackManager depend on the status kept from the last setDict.
 */
#include "wallet/ExchangeCreditTipView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"

#include <algorithm>
#include <optional>

namespace {
// Width of the centred column that holds the texts, the card and the button; in a frame 330 wide
// it starts at (330 - 270) / 2 = 30.
constexpr double kIvw = 270;
// The theme is read at the moment of the call, so a colour made here does not follow a later theme
// switch; changeThemeColor has to apply it again.
QColor hex(const char* day, const char* night) { return QColor(QString::fromLatin1(theme().isDay() ? day : night)); }

QString textOf(const QVariantMap& d, const char* key)
{
    const QVariant v = d.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : v.toString();
}

// The whole number a reply holds under the key, if it holds one.
std::optional<qint64> wholeOf(const QVariantMap& d, const char* key)
{
    // Accepts the number as a double, an integer or text: 3.0 and " 3 " both give 3, while 3.5,
    // "3.0", an empty text and a missing key give nothing.
    const QVariant v = d.value(QString::fromLatin1(key));
    if (v.typeId() == QMetaType::Double) {
        const double x = v.toDouble();
        if (x == double(qint64(x))) return qint64(x);
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    return std::nullopt;
}
} // namespace

// The vertical positions match a one-line success reply. The bar takes the top 24 and cv the rest,
// so y values inside cv are counted from below the bar.
ExchangeCreditTipView::ExchangeCreditTipView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width(), ivx = (w - kIvw) / 2;
    box = new QWidget(this);
    box->setGeometry(rect());
    barView = new QWidget(box);
    barView->setGeometry(0, 0, int(w), 24);
    topLab = new WQLabel(QRectF(12, 0, w - 24, 24), barView);
    topLab->setFont(NSFont_LT::lt_autoFont(16));
    shutBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { shutAction(); }, QStringLiteral("alert_shut"));
    shutBtn->setParent(barView);
    shutBtn->setGeometry(int(w - 24), 0, 24, 24);
    cv = new QWidget(box);
    cv->setGeometry(0, 24, int(w), int(frame.height() - 24));
    iconIV = new LTBaseIV(cv);
    iconIV->setGeometry(int((w - 18) / 2), 18, 18, 18);
    titLab = new WQLabel(QRectF(ivx, 48, kIvw, 20), cv);
    titLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    titLab->setTextAlignment(2);
    subLab = new WQLabel(QRectF(ivx, 86, kIvw, 20), cv);
    subLab->setFont(NSFont_LT::lt_autoFont(16));
    subLab->setTextAlignment(2);
    hLine = new QWidget(cv);
    hLine->setGeometry(int(ivx), 80, int(kIvw), 1);
    quanView = new QWidget(cv);
    quanView->setGeometry(int(ivx), 93, int(kIvw), 83);
    amountLab = new WQLabel(QRectF(24, 21, kIvw - 48, 18), quanView);
    amountLab->setTextAlignment(2);
    descLab = new WQLabel(QRectF(24, 51, kIvw - 48, 12), quanView);
    descLab->setFont(NSFont_LT::lt_autoFont(14));
    descLab->setTextAlignment(2);
    btn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { sureAction(); });
    btn->setParent(cv);
    btn->setGeometry(int(ivx), 194, int(kIvw), 30);
    btn->setFont(NSFont_LT::lt_autoFont(16));
    // An explicit hide keeps the panel from appearing together with its parent; it waits for
    // showView(true).
    hide();
    // Comes last because it colours the bar, labels, card and buttons, which must all exist by
    // then.
    changeThemeColor();
}

// A blank amount becomes "-", while any other is shown untrimmed: "5" gives "+$5" and then the
// credit text. Credit type 1 selects its own text; other values, including the 0 that setDict
// passes for an unreadable type, share the second one.
QString ExchangeCreditTipView::amountLine(const QString& amount, qint64 creditType)
{
    const QString shown = amount.trimmed().isEmpty() ? QStringLiteral("-") : amount;
    return QStringLiteral("+$") + shown + lsk(creditType == 1 ? "LSK_11_12" : "LSK_7_20");
}

void ExchangeCreditTipView::setDict(const QVariantMap& d)
{
    dict = d;
    // A status of 0 is a redeemed code, and a reply without one counts as 0; a status that is not a
    // whole number is not redeemed.
    const auto s = d.value(QStringLiteral("status")).isNull() ? std::optional<qint64>(0) : wholeOf(d, "status");
    // -1 marks an unreadable status; it counts as a failure and matches no row in track.
    status = s.value_or(-1);
    exchangeSuccess = s.has_value() && *s == 0;
    iconName = exchangeSuccess ? QStringLiteral("ECSuccessIcon") : QStringLiteral("ECFailIcon");
    iconIV->setImage(Resources::image(iconName, devicePixelRatioF()));
    btn->setTitle(textOf(d, "btnOneMsg"));
    btnUrl = textOf(d, "btnUrl");
    const QString title = lsk(exchangeSuccess ? "LSK_14_50" : "LSK_14_51");
    topLab->setText(title);
    titLab->setText(title);
    // At least one line of 20; a title that wraps to a greater height pushes everything below it
    // down.
    const double titleH = std::max(20.0, NSString_LTABStr::lt_boundingH(title, kIvw, titLab->font()));
    NSView_SaveImg::setFrame(titLab, QRectF(titLab->x(), 48, kIvw, titleH));
    // From here on, bottom is the running lower edge inside cv; both branches leave it at the y
    // where the button goes.
    double bottom = 48 + titleH;
    if (exchangeSuccess) {
        amountLab->setText(amountLine(textOf(d, "amount"), wholeOf(d, "creditType").value_or(0)));
        amountLab->setFont(NSFont_LT::baseFontAuto(24, QFont::DemiBold));
        descLab->setText(lsk("LSK_7_34"));
        subLab->hide();
        hLine->show();
        quanView->show();
        hLine->move(hLine->x(), int(bottom + 12));
        quanView->move(quanView->x(), int(bottom + 12 + 1 + 12));
        // QRect's bottom() is y + height - 1, hence the + 1. With a title of 20, the line is at
        // 80, the card at 93 and its true edge at 176, so the button lands at 194.
        bottom = quanView->geometry().bottom() + 1 + 18;
    } else {
        const QString content = textOf(d, "content");
        subLab->setText(content);
        const double subH = std::max(20.0, NSString_LTABStr::lt_boundingH(content, kIvw, subLab->font()));
        NSView_SaveImg::setFrame(subLab, QRectF(subLab->x(), bottom + 18, kIvw, subH));
        subLab->show();
        hLine->hide();
        quanView->hide();
        // With a title and text of 20 each, the text starts at 86 and the button at 68 + 18 + 20 +
        // 39 = 145.
        bottom = bottom + 18 + subH + 39;
    }
    btn->move(btn->x(), int(bottom));
    // The button's height of 30 plus a margin of 30 below it. A button at 194 gives cv a height of
    // 254 and the panel 278, the bar included.
    const double cvH = bottom + 30 + 30;
    cv->resize(cv->width(), int(cvH));
    resize(width(), int(24 + cvH));
    // Has to follow the resize, since centring and the box both use the new size.
    configViewFrame();
    // Reports the reply as it is filled in, even if the panel has not been shown yet.
    track(0);
}

void ExchangeCreditTipView::configViewFrame()
{
    // Centres the panel in its parent; without a parent it stays where it is.
    if (QWidget* sup = parentWidget()) move((sup->width() - width()) / 2, (sup->height() - height()) / 2);
    box->setGeometry(rect());
    NSView_SaveImg::lt_layerRadius(box, 3, hex("#FFFFFF", "#1E1F23"));
    NSView_SaveImg::lt_defaultShadow(box);
}

void ExchangeCreditTipView::showView(bool show)
{
    setVisible(show);
    if (show) raise();
}

void ExchangeCreditTipView::sureAction()
{
    // The callback runs before the panel hides and before track reads status, so it must leave
    // this object alive, and a setDict called from it would change which id is reported.
    if (exchangeStateBlock) exchangeStateBlock(exchangeSuccess, btnUrl);
    showView(false);
    track(1);
}

void ExchangeCreditTipView::shutAction()
{
    showView(false);
    track(2);
}

// The row follows the status and the column the kind: 0 for a filled-in reply, 1 for the main
// button, 2 for the close button. Status 3 with kind 2 reports "22_3_11"; a status other than 0,
// 3, 4 or 5 reports nothing. kind must stay within 0 to 2, as it indexes the table directly.
void ExchangeCreditTipView::track(int kind) const
{
    static const char* const ids[4][3] = {{"22_3_6", "22_3_7", "22_3_8"},
                                          {"22_3_9", "22_3_10", "22_3_11"},
                                          {"22_3_12", "22_3_13", "22_3_14"},
                                          {"22_3_15", "22_3_16", "22_3_17"}};
    const int row = status == 0 ? 0 : status == 3 ? 1 : status == 4 ? 2 : status == 5 ? 3 : -1;
    if (row >= 0) TrackManager::track(QString::fromLatin1(ids[row][kind]));
}

void ExchangeCreditTipView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, Qt::transparent);
    NSView_SaveImg::lt_layerRadius(box, 3, hex("#FFFFFF", "#1E1F23"));
    NSView_SaveImg::setLt_bgColor(barView, hex("#F8F9FB", "#424855"));
    topLab->setTextColor(hex("#0C142C", "#C1C4CD"));
    NSButton_LTInit::lt_setImageName(shutBtn, theme().isDay() ? QStringLiteral("alert_shut") : QStringLiteral("alert_shut_b"));
    titLab->setTextColor(hex("#0C142C", "#F2F4F7"));
    subLab->setTextColor(hex("#0C142C", "#F2F4F7"));
    NSView_SaveImg::setLt_bgColor(hLine, hex("#F6F1F1", "#454B57"));
    // The card and its two texts keep the same colours in both themes.
    NSView_SaveImg::lt_layerRadius(quanView, 6, QColor(0xFF, 0xF4, 0xE5));
    amountLab->setTextColor(QColor(0xF1, 0x81, 0x00));
    descLab->setTextColor(QColor(0xF1, 0x81, 0x00));
    NSView_SaveImg::lt_layerRadius(btn, 3, hex("#2D62FF", "#4790FF"));
    NSButton_LTInit::lt_setTitleColor(btn, QColor(Qt::white));
}
