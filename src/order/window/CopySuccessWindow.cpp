/*
 * Shows the result of a published order and sends the reason typed for it. Callers set the type
 * before the dictionary, because setCreateDict reads m_type to decide on the credit line and
 * stores the orderId that the request later needs. Typing clears the red frame, leaving the field
 * cuts the text to its limit, and the button runs shareAction, which passes a non-empty reason on
 * to reqCopyReasonUpdate. The reply then either hides the window or turns the frame red. m_sending
 * spans the request and blocks a second click.
 */
#include "order/window/CopySuccessWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "platform/Resources.h"
#include "products/ChooseCodeView1.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
// A missing key gives an empty string, because value() returns an invalid QVariant, so callers
// need no contains() check.
QString str(const QVariantMap& d, const char* key) { return d.value(QString::fromLatin1(key)).toString(); }

WQLabel* label(QWidget* parent, const QFont& font)
{
    auto* l = new WQLabel(parent);
    l->setFont(font);
    l->setTextAlignment(kTextAlignLeft);
    return l;
}
} // namespace

CopySuccessWindow::CopySuccessWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("CopySuccessWindow"));
    QWidget* c = continerView;
    const int W = c->width(), H = c->height();
    successIcon = new WQImageView(c);
    successIcon->setGeometry(12, 18, 36, 36);
    successLab = label(c, NSFont_LT::lt_autoBoldFontSize(16));
    successLab->setGeometry(57, 20, W - 69, 14);
    codePriceLab = label(c, NSFont_LT::lt_autoFont(16));
    // Has to run before the credit widgets are placed, as both take their vertical centre from
    // codePriceLab. With successLab at y 20 and 14 high, its bottom() is 33, so this label starts
    // at 33 + 1 + 3 = 37.
    layoutCodePrice(false);
    creditLab = label(c, NSFont_LT::lt_autoFont(16));
    creditLab->setTextAlignment(kTextAlignRight);
    creditLab->setGeometry(W - 18 - 120, codePriceLab->geometry().center().y() - 9, 120, 18);
    creditIcon = new WQImageView(c);
    creditIcon->setGeometry(W - 18 - 120 - 3 - 16, codePriceLab->geometry().center().y() - 8, 16, 16);
    creditLab->hide();
    creditIcon->hide();
    tipLab = label(c, NSFont_LT::lt_autoFont(16));
    tipLab->setGeometry(12, 75, W - 24, 18);
    reasonTxfBG = new QWidget(c);
    reasonTxfBG->setObjectName(QStringLiteral("reasonTxfBG"));
    reasonTxfBG->setGeometry(12, tipLab->geometry().bottom() + 1 + 6, W - 24, 68);
    reasonTxf = new QLineEdit(reasonTxfBG);
    reasonTxf->setObjectName(QStringLiteral("reasonTxf"));
    reasonTxf->setGeometry(12, 12, reasonTxfBG->width() - 24, 68 - 24);
    reasonTxf->setFrame(false);
    reasonTxf->setFont(NSFont_LT::lt_autoFont(14));
    // The native macOS focus ring is turned off because reasonTxfBG draws the frame, including the
    // red error state.
    reasonTxf->setAttribute(Qt::WA_MacShowFocusRect, false);
    // textEdited fires for user input only, not for setText() or clear(), so code that changes the
    // text itself must reset the error frame itself.
    connect(reasonTxf, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(reasonTxf, &QLineEdit::editingFinished, this, [this] { controlTextDidEndEditing(); });
    shareBtn = new QPushButton(c);
    shareBtn->setObjectName(QStringLiteral("shareBtn"));
    shareBtn->setFlat(true);
    shareBtn->setCursor(Qt::PointingHandCursor);
    shareBtn->setFont(NSFont_LT::lt_autoFont(16));
    shareBtn->setGeometry(12, H - 12 - 24, W - 24, 24);
    connect(shareBtn, &QPushButton::clicked, this, [this] { shareAction(); });
    // These three calls dereference the child widgets, so they have to stay below the creation of
    // all of them.
    setType(0);
    changeLanguage();
    changeThemeColor();
    closeOnEscape();
}

// Sizes count UTF-16 units. With 501 units and a pair at indexes 499 and 500, unit 499 is a high
// surrogate, so n drops from 500 to 499 and the whole pair goes; keeping half of it would leave
// invalid text.
QString CopySuccessWindow::cutReason(const QString& text)
{
    if (text.size() <= kReasonMax) return text;
    qsizetype n = kReasonMax;
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

// Type 3 hides the credit line at once. Another type does not bring it back; that takes a
// setCreateDict call with a non-empty credit.
void CopySuccessWindow::setType(uint type)
{
    m_type = type;
    if (type == 3) {
        creditLab->hide();
        creditIcon->hide();
    }
    setWinTitle(type == 3 ? lsk("LSK_3_89") : lsk("LSK_3_23"));
}

// QRect::bottom() is top + height - 1, hence the + 1. A message sits 6 points higher and runs
// almost to the right edge, while the code and price line stops 90 points short of it to leave
// room for the credit.
void CopySuccessWindow::layoutCodePrice(bool withMsg)
{
    const int W = continerView->width();
    const QRect s = successLab->geometry();
    if (withMsg) codePriceLab->setGeometry(s.x(), s.bottom() + 1 - 3, W - 7 - s.x(), 36);
    else codePriceLab->setGeometry(s.x(), s.bottom() + 1 + 3, W - 90 - s.x(), 36);
}

void CopySuccessWindow::setCreateDict(const QVariantMap& dict)
{
    // Another order on a reused window starts with an empty reason and a plain frame.
    if (str(dict, "orderId") != str(m_createDict, "orderId")) {
        // The ids must be compared before m_createDict is overwritten below. Setting the same
        // order again keeps the reason already typed, and two dictionaries without an orderId
        // count as the same order.
        reasonTxf->clear();
        setReasonError(false);
        codePriceLab->setText(QString());
        layoutCodePrice(false);
    }
    m_createDict = dict;
    if (NSString_LTABStr::lt_notemptyString(dict.value(QStringLiteral("title")))) successLab->setText(str(dict, "title"));
    if (NSString_LTABStr::lt_notemptyString(dict.value(QStringLiteral("msg")))) {
        codePriceLab->setText(str(dict, "msg"));
        layoutCodePrice(true);
        // A message replaces the code and price text, so neither that text nor the credit is
        // looked at after it.
        return;
    }
    if (NSString_LTABStr::lt_notemptyString(dict.value(QStringLiteral("code"))) && NSString_LTABStr::lt_notemptyString(dict.value(QStringLiteral("price"))))
        codePriceLab->setText(QStringLiteral("%1@ %2").arg(str(dict, "code"), str(dict, "price")));
    // A pending order never shows the credit line.
    if (m_type != 3 && NSString_LTABStr::lt_notemptyString(dict.value(QStringLiteral("credit")))) {
        m_creditStr = str(dict, "credit");
        creditLab->setText(QStringLiteral("+$%1 %2").arg(m_creditStr, lsk("LSK_3_25")));
        // The label is as wide as its text, so the icon sits right before it and not across a gap.
        const int W = continerView->width();
        const int cy = codePriceLab->geometry().center().y();
        // Rounded up plus 2 points so the text is not clipped, and capped at 120. A text 61.2 wide
        // gives 62 + 2 = 64, which puts the label at W - 82 and the icon at W - 101.
        const int tw = std::min(120, int(std::ceil(QFontMetricsF(creditLab->font()).horizontalAdvance(creditLab->text()))) + 2);
        creditLab->setGeometry(W - 18 - tw, cy - 9, tw, 18);
        creditIcon->setGeometry(W - 18 - tw - 3 - 16, cy - 8, 16, 16);
        creditLab->show();
        creditIcon->show();
    } else {
        creditLab->hide();
        creditIcon->hide();
    }
}

void CopySuccessWindow::showAction()
{
    // The base call comes first because insetrtTintColor focuses the field only when the window is
    // visible.
    BaseWindow::showAction();
    changeLanguage();
    insetrtTintColor();
}

void CopySuccessWindow::changeLanguage()
{
    setWinTitle(m_type == 3 ? lsk("LSK_3_89") : lsk("LSK_3_23"));
    const auto& a = LTPublicData::sharedData().accountInfo;
    // Without an account or a voucher amount the tip shows 0. As showAction runs this method too,
    // the amount is read afresh at each opening.
    const QString voucher = a && !a->masterVoucher.isEmpty() ? a->masterVoucher : QStringLiteral("0");
    tipLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_9_6"), {voucher}));
    // The tip grows to its lines; the reason box stays 6 points under it.
    reasonTxfBG->move(12, tipLab->geometry().bottom() + 1 + 6);
    reasonTxf->setPlaceholderText(lsk("LSK_9_7"));
    shareBtn->setText(lsk("LSK_9_8"));
}

void CopySuccessWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_layerColor(continerView, theme().White_MainBG3());
    successIcon->setImage(Resources::image(theme().isDay() ? QStringLiteral("success_check1") : QStringLiteral("B_success_check1"), devicePixelRatioF()));
    // The green disc under the check is the view's layer; a plain view paints no style-sheet background.
    NSView_SaveImg::lt_layerRadius(successIcon, 18, theme().Green_BG());
    creditIcon->setImage(Resources::image(theme().isDay() ? QStringLiteral("quan1") : QStringLiteral("B_quan1"), devicePixelRatioF()));
    successLab->setTextColor(theme().Dark_Title());
    codePriceLab->setTextColor(theme().Dark_Title());
    creditLab->setTextColor(theme().Blue_Title());
    tipLab->setTextColor(theme().Blue_Title());
    // Redrawn from m_reasonError, so a theme change keeps a red frame red.
    configReasonFrame();
    // Colours by palette alone: a style sheet's text colour would also take the placeholder's place.
    QPalette ph = reasonTxf->palette();
    ph.setColor(QPalette::Base, Qt::transparent);
    ph.setColor(QPalette::Text, theme().Dark_Title());
    ph.setColor(QPalette::PlaceholderText, theme().Light_Title());
    reasonTxf->setPalette(ph);
    shareBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 2px; }")
                                .arg(theme().Blue_Title().name(), theme().White_Title().name()));
    insetrtTintColor();
}

void CopySuccessWindow::insetrtTintColor()
{
    // changeThemeColor also runs from the constructor, when the window is still hidden and must
    // not ask for focus.
    if (isVisible()) reasonTxf->setFocus();
}

void CopySuccessWindow::setReasonError(bool error)
{
    m_reasonError = error;
    configReasonFrame();
}

void CopySuccessWindow::configReasonFrame()
{
    const QColor border = m_reasonError ? theme().Red_Title() : theme().Medium_BG();
    // Painted as a layer: a style sheet on the box would restyle the reason field inside it and
    // override its palette (a white field and no placeholder colour at night).
    NSView_SaveImg::lt_layerRadius(reasonTxfBG, 2, border, 1, theme().Medium_BG());
}

void CopySuccessWindow::controlTextDidChange() { setReasonError(false); }

// The limit is applied when editing ends, not per keystroke, so the field can hold more than
// kReasonMax while the user types.
void CopySuccessWindow::controlTextDidEndEditing()
{
    const QString cut = cutReason(reasonTxf->text());
    if (cut != reasonTxf->text()) reasonTxf->setText(cut);
}

void CopySuccessWindow::shareAction()
{
    if (m_sending) return;
    if (NSString_LTABStr::lt_emptyString(reasonTxf->text())) {
        setReasonError(true);
        return;
    }
    TrackManager::track(QStringLiteral("2_8_2"));
    reqCopyReasonUpdate();
}

// Does not test m_sending or an empty reason itself; shareAction does both before calling it.
void CopySuccessWindow::reqCopyReasonUpdate()
{
    // A click on a macOS button need not take focus from the field, so editingFinished may not
    // have fired yet and the text is cut here as well.
    controlTextDidEndEditing();
    const QString reason = reasonTxf->text();
    const QString id = str(m_createDict, "orderId");
    m_sending = true;
    shareBtn->setEnabled(false);
    const auto ticket = m_reasonGuard.next(this);
    auto done = ticket.wrap([this](const LTResponse& r) {
        // Reset before the outcome is examined, so that success and failure both leave the button
        // usable.
        m_sending = false;
        shareBtn->setEnabled(true);
        if (r.success()) {
            hideAction();
            // The tip goes on the root view because this window has just been hidden.
            NSView_SaveImg::lt_showTips(LTPublicData::sharedData().rootView, lsk("LSK_9_31"));
            return;
        }
        // The window stays open with the typed reason, so the user can send it again. Silent codes
        // get the red frame but no error window.
        setReasonError(true);
        if (!LTResponse::isSilentCode(r.code())) WindowCenter::errorReqWindow(r, QString());
    });
    if (m_type == 3) RequestCenter::reqEntrustUpdateReson(reason, id, std::move(done));
    else RequestCenter::reqCopyOrderUpdateReson(reason, id, std::move(done));
}
